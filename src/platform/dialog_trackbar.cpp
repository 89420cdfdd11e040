// Track bars as toolkit widgets: the thumb, channel and tick marks painted
// through custom draw, moved by mouse, keys and wheel.
#include "platform/dialog_controls.h"
#include "gdi_internal.h"
#include "widget_port.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <algorithm>

void RegisterTrackbarControl();

namespace {

constexpr int kThumbLength = 11;  // along the channel
constexpr int kMargin = 2;        // from the ends to the thumb's furthest reach
constexpr int kTickSpace = 4;     // beside the thumb, for the tick marks
constexpr int kChannelWidth = 4;

class TrackbarControl : public PortWidget<QWidget>, public ControlPort {
public:
    TrackbarControl(HWND hwnd, QWidget* parent) : PortWidget<QWidget>(hwnd, parent)
    {
        setFocusPolicy((hwnd->style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    }

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        *result = 0;
        switch (message) {
        case TBM_GETPOS: *result = m_pos; return true;
        case TBM_GETRANGEMIN: *result = m_min; return true;
        case TBM_GETRANGEMAX: *result = m_max; return true;
        // The position is in lParam and is clamped to the range; the repaint follows from SetPos
        // whatever wParam asks.
        case TBM_SETPOS: SetPos(static_cast<int>(lParam)); return true;
        case TBM_SETRANGE:
            // The low word is the minimum, read as signed, and the high word the maximum: lParam
            // 0x0064FFF6 gives a range of -10 to 100.
            SetRange(static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam))),
                     static_cast<int>(HIWORD(static_cast<uintptr_t>(lParam))));
            return true;
        case TBM_SETRANGEMIN: SetRange(static_cast<int>(lParam), m_max); return true;
        case TBM_SETRANGEMAX: SetRange(m_min, static_cast<int>(lParam)); return true;
        // Answers the page size in force before the change, a fifth of the range when none was
        // set; a new size of 0 goes back to that fifth.
        case TBM_SETPAGESIZE:
            *result = PageSize();
            m_page = static_cast<int>(lParam);
            return true;
        case TBM_GETPAGESIZE: *result = PageSize(); return true;
        case TBM_GETTHUMBRECT:
        case TBM_GETCHANNELRECT:
            // A null rectangle is answered with nothing written.
            if (auto* r = reinterpret_cast<RECT*>(lParam)) {
                const QRect q = message == TBM_GETTHUMBRECT ? ThumbRect() : ChannelRect();
                *r = RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
            }
            return true;
        case WM_MOUSEWHEEL: {
            // One line a notch, forward toward the minimum.
            const int delta = static_cast<SHORT>(HIWORD(wParam));
            if (delta != 0)
                Step(delta > 0 ? -1 : 1, delta > 0 ? TB_LINEUP : TB_LINEDOWN);
            return true;
        }
        default: return false;
        }
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        HWND hwnd = portHwnd();
        // With no live parent nothing is painted at all.
        if (!hwnd || !IsLiveWindow(hwnd->parent))
            return;
        QPainter painter(this);
        HDC hdc = OpenPainterDC(hwnd, &painter, rect());
        CDC* dc = CDC::FromHandle(hdc);
        // The parent's background brush (none: the dialog shows through).
        auto brush = reinterpret_cast<HBRUSH>(hwnd->parent->wnd->SendMessage(
            WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
        const CRect client(0, 0, width(), height());
        // The background is filled only when the parent answers with a brush.
        if (brush)
            dc->FillRect(&client, CBrush::FromHandle(brush));

        NMCUSTOMDRAW nm;
        nm.hdr = NMHDR{hwnd, hwnd->id, NM_CUSTOMDRAW};
        nm.hdc = hdc;
        nm.rc = client;
        nm.dwDrawStage = CDDS_PREPAINT;
        // The parent's answer to the prepaint notice decides the rest; its handler may destroy
        // this control, so each later step checks the window first.
        const LRESULT pre = Notify(hwnd, nm);
        if (IsLiveWindow(hwnd) && !(pre & CDRF_SKIPDEFAULT)) {
            // The channel first, the thumb over it.
            for (const UINT part : {TBCD_CHANNEL, TBCD_TICS, TBCD_THUMB}) {
                // Tick marks are given the whole client area.
                const QRect r = part == TBCD_THUMB ? ThumbRect() : part == TBCD_CHANNEL ? ChannelRect() : rect();
                nm.dwDrawStage = CDDS_ITEMPREPAINT;
                nm.dwItemSpec = part;
                nm.rc = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
                nm.uItemState = part == TBCD_THUMB && m_dragging ? CDIS_SELECTED : 0;
                // Item notices go out only when the prepaint answer asked for them; otherwise each
                // part paints by default.
                const LRESULT item = (pre & CDRF_NOTIFYITEMDRAW) ? Notify(hwnd, nm) : CDRF_DODEFAULT;
                if (!IsLiveWindow(hwnd))
                    break;
                if (!(item & CDRF_SKIPDEFAULT))
                    PaintPart(dc, part);
                if (item & CDRF_NOTIFYPOSTPAINT) {
                    nm.dwDrawStage = CDDS_ITEMPOSTPAINT;
                    Notify(hwnd, nm);
                }
            }
            if (IsLiveWindow(hwnd) && (pre & CDRF_NOTIFYPOSTPAINT)) {
                nm.dwDrawStage = CDDS_POSTPAINT;
                // The postpaint notice covers the whole control, not a part.
                nm.dwItemSpec = 0;
                nm.uItemState = 0;
                nm.rc = client;
                Notify(hwnd, nm);
            }
        }
        // The DC is closed on every path once opened, skipped paints included.
        CloseDC(hdc);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        setFocus(Qt::MouseFocusReason);
        const QPoint p = e->position().toPoint();
        if (ThumbRect().contains(p)) {
            m_dragging = true;
            // The offset from the thumb's centre to the press is kept so the thumb does not jump:
            // pressing 3 pixels past the centre keeps the centre 3 pixels behind the pointer while
            // dragging.
            m_grab = Along(p) - Along(ThumbRect().center());
            update();
            return;
        }
        // A click beside the thumb moves it a page toward the click.
        const bool before = Along(p) < Along(ThumbRect().center());
        // The step is clamped at the ends, and m_paged leaves the release to send TB_ENDTRACK.
        Step(before ? -PageSize() : PageSize(), before ? TB_PAGEUP : TB_PAGEDOWN);
        m_paged = true;
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!m_dragging)
            return;
        const int pos = PosAt(Along(e->position().toPoint()) - m_grab);
        // TB_THUMBTRACK goes out only when the position moves, not for every mouse move.
        if (pos != m_pos) {
            SetPos(pos);
            Scroll(TB_THUMBTRACK, m_pos);
        }
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        if (m_dragging) {
            m_dragging = false;
            update();
            // The final position is sent with TB_THUMBPOSITION before TB_ENDTRACK closes the drag.
            Scroll(TB_THUMBPOSITION, m_pos);
            Scroll(TB_ENDTRACK, 0);
        } else if (m_paged) {
            m_paged = false;
            Scroll(TB_ENDTRACK, 0);
        }
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: Step(-1, TB_LINEUP); break;
        case Qt::Key_Down:
        case Qt::Key_Right: Step(1, TB_LINEDOWN); break;
        case Qt::Key_PageUp: Step(-PageSize(), TB_PAGEUP); break;
        case Qt::Key_PageDown: Step(PageSize(), TB_PAGEDOWN); break;
        case Qt::Key_Home:
            SetPos(m_min);
            Scroll(TB_TOP, 0);
            break;
        case Qt::Key_End:
            SetPos(m_max);
            Scroll(TB_BOTTOM, 0);
            break;
        // Other keys go to the base class and send no TB_ENDTRACK, unlike every handled key.
        default: QWidget::keyPressEvent(e); return;
        }
        Scroll(TB_ENDTRACK, 0);
    }

private:
    bool Vertical() const
    {
        HWND hwnd = portHwnd();
        return hwnd && (hwnd->style & TBS_VERT);
    }
    int Length() const { return Vertical() ? height() : width(); }
    int Across() const { return Vertical() ? width() : height(); }
    int Along(const QPoint& p) const { return Vertical() ? p.y() : p.x(); }
    // Example: a range of 0 to 100 pages by 20; a range of 0 to 3 by 1.
    int PageSize() const { return m_page > 0 ? m_page : std::max(1, (m_max - m_min) / 5); }
    bool Ticks() const
    {
        HWND hwnd = portHwnd();
        return hwnd && !(hwnd->style & TBS_NOTICKS);
    }

    // Where the thumb's centre stands for a position, along the channel.
    int CentreOf(int pos) const
    {
        const int first = kMargin + kThumbLength / 2;
        // Example: width 115 gives first 7 and travel 100, so in a range of 0 to 100 position 50
        // centres at 57. The product is taken in long long so a wide range cannot overflow.
        const int travel = std::max(0, Length() - 2 * kMargin - kThumbLength);
        if (m_max <= m_min)
            return first;
        return first + static_cast<int>(static_cast<long long>(pos - m_min) * travel / (m_max - m_min));
    }
    int PosAt(int centre) const
    {
        const int first = kMargin + kThumbLength / 2;
        const int travel = Length() - 2 * kMargin - kThumbLength;
        // A control too short for the thumb to travel, or an empty range, maps to the minimum.
        if (travel <= 0 || m_max <= m_min)
            return m_min;
        const long long span = m_max - m_min;
        const long long offset = std::clamp(centre - first, 0, travel);
        // The offset is clamped to the travel and rounded to the nearest position: with first 7
        // and travel 100 over 0 to 100, centre 58 gives (51 * 100 + 50) / 100 = 51, and centre 200
        // gives 100.
        return m_min + static_cast<int>((offset * span + travel / 2) / travel);
    }
    // The band across the control where the thumb runs (the tick marks beside it).
    std::pair<int, int> Band() const
    {
        HWND hwnd = portHwnd();
        // TBS_LEFT counts only without TBS_BOTH, which keeps tick room on both sides.
        const bool leftTicks = hwnd && (hwnd->style & TBS_LEFT) && !(hwnd->style & TBS_BOTH);
        const bool bothTicks = hwnd && (hwnd->style & TBS_BOTH);
        const int space = Ticks() ? kTickSpace : 0;
        const int from = kMargin + (leftTicks || bothTicks ? space : 0);
        const int to = Across() - kMargin - (!leftTicks || bothTicks ? space : 0);
        // Example: a horizontal control 30 high with ticks below gives a band from 2 to 24. The
        // band is kept at least one pixel wide however small the control.
        return {from, std::max(from + 1, to)};
    }
    QRect Oriented(int alongFrom, int alongLength, int acrossFrom, int acrossLength) const
    {
        return Vertical() ? QRect(acrossFrom, alongFrom, acrossLength, alongLength)
                          : QRect(alongFrom, acrossFrom, alongLength, acrossLength);
    }
    QRect ThumbRect() const
    {
        const auto [from, to] = Band();
        return Oriented(CentreOf(m_pos) - kThumbLength / 2, kThumbLength, from, to - from);
    }
    QRect ChannelRect() const
    {
        const auto [from, to] = Band();
        const int middle = (from + to) / 2;
        // The channel starts two pixels before the thumb centre's first spot and ends two past its
        // last: 5 from each end, so 5 to 110 on a control 115 long.
        const int start = kMargin + kThumbLength / 2 - 2;
        return Oriented(start, std::max(0, Length() - 2 * start), middle - kChannelWidth / 2, kChannelWidth);
    }

    void PaintPart(CDC* dc, UINT part) const
    {
        if (part == TBCD_CHANNEL) {
            const QRect q = ChannelRect();
            CRect r(q.left(), q.top(), q.left() + q.width(), q.top() + q.height());
            dc->FillSolidRect(&r, GetSysColor(COLOR_WINDOW));
            dc->Draw3dRect(&r, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        } else if (part == TBCD_THUMB) {
            const QRect q = ThumbRect();
            CRect r(q.left(), q.top(), q.left() + q.width(), q.top() + q.height());
            dc->FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
            dc->Draw3dRect(&r, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
        } else if (part == TBCD_TICS && Ticks()) {
            // A tick at each end of the range.
            const auto [from, to] = Band();
            HWND hwnd = portHwnd();
            const bool left = hwnd && (hwnd->style & TBS_LEFT);
            // Ticks sit in the tick space outside the band, before it with TBS_LEFT and after it
            // otherwise; with a band ending at 24 they span 25 to 27.
            const int at = left ? from - kTickSpace + 1 : to + 1;
            for (const int pos : {m_min, m_max}) {
                const QRect t = Oriented(CentreOf(pos), 1, at, kTickSpace - 1);
                dc->FillSolidRect(t.left(), t.top(), t.width(), t.height(), GetSysColor(COLOR_BTNTEXT));
            }
        }
    }

    LRESULT Notify(HWND hwnd, NMCUSTOMDRAW& nm) const
    {
        return hwnd->parent->wnd->SendMessage(WM_NOTIFY, hwnd->id, reinterpret_cast<LPARAM>(&nm));
    }

    void Scroll(UINT code, int pos)
    {
        HWND hwnd = portHwnd();
        if (!hwnd || !IsLiveWindow(hwnd->parent))
            return;
        const bool withPos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
        // The low word of wParam is the code, and the high word is the position only for the track
        // and thumb-position codes; lParam names this control.
        hwnd->parent->wnd->SendMessage(Vertical() ? WM_VSCROLL : WM_HSCROLL,
                                       MAKEWPARAM(static_cast<int>(code), withPos ? pos : 0),
                                       reinterpret_cast<LPARAM>(hwnd));
    }

    void Step(int by, UINT code)
    {
        SetPos(m_pos + by);
        // The code goes out even when the clamp left the position unchanged at an end.
        Scroll(code, 0);
    }

    void SetPos(int pos)
    {
        // The upper bound is never below m_min, so a range set with its minimum above its maximum
        // pins the position to the minimum.
        const int held = std::clamp(pos, m_min, std::max(m_min, m_max));
        if (held != m_pos) {
            m_pos = held;
            update();
        }
    }

    void SetRange(int minimum, int maximum)
    {
        m_min = minimum;
        m_max = maximum;
        m_pos = std::clamp(m_pos, m_min, std::max(m_min, m_max));
        // A range change repaints even when the position stays.
        update();
    }

    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
    int m_page = 0;  // 0: a fifth of the range
    bool m_dragging = false;
    // Set by a page click, so its release sends TB_ENDTRACK.
    bool m_paged = false;
    // Offset along the channel from the thumb's centre to the press that began a drag.
    int m_grab = 0;
};

}  // namespace

void RegisterTrackbarControl()
{
    RegisterControlClass("msctls_trackbar32",
                         [](HWND hwnd, QWidget* parent) { return new TrackbarControl(hwnd, parent); });
}

// ---- CSliderCtrl ----

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw)
{
    // The maximum goes first without a redraw, and the minimum carries the caller's redraw flag;
    // each message clamps the position again, so 0 to 100 at 50 set to 200 to 300 ends at 200.
    SendMessage(TBM_SETRANGEMAX, FALSE, maximum);
    SendMessage(TBM_SETRANGEMIN, redraw, minimum);
}

// Sent with the redraw flag set; the position rides in lParam.
void CSliderCtrl::SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }

int CSliderCtrl::GetPos() const { return static_cast<int>(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPOS)); }

void CSliderCtrl::GetThumbRect(LPRECT rect) const
{
    // The handler fills rect in the control's own coordinates, and leaves a null one alone.
    const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(rect));
}

void CSliderCtrl::GetChannelRect(LPRECT rect) const
{
    const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(rect));
}
