// The handle tables of drawing objects (the live objects, their owners, the
// wrappers made for handles) and the pens and brushes entered in them.
#include "gdi_internal.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

// handle -> object, for every live drawing object of this kind of font,
// pen, brush and bitmap.
// The tables live for the whole run (objects may outlive static destruction).
std::unordered_map<HGDIOBJ, GdiObjectBase*>& Objects()
{
    // Three tables track drawing objects: Objects maps each live handle to its object, Owners to
    // the CGdiObject that attached it, and Wrappers to a non-owning CGdiObject made for a handle
    // without an owner. The Create functions build an object, enter it through RegisterGdiObject
    // and Attach it, which records the owner. DeleteObject detaches, then frees the object only
    // when it is neither stock nor selected, dropping any wrapper with it. FromHandle and
    // GdiWrapperFor return the owner when there is one, else a cached wrapper. The tables are
    // never destroyed, so lookups work during static destruction.
    static auto* objects = new std::unordered_map<HGDIOBJ, GdiObjectBase*>;
    return *objects;
}

// handle -> the C++ object that owns it, or a wrapper made for it.
std::unordered_map<HGDIOBJ, CGdiObject*>& Owners()
{
    static auto* owners = new std::unordered_map<HGDIOBJ, CGdiObject*>;
    return *owners;
}
std::unordered_map<HGDIOBJ, CGdiObject*>& Wrappers()
{
    static auto* wrappers = new std::unordered_map<HGDIOBJ, CGdiObject*>;
    return *wrappers;
}

// m_hObject is cleared before the delete, so the wrapper's destructor sees no handle and does not
// delete the object a second time.
void DropWrapper(HGDIOBJ handle)
{
    auto it = Wrappers().find(handle);
    if (it == Wrappers().end())
        return;
    CGdiObject* wrapper = it->second;
    Wrappers().erase(it);
    wrapper->m_hObject = nullptr;  // a wrapper does not own its object
    delete wrapper;
}

}  // namespace

HGDIOBJ AddGdiObject(HGDIOBJ handle, GdiObjectBase* object)
{
    Objects()[handle] = object;
    return handle;
}

GdiObjectBase* LiveGdiObject(HGDIOBJ object)
{
    auto it = Objects().find(object);
    return it == Objects().end() ? nullptr : it->second;
}

CGdiObject::~CGdiObject() { DeleteObject(); }

// The handle is detached in every case. A stock, selected or unknown object is refused and left in
// the table, no longer held by this C++ object.
BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    HGDIOBJ handle = Detach();
    GdiObjectBase* object = LiveGdiObject(handle);
    if (!object || object->stock || object->selections > 0)
        return FALSE;
    Objects().erase(handle);
    DropWrapper(handle);
    delete object;
    return TRUE;
}

// Records this object as the handle's owner, replacing any earlier owner entry.
BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object || m_hObject)
        return FALSE;
    m_hObject = object;
    Owners()[object] = this;
    return TRUE;
}

// The owner entry is removed only when it points at this object, so detaching a wrapper or other
// holder keeps the real owner's entry.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    if (handle) {
        auto it = Owners().find(handle);
        if (it != Owners().end() && it->second == this)
            Owners().erase(it);
    }
    m_hObject = nullptr;
    return handle;
}

int CGdiObject::GetObject(int size, void* buffer) const
{
    GdiObjectBase* object = LiveGdiObject(m_hObject);
    if (object && object->kind == GdiKind::Font && size >= static_cast<int>(sizeof(LOGFONT)) && buffer) {
        const QFont& font = static_cast<UiFont*>(object)->font;
        LOGFONT* lf = static_cast<LOGFONT*>(buffer);
        *lf = LOGFONT{};
        // The negative height is the pixel em size, which CreateFont reads back the same way. A
        // font sized in points reports 13.
        lf->lfHeight = -(font.pixelSize() > 0 ? font.pixelSize() : 13);
        lf->lfWeight = font.weight();
        lf->lfItalic = font.italic();
        lf->lfUnderline = font.underline();
        lf->lfStrikeOut = font.strikeOut();
        const QByteArray face = font.family().toLatin1();
        // Only the first family is copied, truncated to leave the terminator that LOGFONT{}
        // zeroed.
        std::strncpy(lf->lfFaceName, face.constData(), sizeof lf->lfFaceName - 1);
        return sizeof(LOGFONT);
    }
    // Pens, brushes and buffers that are too small return 0.
    if (!object || object->kind != GdiKind::Bitmap || size < static_cast<int>(sizeof(BITMAP)) || !buffer)
        return 0;
    const QImage& image = static_cast<HBITMAP__*>(object)->image;
    BITMAP* bm = static_cast<BITMAP*>(buffer);
    *bm = BITMAP{};
    bm->bmWidth = image.width();
    bm->bmHeight = image.height();
    bm->bmWidthBytes = static_cast<LONG>(image.bytesPerLine());
    return sizeof(BITMAP);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (m_hObject)
        return FALSE;
    auto* pen = new HPEN__;
    pen->style = style;
    // Widths below 1 become 1, so PenWidth reports 0 only for PS_NULL pens.
    pen->width = std::max(width, 1);
    pen->color = color;
    return Attach(RegisterGdiObject(pen));
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    if (m_hObject)
        return FALSE;
    auto* brush = new HBRUSH__;
    brush->color = color;
    return Attach(RegisterGdiObject(brush));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    auto* source = bitmap ? LiveGdiObject(bitmap->m_hObject) : nullptr;
    if (m_hObject || !source || source->kind != GdiKind::Bitmap)
        return FALSE;
    auto* brush = new HBRUSH__;
    // Takes the bitmap's image as it is now; QImage copies on write, so later drawing into the
    // bitmap does not change the pattern.
    brush->pattern = static_cast<HBITMAP__*>(source)->image;
    return Attach(RegisterGdiObject(brush));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (!logBrush)
        return FALSE;
    // For BS_PATTERN, lbHatch carries a bitmap handle that the temporary CBitmap borrows. Every
    // other style makes a solid brush of lbColor.
    if (logBrush->lbStyle == BS_PATTERN) {
        CBitmap bitmap;
        bitmap.m_hObject = reinterpret_cast<HGDIOBJ>(logBrush->lbHatch);
        const BOOL made = CreatePatternBrush(&bitmap);
        bitmap.m_hObject = nullptr;  // the caller's
        return made;
    }
    return CreateSolidBrush(logBrush->lbColor);
}

namespace {

template <class T>
T* WrapperOf(HGDIOBJ handle)
{
    // The owner comes first. Otherwise one wrapper per handle is made and cached until
    // DeleteObject drops it.
    if (!handle)
        return nullptr;
    auto owner = Owners().find(handle);
    if (owner != Owners().end())
        return static_cast<T*>(owner->second);
    CGdiObject*& slot = Wrappers()[handle];
    if (!slot) {
        auto* wrapper = new T;
        wrapper->m_hObject = handle;
        slot = wrapper;
    }
    return static_cast<T*>(slot);
}

}  // namespace

CBrush* CBrush::FromHandle(HBRUSH brush) { return WrapperOf<CBrush>(brush); }
CFont* CFont::FromHandle(HGDIOBJ font) { return WrapperOf<CFont>(font); }
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return WrapperOf<CBitmap>(bitmap); }

// The C++ object for a selected handle, of the handle's kind.
CGdiObject* GdiWrapperFor(HGDIOBJ handle)
{
    // Dead handles give null. A live one gets a wrapper of its own kind.
    GdiObjectBase* object = LiveGdiObject(handle);
    if (!object)
        return nullptr;
    switch (object->kind) {
    case GdiKind::Pen: return WrapperOf<CPen>(handle);
    case GdiKind::Brush: return WrapperOf<CBrush>(handle);
    case GdiKind::Font: return WrapperOf<CFont>(handle);
    case GdiKind::Bitmap: return WrapperOf<CBitmap>(handle);
    }
    return nullptr;
}
