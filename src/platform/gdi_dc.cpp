// Device contexts: GDI drawing on the toolkit's painter.
//
// Sections, in order (each opens with its "// ---- name ----" line):
//   open contexts                       the table of contexts, the painter's pens, brushes and text
//   opening and closing                 OpenPainterDC, GetDcState, CloseDC
//   CDC: handles and selection          FromHandle, Attach, CreateCompatibleDC, SelectObject
//   CDC: colours and coordinates        SetBkMode, SetTextColor, SetWindowOrg, GetClipBox
//   CDC: lines and shapes               MoveTo, LineTo, FillRect, FrameRect, Ellipse
//   CDC: raster mode and saved states   SetROP2, SetBrushOrg, SaveDC, RestoreDC
//   CDC: rectangles and pixels          FillSolidRect, Draw3dRect, Rectangle, DrawFocusRect, GetPixel
//   CDC: text                           TextOut, DrawText, GetTextExtent
//   CDC: pictures                       BitBlt, DrawIcon, DrawState
#include "dc_internal.h"
#include "gdi_internal.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstring>
#include <unordered_map>

// Drawing contexts are HDC handles mapped to heap DcState records, which hold the selected pen,
// brush, font and bitmap, the colours, modes, origins and a stack of saved states. Each CDC call
// looks its state up again, and drawing goes through a QPainter that Prepare resets to the
// context's window origin. OpenPainterDC wraps an outside painter. CreateCompatibleDC makes a
// memory context whose own painter draws into the selected bitmap's image. Selecting or saving an
// object raises its selection count, and replacing, restoring or closing lowers it, so
// CGdiObject::DeleteObject refuses objects in use. CloseDC frees the state, any FromHandle wrapper
// and the handle, and runs onRelease.
CGdiObject* GdiWrapperFor(HGDIOBJ handle);

// ---- open contexts ----

namespace {

// Handle to state for every open context. The map is allocated once and never deleted, so lookups
// stay valid during static destruction.
std::unordered_map<HDC, DcState*>& States()
{
    static auto* states = new std::unordered_map<HDC, DcState*>;
    return *states;
}

// Wrappers made by CDC::FromHandle, freed with their context.
std::unordered_map<HDC, CDC*>& TempDCs()
{
    // One entry per handle, erased and deleted by CloseDC.
    static auto* temps = new std::unordered_map<HDC, CDC*>;
    return *temps;
}

// A 1x1 bitmap made on first use and never freed. CreateCompatibleDC selects it so a new memory
// context has an image and an active painter before the caller selects its own bitmap.
HGDIOBJ StockBitmap()
{
    static CBitmap* bitmap = [] {
        auto* b = new CBitmap;
        b->CreateCompatibleBitmap(nullptr, 1, 1);
        return b;
    }();
    return bitmap->m_hObject;
}

// Handles not in the live table, such as null or deleted ones, are ignored, so empty slots like a
// context with no bitmap can be passed freely.
void AddSelection(HGDIOBJ object, int delta)
{
    if (GdiObjectBase* o = LiveGdiObject(object))
        o->selections += delta;
}

// The painter ready for logical coordinates of the context; null when its drawing is dropped.
QPainter* Prepare(DcState* st)
{
    // Without state, a painter or an active painter, callers skip drawing. Each call resets the
    // transform so logical (x,y) lands at (x-org.x, y-org.y): with origin (10,5), point (10,5)
    // draws at device (0,0). Antialiasing and composition are reset too, because Shape and BitBlt
    // change them. Clipping is not reset here.
    if (!st || !st->painter || !st->painter->isActive())
        return nullptr;
    QPainter* p = st->painter;
    p->setTransform(QTransform::fromTranslate(-st->windowOrg.x(), -st->windowOrg.y()));
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return p;
}

// Null when the selected handle is no longer live or is not a pen.
const HPEN__* PenOf(const DcState* st)
{
    auto* o = LiveGdiObject(st->pen);
    return o && o->kind == GdiKind::Pen ? static_cast<const HPEN__*>(o) : nullptr;
}

const HBRUSH__* BrushOf(const DcState* st)
{
    auto* o = LiveGdiObject(st->brush);
    return o && o->kind == GdiKind::Brush ? static_cast<const HBRUSH__*>(o) : nullptr;
}

QFont FontOf(const DcState* st) { return QFontOf(st ? st->font : nullptr); }

// Accepts a null state, which BitBlt relies on for a missing source.
HBITMAP__* BitmapOf(const DcState* st)
{
    auto* o = LiveGdiObject(st ? st->bitmap : nullptr);
    return o && o->kind == GdiKind::Bitmap ? static_cast<HBITMAP__*>(o) : nullptr;
}

// Pen width drawn, 0 for the null pen.
int PenWidth(const HPEN__* pen) { return !pen || pen->style == PS_NULL ? 0 : pen->width; }

// A negative count means the text ends at its terminating zero. Each byte becomes one Latin-1
// character, so a count of 0 gives an empty string.
QString Text(const char* text, int count)
{
    if (!text)
        return QString();
    const int n = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    return QString::fromLatin1(text, n);
}

// The toolkit brush of a brush object in a context: a solid colour, or a
// pattern from the context's brush origin (a one-bit pattern in the text and
// background colours).
QBrush ToolkitBrush(QPainter* p, const DcState* st, const HBRUSH__* brush)
{
    // A hollow or missing brush fills nothing. For a one-bit pattern, colour index 0 becomes the
    // text colour and index 1 the background colour. The origin is passed as brushOrg + windowOrg
    // because the painter subtracts windowOrg, so the pattern stays anchored at brushOrg in device
    // pixels.
    if (!brush || brush->hollow)
        return QBrush(Qt::NoBrush);
    if (brush->pattern.isNull())
        return QBrush(ToQColor(brush->color));
    QImage tile = brush->pattern;
    if (tile.format() == QImage::Format_Mono) {
        tile.setColorTable({ToQColor(st->textColor).rgb(), ToQColor(st->bkColor).rgb()});
        tile = tile.convertToFormat(QImage::Format_RGB32);
    }
    p->setBrushOrigin(st->brushOrg + st->windowOrg);
    return QBrush(tile);
}

// A shape's fill and outline (the outline inside the bounding box). Under
// R2_NOT the whole shape, outline and inside, inverts what lies under it.
void Shape(DcState* st, int left, int top, int right, int bottom,
           const std::function<void(QPainter*, const QRectF&)>& draw)
{
    QPainter* p = Prepare(st);
    if (!p)
        return;
    // Right and bottom are exclusive: (0,0,10,5) gives a 10x5 box at (0,0). normalized() keeps
    // reversed corners usable.
    const QRect box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).normalized();
    // The NotDestination op ignores the source colour, so the white brush only marks the area to
    // invert. The pen and brush of the context are not used.
    if (st->rop2 == R2_NOT) {
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
        p->setPen(Qt::NoPen);
        p->setBrush(Qt::white);
        draw(p, QRectF(box));
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    const HPEN__* pen = PenOf(st);
    const HBRUSH__* brush = BrushOf(st);
    const int w = PenWidth(pen);
    p->setPen(w > 0 ? QPen(ToQColor(pen->color), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(Qt::NoPen));
    p->setBrush(ToolkitBrush(p, st, brush));
    // A pen of width w draws centred on a path w/2 inside the box; pixel centres sit at +0.5.
    const qreal inset = w / 2.0;
    // With box (0,0,10x10) and w=3, the path is (1.5,1.5,7x7), and its 3-pixel stroke spans
    // exactly 0..10. With w=0 the fill covers the whole box.
    draw(p, QRectF(box.left() + inset, box.top() + inset, box.width() - w, box.height() - w));
}

// Leaves the font and pen set on the painter. Later drawing sets its own.
void DrawTextAt(QPainter* p, const QFont& font, const QRect& rect, int flags, const QString& text, const QColor& color)
{
    p->setFont(font);
    p->setPen(color);
    p->drawText(rect, flags, text);
}

}  // namespace

// ---- opening and closing ----

HDC OpenPainterDC(HWND hwnd, QPainter* painter, const QRect& bounds)
{
    // A new context starts with the stock black pen, white brush and system font, each counted as
    // selected, and no bitmap. The painter belongs to the caller, and CloseDC never ends it.
    HDC dc = new HDC__;
    dc->hwnd = hwnd;
    auto* st = new DcState;
    st->hwnd = hwnd;
    st->painter = painter;
    st->bounds = bounds;
    st->pen = GetStockObject(BLACK_PEN);
    st->brush = GetStockObject(WHITE_BRUSH);
    st->font = GetStockObject(SYSTEM_FONT);
    AddSelection(st->pen, 1);
    AddSelection(st->brush, 1);
    AddSelection(st->font, 1);
    States()[dc] = st;
    return dc;
}

// Null for unknown or closed handles. Every CDC method then returns its failure value, so a CDC
// left holding a closed handle draws nothing.
DcState* GetDcState(HDC dc)
{
    auto it = States().find(dc);
    return it == States().end() ? nullptr : it->second;
}

// The FromHandle wrapper is deleted first, with m_hDC cleared, so its destructor cannot reach
// DeleteDC and close this handle a second time. Counts are dropped for the current slots and for
// every saved level, matching the increments from OpenPainterDC, SelectObject and SaveDC.
// onRelease runs after the state has left the table.
void CloseDC(HDC dc)
{
    if (!dc)
        return;
    auto temp = TempDCs().find(dc);
    if (temp != TempDCs().end()) {
        CDC* wrapper = temp->second;
        TempDCs().erase(temp);
        wrapper->m_hDC = nullptr;
        delete wrapper;
    }
    DcState* st = GetDcState(dc);
    if (st) {
        States().erase(dc);
        if (st->ownPainter && st->ownPainter->isActive())
            st->ownPainter->end();
        for (HGDIOBJ o : {st->pen, st->brush, st->font, st->bitmap})
            AddSelection(o, -1);
        for (const DcState::Saved& saved : st->saved)
            for (HGDIOBJ o : {saved.pen, saved.brush, saved.font, saved.bitmap})
                AddSelection(o, -1);
        if (st->onRelease)
            st->onRelease();
        delete st;
    }
    ReleaseGlyphFont(dc);
    delete dc;
}

// ---- CDC: handles and selection ----

CDC::~CDC()
{
    // Only memory contexts close themselves here. Contexts from OpenPainterDC stay open until
    // their opener calls CloseDC.
    if (m_hDC && GetDcState(m_hDC) && GetDcState(m_hDC)->memory)
        DeleteDC();
}

// Repeated calls for one handle return the same wrapper. It lives until CloseDC, not until the
// caller is done with it.
CDC* CDC::FromHandle(HDC dc)
{
    if (!dc)
        return nullptr;
    CDC*& slot = TempDCs()[dc];
    if (!slot) {
        slot = new CDC;
        slot->m_hDC = dc;
    }
    return slot;
}

// Fails when this object already holds a context or the handle is null. The handle is not checked
// against the state table.
BOOL CDC::Attach(HDC dc)
{
    if (m_hDC || !dc)
        return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

// The argument is ignored. Selecting StockBitmap gives the new context bounds and a painter at
// once. Fails if this object already holds a context.
BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC)
        return FALSE;
    m_hDC = OpenPainterDC(nullptr, nullptr, QRect());
    DcState* st = GetDcState(m_hDC);
    st->memory = true;
    st->ownPainter = std::make_unique<QPainter>();
    SelectObject(StockBitmap());
    return TRUE;
}

// Detach clears m_hDC before the handle is freed, so this object never holds a closed handle.
BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    CloseDC(Detach());
    return TRUE;
}

// Returns the handle that was in the slot, or null when there is no state, the object is dead, or
// a bitmap is refused. Selecting the object already in the slot leaves its count unchanged, since
// -1 and +1 hit the same object. The bitmap test counts saved levels too, so a bitmap kept only by
// a SaveDC level of this context is also refused.
HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    DcState* st = GetDcState(m_hDC);
    GdiObjectBase* o = LiveGdiObject(object);
    if (!st || !o)
        return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (o->kind) {
    case GdiKind::Pen: slot = &st->pen; break;
    case GdiKind::Brush: slot = &st->brush; break;
    case GdiKind::Font: slot = &st->font; break;
    case GdiKind::Bitmap:
        // Only memory contexts hold bitmaps; one bitmap is in one context at a time.
        if (!st->memory || (o->selections > 0 && object != st->bitmap))
            return nullptr;
        slot = &st->bitmap;
        break;
    }
    HGDIOBJ old = *slot;
    AddSelection(old, -1);
    AddSelection(object, 1);
    *slot = object;
    // The own painter is ended before being rebound. bounds follow the new image, and a failed
    // begin leaves the painter null so later drawing is skipped.
    if (o->kind == GdiKind::Bitmap) {
        if (st->ownPainter->isActive())
            st->ownPainter->end();
        QImage& image = static_cast<HBITMAP__*>(o)->image;
        st->bounds = image.rect();
        st->painter = st->ownPainter->begin(&image) ? st->ownPainter.get() : nullptr;
    }
    return old;
}

// The previous handle comes back as its owning C++ object if it has one, otherwise as a cached
// wrapper. Null when selection failed or the slot was empty.
CPen* CDC::SelectObject(CPen* pen)
{
    return pen ? static_cast<CPen*>(GdiWrapperFor(SelectObject(pen->m_hObject))) : nullptr;
}
CBrush* CDC::SelectObject(CBrush* brush)
{
    return brush ? static_cast<CBrush*>(GdiWrapperFor(SelectObject(brush->m_hObject))) : nullptr;
}
CFont* CDC::SelectObject(CFont* font)
{
    return font ? static_cast<CFont*>(GdiWrapperFor(SelectObject(font->m_hObject))) : nullptr;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return bitmap ? static_cast<CBitmap*>(GdiWrapperFor(SelectObject(bitmap->m_hObject))) : nullptr;
}

// ---- CDC: colours and coordinates ----

int CDC::SetBkMode(int mode)
{
    DcState* st = GetDcState(m_hDC);
    // Only TRANSPARENT and OPAQUE are accepted. Any other value returns 0 and keeps the current
    // mode.
    if (!st || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int old = st->bkMode;
    st->bkMode = mode;
    return old;
}

int CDC::GetBkMode() const
{
    DcState* st = GetDcState(m_hDC);
    return st ? st->bkMode : 0;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    DcState* st = GetDcState(m_hDC);
    // Returned when the handle has no state. The getters below use the same value.
    if (!st)
        return 0xFFFFFFFF;
    const COLORREF old = st->bkColor;
    st->bkColor = color;
    return old;
}

COLORREF CDC::GetBkColor() const
{
    DcState* st = GetDcState(m_hDC);
    return st ? st->bkColor : 0xFFFFFFFF;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    DcState* st = GetDcState(m_hDC);
    if (!st)
        return 0xFFFFFFFF;
    const COLORREF old = st->textColor;
    st->textColor = color;
    return old;
}

COLORREF CDC::GetTextColor() const
{
    DcState* st = GetDcState(m_hDC);
    return st ? st->textColor : 0xFFFFFFFF;
}

// From the next Prepare, logical (x,y) maps to device (0,0). GetClipBox, GetPixel and BitBlt use
// the origin as well.
CPoint CDC::SetWindowOrg(int x, int y)
{
    DcState* st = GetDcState(m_hDC);
    if (!st)
        return CPoint();
    const CPoint old(st->windowOrg.x(), st->windowOrg.y());
    st->windowOrg = QPoint(x, y);
    return old;
}

// Logical to device subtracts the origin: with origin (10,5), (10,5,20,15) becomes (0,0,10,10).
// DPtoLP adds it back.
void CDC::LPtoDP(LPRECT rect) const
{
    DcState* st = GetDcState(m_hDC);
    if (st && rect)
        ::OffsetRect(rect, -st->windowOrg.x(), -st->windowOrg.y());
}

void CDC::DPtoLP(LPRECT rect) const
{
    DcState* st = GetDcState(m_hDC);
    if (st && rect)
        ::OffsetRect(rect, st->windowOrg.x(), st->windowOrg.y());
}

// bounds are device pixels: the painter's area, or the selected bitmap's rectangle. With bounds
// 0,0 100x50 and origin (10,0), the box is (10,0,110,50). An empty bounds reports NULLREGION.
int CDC::GetClipBox(LPRECT rect) const
{
    constexpr int NULLREGION = 1, SIMPLEREGION = 2;
    DcState* st = GetDcState(m_hDC);
    if (!st || !rect)
        return 0;
    const QRect b = st->bounds;
    *rect = RECT{b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
    DPtoLP(rect);
    return b.isEmpty() ? NULLREGION : SIMPLEREGION;
}

// ---- CDC: lines and shapes ----

CPoint CDC::MoveTo(int x, int y)
{
    // Only moves the current position, with nothing drawn. Returns the old position.
    DcState* st = GetDcState(m_hDC);
    if (!st)
        return CPoint();
    const CPoint old(st->pos.x(), st->pos.y());
    st->pos = QPoint(x, y);
    return old;
}

CPoint CDC::GetCurrentPosition() const
{
    DcState* st = GetDcState(m_hDC);
    return st ? CPoint(st->pos.x(), st->pos.y()) : CPoint();
}

// The position moves to the end point even when nothing is drawn: no painter, a null pen, or a
// zero-length line. All these still return TRUE.
BOOL CDC::LineTo(int x, int y)
{
    DcState* st = GetDcState(m_hDC);
    if (!st)
        return FALSE;
    const QPoint from = st->pos;
    st->pos = QPoint(x, y);
    QPainter* p = Prepare(st);
    const HPEN__* pen = PenOf(st);
    const int w = PenWidth(pen);
    if (!p || w == 0 || from == QPoint(x, y))
        return TRUE;
    const QColor color = ToQColor(pen->color);
    // Wide pens are centred on the line and their caps reach (w-1)/2 past the ends.
    const int half = w / 2;
    const int cap = (w - 1) / 2;
    // Axis-aligned lines are filled rectangles that include the start pixel and exclude the end
    // pixel. From (5,0) to (5,4) with w=1 this fills x 5, y 0..3. With w=3 (half 1, cap 1) it
    // fills x 4..6, y -1..4.
    if (from.x() == x) {
        const int y0 = from.y() < y ? from.y() : y + 1;
        const int y1 = from.y() < y ? y - 1 : from.y();
        p->fillRect(QRect(QPoint(x - half, y0 - cap), QPoint(x - half + w - 1, y1 + cap)), color);
    } else if (from.y() == y) {
        const int x0 = from.x() < x ? from.x() : x + 1;
        const int x1 = from.x() < x ? x - 1 : from.x();
        p->fillRect(QRect(QPoint(x0 - cap, y - half), QPoint(x1 + cap, y - half + w - 1)), color);
    } else {
        // Other lines are stroked through pixel centres, with round caps on wide pens.
        p->setPen(QPen(color, w, Qt::SolidLine, w > 1 ? Qt::RoundCap : Qt::FlatCap));
        p->drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(x, y) + QPointF(0.5, 0.5));
    }
    return TRUE;
}

// The brush must be a live, non-hollow brush. No pen is drawn, and right and bottom are exclusive.
void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    DcState* st = GetDcState(m_hDC);
    QPainter* p = Prepare(st);
    const auto* b = brush ? static_cast<const HBRUSH__*>(LiveGdiObject(brush->m_hObject)) : nullptr;
    if (!p || !rect || !b || b->kind != GdiKind::Brush || b->hollow)
        return;
    p->fillRect(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top),
                ToolkitBrush(p, st, b));
}

// Each of the four one-pixel edges goes through FillRect. For (0,0,4,3) these are (0,0,4,1),
// (0,2,4,3), (0,0,1,3) and (3,0,4,3), so the corners are filled twice. An empty or inverted
// rectangle draws nothing.
void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (!rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return;
    const int w = rect->right - rect->left, h = rect->bottom - rect->top;
    const CRect edges[] = {CRect(rect->left, rect->top, rect->right, rect->top + 1),
                           CRect(rect->left, rect->bottom - 1, rect->right, rect->bottom),
                           CRect(rect->left, rect->top, rect->left + 1, rect->top + h),
                           CRect(rect->left + w - 1, rect->top, rect->right, rect->bottom)};
    for (const CRect& edge : edges)
        FillRect(&edge, brush);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    Shape(GetDcState(m_hDC), left, top, right, bottom, [](QPainter* p, const QRectF& r) { p->drawEllipse(r); });
    return TRUE;
}

// ---- CDC: raster mode and saved states ----

int CDC::SetROP2(int mode)
{
    DcState* st = GetDcState(m_hDC);
    if (!st)
        return 0;
    const int old = st->rop2;
    // Any mode other than R2_NOT is stored as R2_COPYPEN. The returned old mode is the stored
    // value, not the one the caller passed.
    st->rop2 = mode == R2_NOT ? R2_NOT : R2_COPYPEN;
    return old;
}

// The origin is in device pixels, as ToolkitBrush adds windowOrg back before the painter subtracts
// it.
CPoint CDC::SetBrushOrg(int x, int y)
{
    DcState* st = GetDcState(m_hDC);
    if (!st)
        return CPoint();
    const CPoint old(st->brushOrg.x(), st->brushOrg.y());
    st->brushOrg = QPoint(x, y);
    return old;
}

int CDC::SaveDC()
{
    DcState* st = GetDcState(m_hDC);
    if (!st)
        return 0;
    // The returned depth, starting at 1, is the level RestoreDC accepts.
    st->saved.push_back(DcState::Saved{st->pen, st->brush, st->font, st->bitmap, st->textColor, st->bkColor, st->bkMode,
                                       st->rop2, st->pos, st->windowOrg, st->brushOrg});
    // The saved objects stay in use until they are restored or the context closes.
    for (HGDIOBJ o : {st->pen, st->brush, st->font, st->bitmap})
        AddSelection(o, 1);
    return static_cast<int>(st->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    DcState* st = GetDcState(m_hDC);
    if (!st || st->saved.empty())
        return FALSE;
    // Positive values are absolute levels, and negative ones count from the top. With 3 saved, -1
    // gives 3 and -3 gives 1. 0 and values past the stack fail the check below.
    const size_t level = savedDC < 0 ? st->saved.size() + savedDC + 1 : static_cast<size_t>(savedDC);
    if (level < 1 || level > st->saved.size())
        return FALSE;
    // Copied first, because the resize below destroys the entry.
    const DcState::Saved saved = st->saved[level - 1];
    // Counts from the restored level and every level above it are dropped before SelectObject
    // runs. Otherwise the saved bitmap would still look selected elsewhere and be refused.
    for (size_t i = level - 1; i < st->saved.size(); ++i)
        for (HGDIOBJ o : {st->saved[i].pen, st->saved[i].brush, st->saved[i].font, st->saved[i].bitmap})
            AddSelection(o, -1);
    st->saved.resize(level - 1);
    // Null saved slots, such as no bitmap, are skipped, so the current object stays selected.
    for (HGDIOBJ o : {saved.pen, saved.brush, saved.font, saved.bitmap})
        if (o)
            SelectObject(o);
    st->textColor = saved.textColor;
    st->bkColor = saved.bkColor;
    st->bkMode = saved.bkMode;
    st->rop2 = saved.rop2;
    st->pos = saved.pos;
    st->windowOrg = saved.windowOrg;
    st->brushOrg = saved.brushOrg;
    return TRUE;
}

// ---- CDC: rectangles and pixels ----

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Filled as an opaque text background: the background colour becomes `color`.
    SetBkColor(color);
    // Ignores the selected brush and the ROP2 mode. The colour is changed even when there is no
    // painter.
    if (QPainter* p = Prepare(GetDcState(m_hDC)))
        p->fillRect(QRect(x, y, cx, cy), ToQColor(color));
}

// The top and left edges stop one pixel short, so the bottom-right colour owns the top-right and
// bottom-left corners. For (0,0,4,3), the top covers x 0..2, the left y 0..1, the right x=3 y
// 0..2, and the bottom y=2 x 0..3. Through FillSolidRect, this leaves the background colour set to
// bottomRight.
void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (!rect)
        return;
    const int w = rect->right - rect->left, h = rect->bottom - rect->top;
    FillSolidRect(rect->left, rect->top, w - 1, 1, topLeft);
    FillSolidRect(rect->left, rect->top, 1, h - 1, topLeft);
    FillSolidRect(rect->right - 1, rect->top, 1, h, bottomRight);
    FillSolidRect(rect->left, rect->bottom - 1, w, 1, bottomRight);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    Shape(GetDcState(m_hDC), left, top, right, bottom, [](QPainter* p, const QRectF& r) { p->drawRect(r); });
    return TRUE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    // The ellipse sizes are full diameters, while the painter takes radii, hence the halving.
    Shape(GetDcState(m_hDC), left, top, right, bottom,
          [&](QPainter* p, const QRectF& r) { p->drawRoundedRect(r, ellipseWidth / 2.0, ellipseHeight / 2.0); });
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    // Ignores the pen and the ROP2 mode.
    QPainter* p = rect ? Prepare(GetDcState(m_hDC)) : nullptr;
    if (!p)
        return;
    // Every other pixel of the frame's one-pixel edge, black.
    p->setPen(Qt::NoPen);
    p->setBrush(Qt::NoBrush);
    auto dot = [p](int x, int y) { p->fillRect(x, y, 1, 1, Qt::black); };
    // The dots start at the left and top corner and step by 2. The right and bottom dots sit on
    // the last pixel inside the rectangle.
    for (int x = rect->left; x < rect->right; x += 2) {
        dot(x, rect->top);
        dot(x, rect->bottom - 1);
    }
    for (int y = rect->top; y < rect->bottom; y += 2) {
        dot(rect->left, y);
        dot(rect->right - 1, y);
    }
}

COLORREF CDC::GetPixel(int x, int y) const
{
    DcState* st = GetDcState(m_hDC);
    HBITMAP__* bitmap = BitmapOf(st);
    // Only a memory context with a bitmap can be read. Anything else returns the failure value.
    if (!st || !st->memory || !bitmap)
        return 0xFFFFFFFF;
    // Logical point to image pixel, by removing the window origin.
    const QPoint d(x - st->windowOrg.x(), y - st->windowOrg.y());
    if (!bitmap->image.rect().contains(d))
        return 0xFFFFFFFF;
    return FromQColor(bitmap->image.pixelColor(d));
}

// ---- CDC: text ----

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    DcState* st = GetDcState(m_hDC);
    QPainter* p = Prepare(st);
    // FALSE only when the handle has no state. With no painter the call still reports success.
    if (!p)
        return st != nullptr;
    const QString s = Text(text, count);
    const QFont font = FontOf(st);
    const QFontMetrics fm(font);
    // (x,y) is the top-left of the text cell. An opaque background fills exactly the text's
    // advance by the font height.
    const QRect cell(x, y, fm.horizontalAdvance(s), fm.height());
    if (st->bkMode == OPAQUE)
        p->fillRect(cell, ToQColor(st->bkColor));
    DrawTextAt(p, font, cell.adjusted(0, 0, 4, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
               s, ToQColor(st->textColor));
    return TRUE;
}

int CDC::DrawText(const char* text, int count, LPRECT rect, UINT format)
{
    DcState* st = GetDcState(m_hDC);
    if (!st || !rect)
        return 0;
    const QString s = Text(text, count);
    const QFont font = FontOf(st);
    int flags = 0;
    // DT_CENTER wins over DT_RIGHT. Vertical centring and bottom alignment apply only with
    // DT_SINGLELINE, and otherwise text is top-aligned.
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    // Without DT_NOPREFIX, '&' marks a mnemonic, as the toolkit renders it, instead of being
    // drawn.
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    const QRect box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    const QRect used = QFontMetrics(font).boundingRect(box, flags, s);
    // Measures only: with rect (0,0,100,20) and text measuring 40x16, rect becomes (0,0,40,16).
    // Returns 16 and draws nothing.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + used.width();
        rect->bottom = rect->top + used.height();
        return used.height();
    }
    // The clip is cleared afterwards because Prepare does not reset it. The height is returned
    // even when nothing was drawn.
    if (QPainter* p = Prepare(st)) {
        if (!(format & DT_NOCLIP))
            p->setClipRect(box);
        if (st->bkMode == OPAQUE)
            p->fillRect(used & box, ToQColor(st->bkColor));
        DrawTextAt(p, font, box, flags, s, ToQColor(st->textColor));
        p->setClipping(false);
    }
    return used.height();
}

CSize CDC::GetTextExtent(const char* text, int count) const
{
    // Works with no state, falling back to the system font.
    const QFontMetrics fm(FontOf(GetDcState(m_hDC)));
    return CSize(fm.horizontalAdvance(Text(text, count)), fm.height());
}

// ---- CDC: pictures ----

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop)
{
    DcState* st = GetDcState(m_hDC);
    DcState* from = src ? GetDcState(src->m_hDC) : nullptr;
    HBITMAP__* bitmap = BitmapOf(from);
    // Only SRCCOPY from a memory context that has a bitmap. Other raster ops fail without drawing.
    if (!st || !from || !from->memory || !bitmap || rop != SRCCOPY)
        return FALSE;
    QPainter* p = Prepare(st);
    if (!p)
        return TRUE;
    // Source coordinates are logical in the source context, and the destination is logical in this
    // one.
    const QRect source(srcX - from->windowOrg.x(), srcY - from->windowOrg.y(), width, height);
    // Source mode copies the pixels alpha included, instead of blending. Prepare restores
    // SourceOver for the next call.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QRect(x, y, width, height), bitmap->image, source);
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    // A zero size means no clip: the icon is drawn at its natural size.
    return DrawState(CPoint(x, y), CSize(0, 0), icon, DST_ICON | DSS_NORMAL);
}

BOOL CDC::DrawState(CPoint pt, CSize size, HICON icon, UINT flags, CBrush*)
{
    DcState* st = GetDcState(m_hDC);
    // Only the icon kind, taken from the low bits of flags, is handled. The brush argument is
    // ignored.
    if (!st || !icon || (flags & 0x000F) != DST_ICON)
        return FALSE;
    QPainter* p = Prepare(st);
    if (!p)
        return TRUE;
    QImage image = icon->image;
    if (flags & DSS_DISABLED) {
        // Greyed: the picture's lightness, paled, over its own alpha.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Grey runs from 128 (black) to 255 (white), and alpha is halved: an opaque black
                // pixel becomes (128,128,128) at alpha 127.
                const int grey = 128 + qGray(row[x]) / 2;
                row[x] = qRgba(grey, grey, grey, qAlpha(row[x]) / 2);
            }
        }
    }
    if (size.cx > 0 && size.cy > 0)
        p->setClipRect(QRect(pt.x, pt.y, size.cx, size.cy));
    p->drawImage(QPoint(pt.x, pt.y), image);
    p->setClipping(false);
    return TRUE;
}

BOOL CDC::DrawState(CPoint pt, CSize size, const char* text, UINT flags, BOOL prefixText, int count, CBrush*)
{
    DcState* st = GetDcState(m_hDC);
    if (!st || !text)
        return FALSE;
    QPainter* p = Prepare(st);
    if (!p)
        return TRUE;
    const UINT kind = flags & 0x000F;
    // Unlike Text, a count of 0 also means the text ends at its terminating zero.
    const QString s = Text(text, count > 0 ? count : -1);
    const QFont font = FontOf(st);
    const QFontMetrics fm(font);
    // A missing width or height falls back to the measured advance or the font height.
    const int w = size.cx > 0 ? size.cx : fm.horizontalAdvance(s);
    const int h = size.cy > 0 ? size.cy : fm.height();
    int qflags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // Mnemonics show for DST_PREFIXTEXT, or for any kind other than DST_TEXT when prefixText is
    // set.
    if (kind == DST_PREFIXTEXT || (kind != DST_TEXT && prefixText))
        qflags |= Qt::TextShowMnemonic;
    const QRect box(pt.x, pt.y, w, h);
    if (flags & DSS_DISABLED) {
        // Embossed: a highlight one pixel down and right, the shadow colour over it.
        DrawTextAt(p, font, box.translated(1, 1), qflags, s, ToQColor(GetSysColor(COLOR_3DHILIGHT)));
        DrawTextAt(p, font, box, qflags, s, ToQColor(GetSysColor(COLOR_3DSHADOW)));
    } else {
        DrawTextAt(p, font, box, qflags, s, ToQColor(st->textColor));
    }
    return TRUE;
}
