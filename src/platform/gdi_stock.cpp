// Stock objects and the system colour brushes, owned by the layer for the whole run.
#include "gdi_internal.h"

#include <map>

// One brush per index, made on the first call with the colour GetSysColor gives and flagged stock;
// every later call returns that same handle.
HBRUSH GetSysColorBrush(int index)
{
    static std::map<int, HBRUSH> brushes;
    HBRUSH& b = brushes[index];
    if (!b) {
        auto* brush = new HBRUSH__;
        brush->color = GetSysColor(index);
        brush->stock = true;
        RegisterGdiObject(brush);
        b = brush;
    }
    return b;
}

// Each known index is made once and cached. An unknown index returns null and leaves its cache
// entry null, so it is tried again on the next call.
HGDIOBJ GetStockObject(int index)
{
    static std::map<int, HGDIOBJ> stock;
    HGDIOBJ& object = stock[index];
    if (object)
        return object;
    switch (index) {
    case WHITE_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH: {
        auto* brush = new HBRUSH__;
        brush->color = index == WHITE_BRUSH ? RGB(255, 255, 255) : RGB(0, 0, 0);
        // NULL_BRUSH is black but hollow, and NULL_PEN below is black with style PS_NULL.
        brush->hollow = (index == NULL_BRUSH);
        brush->stock = true;
        object = RegisterGdiObject(brush);
        break;
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN: {
        auto* pen = new HPEN__;
        pen->color = index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
        pen->style = index == NULL_PEN ? PS_NULL : PS_SOLID;
        pen->stock = true;
        object = RegisterGdiObject(pen);
        break;
    }
    case SYSTEM_FONT: object = SharedFontObject(DialogFont("System", 10)); break;
    case DEFAULT_GUI_FONT: object = SharedFontObject(DialogFont("MS Shell Dlg", 8)); break;
    default: return nullptr;
    }
    return object;
}
