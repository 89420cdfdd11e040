// Dialogs from templates: layout, modal results, timers in the modal loop,
// control binding, message routing and transparent statics (offscreen).
#include "input_routing.h"
#include "platform/dialog.h"
#include "platform/dialog_file.h"
#include "platform/virtual_keys.h"
#include "support/run_modal.h"
#include "support/wait_for.h"
#include "widget_port.h"
#include "platform/winapp.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// IDD_TEST has a template registered below by kRegisterTest. IDD_MISSING has none, which makes
// DoModal answer -1.
constexpr UINT IDD_TEST = 9101;
constexpr UINT IDD_MISSING = 9199;
constexpr int IDC_TEXT = 1001;
constexpr int IDC_PLAIN_TEXT = 1002;
constexpr int IDC_OTHER = 1003;

// clang-format off
const DialogTemplate kTestTemplate = {
    IDD_TEST, "Test", 151, 55, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, "System", 6,
    {
        {IDOK, "Button", "&Restart", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 7, 34, 43, 14},
        {IDCANCEL, "Button", "&Exit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 101, 34, 43, 14},
        {IDC_OTHER, "Button", "&Other", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 54, 34, 43, 14},
        {IDC_TEXT, "Static", "Transparent", WS_CHILD | WS_VISIBLE, 43, 3, 87, 11},
        {IDC_PLAIN_TEXT, "Static", "Opaque", WS_CHILD | WS_VISIBLE, 43, 17, 87, 11},
    }};
// clang-format on
const DialogTemplateRegistration kRegisterTest(kTestTemplate);

// Written by RecordingButton and TestDlg, and the tests compare the order of entries. SetUp clears
// it before each test.
std::vector<std::string> g_log;

// Gives short names for the logged messages and the number for any other.
std::string Name(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: return "down";
    case WM_LBUTTONUP: return "up";
    case WM_KEYDOWN: return "keydown";
    case WM_COMMAND: return "command";
    default: return std::to_string(message);
    }
}

// A bound button that records what reaches it.
class RecordingButton : public CButton {
public:
    // Logs keydowns on the pre-translation path, before the dialog's own PreTranslateMessage sees
    // them.
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_log.push_back("button:pre");
        return CButton::PreTranslateMessage(msg);
    }
    // Logs only after pre-translation has let a message through, so a swallowed key never appears
    // here.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_KEYDOWN)
            g_log.push_back("button:" + Name(message));
        return CButton::WindowProc(message, wParam, lParam);
    }
    // Counts paints, keeps the last item state and fills the item rectangle with m_color, blue by
    // default, so a grab shows whether this DrawItem ran.
    void DrawItem(LPDRAWITEMSTRUCT dis) override
    {
        ++m_draws;
        m_lastState = dis->itemState;
        CDC* dc = CDC::FromHandle(dis->hDC);
        dc->FillSolidRect(&dis->rcItem, m_color);
    }
    int m_draws = 0;
    UINT m_lastState = 0;
    COLORREF m_color = RGB(0, 0, 255);
};

class TestDlg : public CDialog {
public:
    TestDlg() : CDialog(IDD_TEST) {}
    // Binds the template's IDOK and IDCANCEL controls to the member buttons, so GetDlgItem answers
    // those objects.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDOK, m_btnOK);
        DDX_Control(dx, IDCANCEL, m_btnCancel);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The hook runs after the base initialisation, letting a test act before the dialog is
        // first shown.
        if (m_onInit)
            m_onInit(this);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_log.push_back("dialog:pre");
        // Returns TRUE only for a keydown of m_swallowKey, which stops the key before the control
        // sees it. With the default 0, ordinary keys pass.
        return msg->message == WM_KEYDOWN && msg->wParam == m_swallowKey;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Logs the command id: the Exit button's IDCANCEL shows as "command2".
        g_log.push_back("dialog:command" + std::to_string(LOWORD(wParam)));
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL OnEraseBkgnd(CDC* dc) override
    {
        RECT r;
        GetClientRect(&r);
        // Paints the whole client area red (200, 0, 0), the colour a transparent static must let
        // through.
        dc->FillSolidRect(&r, RGB(200, 0, 0));
        return TRUE;
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override
    {
        HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
        // Only the IDC_TEXT static gets transparent mode and a null brush, so no box is drawn
        // behind its text. Every other control keeps the base brush.
        if (ctlColor == CTLCOLOR_STATIC && wnd && wnd->GetDlgCtrlID() == IDC_TEXT) {
            dc->SetBkMode(TRANSPARENT);
            return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        }
        return brush;
    }
    RecordingButton m_btnOK;
    RecordingButton m_btnCancel;
    UINT m_swallowKey = 0;
    std::function<void(TestDlg*)> m_onInit;
};

class TickingWnd : public CWnd {
public:
    // Counts every tick and passes the timer id to an optional hook, which lets a test start a
    // modal dialog from inside a tick.
    void OnTimer(UINT_PTR id) override
    {
        ++m_ticks;
        if (m_onTick)
            m_onTick(id);
    }
    int m_ticks = 0;
    std::function<void(UINT_PTR)> m_onTick;
};

// Null-safe: an unbound or destroyed window gives nullptr.
QWidget* WidgetOf(CWnd* wnd) { return wnd && wnd->m_hWnd ? wnd->m_hWnd->widget : nullptr; }

// Press and release are delivered at once by sendEvent, without going through the event queue.
void SendKey(QObject* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void Click(QWidget* target)
{
    // Clicks the centre. The press holds the left button, and the release reports no buttons held,
    // as a real release does.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// The control with the keyboard focus, else the dialog's window.
QWidget* KeyTarget(CDialog& dlg)
{
    // Prefers the application's focus widget, then the dialog's remembered focus widget, then the
    // dialog's own widget.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : dlg.m_hWnd->widget->focusWidget() ? dlg.m_hWnd->widget->focusWidget() : dlg.m_hWnd->widget;
}

class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
    void SetUp() override { g_log.clear(); }
    // Pumps what is still pending, so deferred work from one test does not run inside the next.
    void TearDown() override { AfxPumpMessages(0); }
};

TEST_F(DialogTest, TemplateLaysOutTwoPixelsPerDialogUnit)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    RECT client;
    dlg.GetClientRect(&client);
    // The template's 151 by 55 dialog units at two pixels each give 302 by 110.
    EXPECT_EQ(client.right, 302);
    EXPECT_EQ(client.bottom, 110);
    for (const DialogItem& item : kTestTemplate.items) {
        CWnd* control = dlg.GetDlgItem(static_cast<UINT>(item.id));
        ASSERT_NE(control, nullptr) << item.text;
        // For example, IDOK at (7, 34, 43, 14) in dialog units becomes (14, 68, 86, 28) in pixels.
        EXPECT_EQ(WidgetOf(control)->geometry(), QRect(item.x * 2, item.y * 2, item.cx * 2, item.cy * 2)) << item.text;
        char text[64];
        control->GetWindowText(text, sizeof text);
        EXPECT_STREQ(text, item.text);
    }
    dlg.DestroyWindow();
}

TEST_F(DialogTest, AModelessDialogAndItsControlsAreExposedOnlyWhileItShows)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));  // the template is not WS_VISIBLE
    CWnd* button = dlg.GetDlgItem(IDOK);
    ASSERT_NE(button, nullptr);
    // Messages are pumped first, so a late expose would show up before the checks.
    AfxPumpMessages(20);
    EXPECT_FALSE(dlg.IsWindowExposed());
    EXPECT_FALSE(button->IsWindowExposed());

    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitFor([&] { return button->IsWindowExposed() == TRUE; }));
    EXPECT_TRUE(dlg.IsWindowExposed());

    // Minimising must unexpose both the dialog and its child button.
    dlg.m_hWnd->widget->showMinimized();
    ASSERT_TRUE(WaitFor([&] { return dlg.IsWindowExposed() == FALSE; }));
    EXPECT_FALSE(button->IsWindowExposed());
    dlg.DestroyWindow();
}

TEST_F(DialogTest, DoModalAnswersTheButtonOrKeyThatEndedIt)
{
    struct Case {
        const char* name;
        std::function<void(TestDlg&)> action;
        int expected;
    };
    // The letter E is the &Exit mnemonic, so it cancels. Enter goes to the focused button, which
    // the test expects to be Restart.
    const Case cases[] = {
        {"Restart button", [](TestDlg& d) { Click(WidgetOf(&d.m_btnOK)); }, IDOK},
        {"Exit button", [](TestDlg& d) { Click(WidgetOf(&d.m_btnCancel)); }, IDCANCEL},
        {"Esc key", [](TestDlg& d) { SendKey(KeyTarget(d), Qt::Key_Escape); }, IDCANCEL},
        {"close box", [](TestDlg& d) { d.m_hWnd->widget->close(); }, IDCANCEL},
        {"mnemonic letter", [](TestDlg& d) { SendKey(KeyTarget(d), Qt::Key_E); }, IDCANCEL},
        {"Enter on the focused button", [](TestDlg& d) { SendKey(KeyTarget(d), Qt::Key_Return); }, IDOK},
        {"EndDialog", [](TestDlg& d) { d.EndDialog(42); }, 42},
    };
    for (const Case& c : cases) {
        TestDlg dlg;
        EXPECT_EQ(RunModal(dlg, c.action), c.expected) << c.name;
        // After DoModal returns, the dialog's and the bound button's handles are cleared.
        EXPECT_EQ(dlg.m_hWnd, nullptr) << c.name;
        EXPECT_EQ(dlg.m_btnOK.m_hWnd, nullptr) << c.name;
    }
}

// The window system minimises a modal dialog (the player, or its window
// manager): its loop runs on, and once it is shown again a key ends it.
TEST_F(DialogTest, AMinimisedModalDialogRunsOnTillAKeyEndsIt)
{
    TestDlg dlg;
    bool minimised = false;
    bool restored = false;
    int step = 0;
    QTimer steps;
    // Every 30 ms the timer does one step: minimise, then restore, then send Esc to the QWindow. A
    // fourth tick ends the dialog with -2 so a failure shows instead of a hang.
    QObject::connect(&steps, &QTimer::timeout, [&] {
        QWidget* window = WidgetOf(&dlg);
        if (!window)
            return;
        switch (step++) {
        case 0: window->showMinimized(); break;
        case 1:
            minimised = window->isMinimized();
            window->showNormal();
            break;
        case 2:
            restored = window->isVisible() && !window->isMinimized();
            SendKey(window->windowHandle(), Qt::Key_Escape);  // where the window system sends it
            break;
        default: dlg.EndDialog(-2);  // the key did nothing
        }
    });
    steps.start(30);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(restored);
}

TEST_F(DialogTest, DoModalWithoutTemplateAnswersMinusOne)
{
    CDialog dlg(IDD_MISSING);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(DialogTest, EndDialogInsideOnInitDialogNeverShowsTheDialog)
{
    TestDlg dlg;
    bool shown = false;
    dlg.m_onInit = [&](TestDlg* d) { d->EndDialog(IDOK); };
    // A zero-delay single shot runs inside the modal loop. It records whether the dialog's widget
    // is visible there, and the handle may already be null.
    QTimer::singleShot(0, [&] { shown = dlg.m_hWnd && dlg.m_hWnd->widget->isVisible(); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    AfxPumpMessages(10);
    EXPECT_FALSE(shown);
}

TEST_F(DialogTest, DoModalRunsBeforeTheMainWindowIsShownOwnedByIt)
{
    // The game over dialog may open while the game window is being set up.
    CWinApp app;
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 1));
    // The frame is the main window but not shown. The dialog's parent, read from inside the loop,
    // must be that frame. The main window is cleared before the frame is destroyed.
    app.m_pMainWnd = &frame;
    TestDlg dlg;
    CWnd* owner = nullptr;
    QTimer::singleShot(30, [&] {
        owner = dlg.GetParent();
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(owner, &frame);
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

TEST_F(DialogTest, DialogOpenedFromAModalDialogIsOwnedByIt)
{
    TestDlg outer;
    TestDlg inner;
    CWnd* innerOwner = nullptr;
    int innerResult = 0;
    // The outer loop runs the inner DoModal from its timer. The inner dialog is ended 30 ms later,
    // and only then is the outer one ended.
    QTimer::singleShot(30, [&] {
        QTimer::singleShot(30, [&] {
            innerOwner = inner.GetParent();
            inner.EndDialog(IDCANCEL);
        });
        innerResult = inner.DoModal();
        outer.EndDialog(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(innerResult, IDCANCEL);
    EXPECT_EQ(innerOwner, &outer);
}

// A file chooser opened without a parent, as the game opens it from the
// Background and Music dialogs (which are not modal), belongs to the window
// with the keyboard, which asks for it back when the chooser closes.
TEST_F(DialogTest, AChooserOpenedFromAModelessDialogBelongsToItAndGivesItTheKeyboardBack)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    dlg.ShowWindow(SW_SHOW);
    QWindow* const dialogWindow = dlg.m_hWnd->widget->windowHandle();
    ASSERT_EQ(KeyboardWindow(), dialogWindow);
    QWindow* chooserOwner = nullptr;
    bool chooserHadKeyboard = false;
    QTimer::singleShot(30, [&] {
        // The chooser is found as the active modal widget. Rejecting it makes DoModal answer
        // IDCANCEL.
        auto* chooser = qobject_cast<QDialog*>(ActiveModalWidget());
        if (!chooser)
            return;
        chooserOwner = chooser->windowHandle()->transientParent();
        chooserHadKeyboard = KeyboardWindow() == chooser->windowHandle();
        chooser->reject();
    });
    CFileDialog chooser(TRUE);
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
    EXPECT_EQ(chooserOwner, dialogWindow);
    EXPECT_TRUE(chooserHadKeyboard);
    EXPECT_EQ(KeyboardWindow(), dialogWindow);
    EXPECT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == dialogWindow; }))
        << "the dialog asked for the keyboard back";
    dlg.DestroyWindow();
}

TEST_F(DialogTest, GameTimerKeepsTickingInsideDoModal)
{
    // Also from inside the timer's own handler, as the game over dialog runs.
    for (const bool fromTick : {false, true}) {
        TickingWnd game;
        ASSERT_TRUE(game.Create(nullptr, "game", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 1));
        game.SetTimer(1, 40, nullptr);
        int ticksInside = -1;
        // The dialog ends once the game has ticked eight times while it runs
        // (a busy machine takes longer), or at a limit only a hang reaches.
        auto run = [&] {
            TestDlg dlg;
            const int before = game.m_ticks;
            QElapsedTimer clock;
            clock.start();
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                // Polls every 10 ms and ends after eight ticks counted from the dialog's start, or
                // after 60 s.
                if (game.m_ticks - before >= 8 || clock.elapsed() > 60000)
                    dlg.EndDialog(IDOK);
            });
            watch.start(10);
            EXPECT_EQ(dlg.DoModal(), IDOK);
            ticksInside = game.m_ticks - before;
        };
        if (fromTick) {
            game.m_onTick = [&](UINT_PTR) {
                // Only the first tick starts the dialog. Later ticks, arriving inside its loop,
                // just count.
                if (game.m_ticks == 1)
                    run();
            };
            // Waits until the nested run has stored ticksInside. It stays -1 until then.
            WaitFor([&] { return ticksInside >= 0; });
        } else {
            run();
        }
        game.KillTimer(1);
        EXPECT_GE(ticksInside, 8) << (fromTick ? "from the tick" : "from outside");
        game.DestroyWindow();
    }
}

TEST_F(DialogTest, DdxControlBindsTheTemplateControl)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    EXPECT_EQ(dlg.GetDlgItem(IDOK), &dlg.m_btnOK);
    EXPECT_EQ(dlg.GetDlgItem(IDCANCEL), &dlg.m_btnCancel);
    // An unbound control keeps the layer's own object of its class.
    EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(IDC_OTHER)), nullptr);
    EXPECT_NE(dynamic_cast<CStatic*>(dlg.GetDlgItem(IDC_TEXT)), nullptr);

    // The owner-drawn button paints through the bound object's DrawItem.
    const QImage image = WidgetOf(&dlg.m_btnOK)->grab().toImage();
    EXPECT_GE(dlg.m_btnOK.m_draws, 1);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
    dlg.DestroyWindow();
    // Destroying the dialog clears the bound member's handle too.
    EXPECT_EQ(dlg.m_btnOK.m_hWnd, nullptr);
}

TEST_F(DialogTest, KeysPassTheControlThenTheDialogBeforeTheControlHandlesThem)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    QWidget* button = WidgetOf(&dlg.m_btnOK);
    SendKey(button, Qt::Key_Left);
    // The expected order is the control's pre-translation, then the dialog's, and only then the
    // control's WindowProc.
    EXPECT_EQ(g_log, (std::vector<std::string>{"button:pre", "dialog:pre", "button:keydown"}));

    // The dialog takes Esc: nothing else sees it, the dialog stays.
    g_log.clear();
    dlg.m_swallowKey = VK_ESCAPE;
    SendKey(button, Qt::Key_Escape);
    // No button keydown is logged, and Esc does not close the dialog.
    EXPECT_EQ(g_log, (std::vector<std::string>{"button:pre", "dialog:pre"}));
    EXPECT_NE(dlg.m_hWnd, nullptr);
    dlg.DestroyWindow();
}

TEST_F(DialogTest, ClickReachesTheButtonBeforeItsCommandReachesTheDialog)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    dlg.ShowWindow(SW_SHOW);
    Click(WidgetOf(&dlg.m_btnCancel));
    // The button's own mouse messages come first, and then the dialog receives IDCANCEL (id 2) as
    // a command.
    EXPECT_EQ(g_log, (std::vector<std::string>{"button:down", "button:up", "dialog:command2"}));
    // A modeless dialog's Cancel hides it.
    EXPECT_FALSE(dlg.IsWindowVisible());
    dlg.DestroyWindow();
}

TEST_F(DialogTest, TransparentStaticShowsTheDialogBehindIt)
{
    TestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    // Grabs the client area. (212, 208, 200) is the face colour expected behind the opaque static.
    const QImage image = dlg.m_hWnd->client->grab().toImage();
    const QColor red(200, 0, 0);
    const QColor face(212, 208, 200);
    auto colours = [&](int id) {
        const QRect r = WidgetOf(dlg.GetDlgItem(id))->geometry();
        int redCount = 0, faceCount = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                redCount += image.pixelColor(x, y) == red;
                faceCount += image.pixelColor(x, y) == face;
            }
        // Answers whole percentages of the control's area. For example, IDC_TEXT is 174 by 22
        // pixels, 3828 in all, so 70 percent needs about 2680 red pixels.
        return std::pair(redCount * 100 / (r.width() * r.height()), faceCount * 100 / (r.width() * r.height()));
    };
    // Most of the transparent static is the dialog's red; the other paints its face box.
    EXPECT_GE(colours(IDC_TEXT).first, 70);
    EXPECT_EQ(colours(IDC_TEXT).second, 0);
    EXPECT_GE(colours(IDC_PLAIN_TEXT).second, 70);
    EXPECT_EQ(colours(IDC_PLAIN_TEXT).first, 0);
    dlg.DestroyWindow();
}

}  // namespace
