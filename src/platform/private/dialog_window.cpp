// A dialog's toolkit windows and its keyboard: Esc is IDCANCEL, Enter
// presses the focused or the default push button, a mnemonic letter presses
// its button.
#include "dialog_window.h"

#include "gdi_internal.h"
#include "input_routing.h"
#include "widget_port.h"
#include "platform/winapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QWindow>
#include <optional>
#include <vector>

namespace {

// Sends WM_COMMAND with BN_CLICKED as though the control of `id` had been clicked; lParam is null
// when the dialog has no item of that id.
void SendCommand(HWND dialog, UINT id)
{
    CWnd* control = dialog->wnd->GetDlgItem(id);
    dialog->wnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<int>(id), static_cast<int>(BN_CLICKED)),
                             reinterpret_cast<LPARAM>(control ? control->m_hWnd : nullptr));
}

QPushButton* PushButtonOf(HWND hwnd) { return hwnd ? qobject_cast<QPushButton*>(hwnd->widget) : nullptr; }

// The letter after a single ampersand, 0 when there is none.
QChar Mnemonic(const std::string& text)
{
    // A doubled ampersand is a literal one and is stepped over: "Save &As" gives 'A', "&&Save"
    // gives 0, and a trailing '&' gives 0 because the loop stops one short of the end.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return QChar(text[i + 1]).toUpper();
        ++i;
    }
    return QChar();
}

// The top-level window of a dialog: it paints the frame only when the dialog draws its own, takes
// the dialog keys, and drags and closes an own frame.
class DialogFrame : public PortWidget<QWidget> {
public:
    explicit DialogFrame(HWND hwnd) : PortWidget<QWidget>(hwnd, nullptr) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        HWND hwnd = portHwnd();
        if (!hwnd || !hwnd->ownFrame)
            return;
        QPainter painter(this);
        // The frame painter is set only while WM_NCPAINT runs, so the handler draws through it; it
        // is cleared afterwards only if the window still lives, because the handler may have
        // destroyed it.
        hwnd->framePainter = &painter;
        hwnd->wnd->SendMessage(WM_NCPAINT, 1, 0);
        if (IsLiveWindow(hwnd))
            hwnd->framePainter = nullptr;
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        HWND hwnd = portHwnd();
        // Keys with Ctrl or Alt are left to the default handling, so they never act as Esc, Enter
        // or a mnemonic.
        if (!hwnd || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            QWidget::keyPressEvent(e);
            return;
        }
        switch (e->key()) {
        case Qt::Key_Escape: SendCommand(hwnd, IDCANCEL); return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            HWND focused = FocusedWidgetHwnd();
            // Only a push button that is a direct child of this dialog counts as the focused one.
            QPushButton* button = focused && focused->parent == hwnd ? PushButtonOf(focused) : nullptr;
            if (button) {
                button->click();
                return;
            }
            const UINT id = DialogDefaultId(hwnd);
            CWnd* control = hwnd->wnd->GetDlgItem(id);
            // A default push button that is disabled swallows Enter; an id with no push button
            // behind it, such as IDOK in a dialog without one, is sent as a command directly.
            if (QPushButton* def = control ? PushButtonOf(control->m_hWnd) : nullptr) {
                if (def->isEnabled())
                    def->click();
            } else {
                SendCommand(hwnd, id);
            }
            return;
        }
        default: break;
        }
        const int key = e->key();
        // Qt's codes for A to Z and 0 to 9 are their upper-case characters, so QChar(key) compares
        // with Mnemonic's upper-cased letter.
        if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
            const QChar letter(key);
            // The children are copied first, because a click handler may add or remove children
            // while the loop runs; the first visible, enabled button with that letter wins.
            for (HWND child : std::vector<HWND>(hwnd->children)) {
                auto* button = qobject_cast<QAbstractButton*>(child->widget);
                if (button && button->isVisible() && button->isEnabled() && Mnemonic(child->text) == letter) {
                    button->click();
                    return;
                }
            }
        }
        // Unhandled keys are marked ignored so Qt passes them on.
        e->ignore();
    }

    // A frame of its own: drag by the caption, close from the close box.
    void mousePressEvent(QMouseEvent* e) override
    {
        HWND hwnd = portHwnd();
        if (!hwnd || !hwnd->ownFrame || e->button() != Qt::LeftButton)
            return;
        // A press in the close box only arms the close, and a press above OwnFrameTop records the
        // cursor's offset from the frame's top-left corner for dragging.
        const QPoint p = e->position().toPoint();
        if ((hwnd->style & WS_SYSMENU) && OwnFrameCloseBox(width()).contains(p))
            m_closing = true;
        else if (p.y() < OwnFrameTop())
            m_dragFrom = e->globalPosition().toPoint() - frameGeometry().topLeft();
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Moving by the global position minus the stored offset keeps the same point of the
        // caption under the cursor.
        if (m_dragFrom && (e->buttons() & Qt::LeftButton))
            move(e->globalPosition().toPoint() - *m_dragFrom);
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        HWND hwnd = portHwnd();
        // The dialog closes only when both the press and the release fall inside the close box;
        // every release ends a drag.
        const bool close = m_closing && hwnd && OwnFrameCloseBox(width()).contains(e->position().toPoint());
        m_closing = false;
        m_dragFrom.reset();
        if (close)
            hwnd->wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    }

private:
    std::optional<QPoint> m_dragFrom;
    bool m_closing = false;
};

class DialogClient : public PortWidget<QWidget> {
public:
    DialogClient(HWND hwnd, QWidget* frame) : PortWidget<QWidget>(hwnd, frame)
    {
        // The widget paints all its own pixels, so Qt draws no background first; WM_ERASEBKGND
        // does the erasing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        HWND hwnd = portHwnd();
        if (!hwnd)
            return;
        // The erase and paint messages run in order, each through the same painter; after each one
        // the window is checked, since a handler may destroy it.
        QPainter painter(this);
        hwnd->clientPainter = &painter;
        HDC dc = OpenPainterDC(hwnd, &painter, rect());
        hwnd->wnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        CloseDC(dc);
        if (IsLiveWindow(hwnd))
            hwnd->wnd->SendMessage(WM_PAINT, 0, 0);
        if (IsLiveWindow(hwnd))
            hwnd->clientPainter = nullptr;
    }
};

}  // namespace

QWindow* ShownTopLevelWindow(HWND hwnd)
{
    if (!IsLiveWindow(hwnd))
        return nullptr;
    // Starts from the widget's window handle, or the hwnd's own native window, and climbs to the
    // root parent.
    QWindow* w = hwnd->widget ? hwnd->widget->window()->windowHandle() : hwnd->window;
    while (w && w->parent())
        w = w->parent();
    return w && w->isVisible() ? w : nullptr;
}

HWND ActiveModalDialog() { return PortHwnd(ActiveModalWidget()); }

HWND DefaultDialogOwner()
{
    // A native window with the keyboard is used directly; otherwise the top-level widget whose
    // handle is that window is looked for.
    if (QWindow* window = KeyboardWindow()) {
        if (auto* native = dynamic_cast<NativeWindow*>(window); native && IsLiveWindow(native->hwnd()))
            return native->hwnd();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->windowHandle() == window)
                if (HWND hwnd = PortHwnd(widget))
                    return hwnd;
    }
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->m_hWnd : nullptr;
}

HWND MakeDialogWindow(CWnd* dialog, const DialogTemplate& t, HWND owner, bool ownFrame)
{
    HWND hwnd = new HWND__;
    hwnd->wnd = dialog;
    hwnd->parent = IsLiveWindow(owner) ? owner : nullptr;
    // WS_CHILD and WS_VISIBLE are stripped: the dialog is always top-level and starts hidden.
    hwnd->style = t.style & ~(WS_CHILD | WS_VISIBLE);
    hwnd->className = "#32770";
    hwnd->text = t.caption ? t.caption : "";
    hwnd->font = SharedFontObject(DialogFont(t.fontFace, t.pointSize));
    hwnd->ownFrame = ownFrame;

    auto* frame = new DialogFrame(hwnd);
    Qt::WindowFlags flags = Qt::Dialog;
    // An own frame or no caption gives a frameless window; otherwise a title bar, with a close
    // button only when WS_SYSMENU is set.
    if (ownFrame || !(t.style & WS_CAPTION)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (t.style & WS_SYSMENU)
            flags |= Qt::WindowCloseButtonHint;
    }
    frame->setWindowFlags(flags);
    frame->setWindowTitle(QString::fromLatin1(hwnd->text.c_str()));
    frame->setFont(QFontOf(hwnd->font));
    auto* client = new DialogClient(hwnd, frame);
    client->setFont(QFontOf(hwnd->font));
    hwnd->widget = frame;
    hwnd->client = client;

    // A template 100 units wide at 2 pixels a unit gives a client 200 pixels wide; an own frame
    // adds two side widths, and the top plus one side in height.
    QSize size(t.cx * DIALOG_UNIT_PIXELS, t.cy * DIALOG_UNIT_PIXELS);
    if (ownFrame)
        size += QSize(2 * OwnFrameSide(), OwnFrameTop() + OwnFrameSide());
    frame->setFixedSize(size);
    LayoutDialogClient(hwnd);

    // Kept above a shown owner (an owner not shown yet may hide its transients).
    if (QWindow* ownerWindow = ShownTopLevelWindow(hwnd->parent)) {
        // winId() creates the native window so that windowHandle() exists to take the transient
        // parent.
        frame->winId();
        if (frame->windowHandle())
            frame->windowHandle()->setTransientParent(ownerWindow);
    }
    dialog->m_hWnd = hwnd;
    AttachWindow(hwnd);
    return hwnd;
}

UINT DialogDefaultId(HWND dialog)
{
    // The first child whose push button is marked default; IDOK when none is.
    for (HWND child : dialog->children)
        if (QPushButton* button = PushButtonOf(child); button && button->isDefault())
            return child->id;
    return IDOK;
}

void SetDialogDefaultId(HWND dialog, UINT id)
{
    // Marks default every push button with that id and clears the mark on all the others.
    for (HWND child : dialog->children)
        if (QPushButton* button = PushButtonOf(child))
            button->setDefault(child->id == id);
}
