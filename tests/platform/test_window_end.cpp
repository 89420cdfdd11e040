// How windows and the program end inside nested loops: a window's timers stop
// as its destruction begins, the windows it owns go before it, and the main
// window closed inside a modal loop goes only once the loops have returned,
// so that a handler that ran one finds its windows and its object (offscreen).
#include "platform/dialog.h"
#include "platform/winapp.h"
#include "support/run_modal.h"
#include "support/test_in_child.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr UINT IDD_TICKING = 9201;
constexpr int IDC_INTERVAL = 1001;

// clang-format off
const DialogTemplate kTickingTemplate = {
    IDD_TICKING, "Ticking", 100, 40, WS_POPUP | WS_CAPTION | DS_SETFONT, "System", 6,
    {
        {IDC_INTERVAL, "Edit", "5", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 4, 4, 40, 12},
        {IDOK, "Button", "OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 50, 20, 40, 14},
    }};
// clang-format on
const DialogTemplateRegistration kRegisterTicking(kTickingTemplate);

// The windows in the order they got WM_DESTROY.
std::vector<std::string> g_destroyed;

// A modeless dialog whose timer reads its controls, as the Background
// dialog's does. Its tick may first run something (a modal loop) given as a
// plain function: the object itself may be gone once that returns.
class TickingDlg : public CDialog {
public:
    TickingDlg() : CDialog(IDD_TICKING) {}
    ~TickingDlg() override
    {
        DestroyWindow();
        if (m_gone)
            *m_gone = true;
    }
    void OnTimer(UINT_PTR) override
    {
        ++m_ticks;
        if (m_runFirst) {
            const auto run = m_runFirst;
            m_runFirst = nullptr;
            if (!run(this))
                return;  // the object is gone
        }
        m_read = ReadInterval();
    }
    void OnDestroy() override { g_destroyed.push_back("dialog"); }
    std::string ReadInterval() const
    {
        char text[16] = {};
        if (CWnd* interval = GetDlgItem(IDC_INTERVAL))
            interval->GetWindowText(text, sizeof text);
        return text;
    }
    int m_ticks = 0;
    std::string m_read = "unread";
    bool* m_gone = nullptr;
    // Runs inside the first tick; false when the object is gone after it.
    bool (*m_runFirst)(TickingDlg* dialog) = nullptr;
};

class NamedWnd : public CWnd {
public:
    explicit NamedWnd(std::string name) : m_name(std::move(name)) {}
    void OnTimer(UINT_PTR) override { ++m_ticks; }
    void OnDestroy() override
    {
        g_destroyed.push_back(m_name);
        if (m_onDestroy)
            m_onDestroy();
    }
    std::string m_name;
    int m_ticks = 0;
    std::function<void()> m_onDestroy;
};

class NamedFrame : public CFrameWnd {
public:
    void OnDestroy() override
    {
        g_destroyed.push_back("frame");
        CFrameWnd::OnDestroy();
    }
};

// The game's windows: the frame, the main window, and the game window in it,
// which deletes the dialog it made (when it made one) as it is destroyed, as
// the game window deletes the Background and Music dialogs. A dialog made
// without a parent meanwhile is the frame's.
struct Game {
    Game()
    {
        frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 1);
        app.m_pMainWnd = &frame;
        view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &frame, AFX_IDW_PANE_FIRST);
        view.m_onDestroy = [this] {
            delete made;
            made = nullptr;
        };
    }
    ~Game()
    {
        app.m_pMainWnd = nullptr;
        frame.DestroyWindow();
        delete made;
    }
    // The game window's own dialog, shown.
    void MakeDialog()
    {
        made = new TickingDlg;
        made->m_gone = &madeGone;
        made->Create(IDD_TICKING);
        made->ShowWindow(SW_SHOW);
    }
    CWinApp app;
    NamedFrame frame;
    NamedWnd view{"view"};
    TickingDlg* made = nullptr;
    bool madeGone = false;
};

class WindowEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
    void SetUp() override { g_destroyed.clear(); }
    void TearDown() override { AfxPumpMessages(0); }
};

// Ticks of a window that keeps running meanwhile: a measure of time that
// holds on a busy machine.
bool TicksPass(NamedWnd& clock, int count)
{
    const int until = clock.m_ticks + count;
    return WaitFor([&] { return clock.m_ticks >= until; });
}

// Destroyed at the top or from inside a modal loop that its owned dialog's
// own tick runs (the running tick has a stand-in then), a window takes the
// dialogs it owns with it (one made without a parent while it is the main
// window), before its own WM_DESTROY; no tick of theirs comes again, and the
// tick that ran the loop finds no control of its dialog.
TEST_F(WindowEndTest, AWindowTakesTheDialogsItOwnsWithItAndTheirTimersStop)
{
    static CWnd* s_owner = nullptr;
    struct Case {
        const char* name;
        bool (*runFirst)(TickingDlg*);
    };
    const Case cases[] = {
        {"destroyed at the top", nullptr},
        {"destroyed inside a modal loop of the dialog's tick",
         [](TickingDlg*) {
             CDialog box(IDD_TICKING);
             RunModal(box, [](CDialog& b) {
                 s_owner->DestroyWindow();
                 b.EndDialog(IDOK);
             });
             return true;
         }},
    };
    for (const Case& c : cases) {
        g_destroyed.clear();
        NamedWnd clock("clock");
        ASSERT_TRUE(clock.Create(nullptr, "clock", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 2));
        clock.SetTimer(1, 5, nullptr);
        TickingDlg dialog;
        {
            Game game;
            s_owner = &game.frame;
            ASSERT_TRUE(dialog.Create(IDD_TICKING));
            game.app.m_pMainWnd = nullptr;
            EXPECT_EQ(dialog.GetParent(), &game.frame) << c.name;
            dialog.SetTimer(1, 5, nullptr);
            dialog.m_runFirst = c.runFirst;
            ASSERT_TRUE(WaitFor([&] { return dialog.m_read != "unread"; })) << c.name;
            if (c.runFirst)
                EXPECT_EQ(dialog.m_read, "") << c.name << ": the tick read a control of a dialog that is gone";
            else
                game.frame.DestroyWindow();
            EXPECT_EQ(game.frame.m_hWnd, nullptr) << c.name;
            EXPECT_EQ(dialog.m_hWnd, nullptr) << c.name << ": the dialog outlived its owner";
            const int ticks = dialog.m_ticks;
            ASSERT_TRUE(TicksPass(clock, 5)) << c.name;
            EXPECT_EQ(dialog.m_ticks, ticks) << c.name << ": a tick of a dialog that is gone";
            const std::vector<std::string> order = {"dialog", "frame", "view"};
            EXPECT_EQ(g_destroyed, order) << c.name;
        }
        clock.DestroyWindow();
    }
}

// No tick of a window comes once its destruction has begun, also while its
// WM_DESTROY handler runs the messages.
TEST_F(WindowEndTest, NoTickOfAWindowComesOnceItsDestructionBegins)
{
    NamedWnd clock("clock");
    ASSERT_TRUE(clock.Create(nullptr, "clock", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 2));
    clock.SetTimer(1, 5, nullptr);
    NamedWnd ending("ending");
    ASSERT_TRUE(ending.Create(nullptr, "ending", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 3));
    ending.SetTimer(1, 1, nullptr);
    ASSERT_TRUE(WaitFor([&] { return ending.m_ticks > 0; }));
    int ticksWhileDestroyed = -1;
    ending.m_onDestroy = [&] {
        const int before = ending.m_ticks;
        EXPECT_TRUE(TicksPass(clock, 5));
        ticksWhileDestroyed = ending.m_ticks - before;
    };
    ending.DestroyWindow();
    EXPECT_EQ(ticksWhileDestroyed, 0);
    clock.DestroyWindow();
}

// The player ends the game (Esc at the frame, or the window manager's close)
// inside a modal loop that a tick of the game window's dialog runs (the load
// report's message box): the loops return, and the tick goes on with its
// dialog and its controls there; a modal loop it runs after that returns at
// once. The windows go once the message loop is back, the owned dialog
// first. Alone in a process: its message loop ends, and it says the game ends.
TEST_F(WindowEndTest, DISABLED_TheMainWindowClosedInsideAModalLoopGoesOnceTheLoopsAreBack)
{
    static Game* s_game = nullptr;
    static bool s_frameStood = false;
    static bool s_laterLoopReturned = false;
    Game game;
    s_game = &game;
    game.MakeDialog();
    game.made->SetTimer(1, 10, nullptr);
    game.made->m_runFirst = [](TickingDlg* dialog) {
        const bool* gone = dialog->m_gone;
        CDialog box(IDD_TICKING);
        RunModal(box, [](CDialog&) { s_game->frame.SendMessage(WM_CLOSE); });
        if (*gone)
            return false;
        s_frameStood = s_game->frame.m_hWnd != nullptr;
        // Nothing but a hang's limit ends this loop but the end.
        CDialog later(IDD_TICKING);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] { later.EndDialog(IDCANCEL); });
        limit.start(120000);
        later.DoModal();
        s_laterLoopReturned = limit.isActive();
        return true;
    };
    QTimer hang;
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    hang.start(120000);
    EXPECT_EQ(game.app.Run(), 0);
    ASSERT_FALSE(game.madeGone) << "the dialog was deleted while its tick ran a modal loop";
    EXPECT_TRUE(s_frameStood) << "the frame was destroyed inside the loop";
    EXPECT_EQ(game.made->m_read, "5");
    EXPECT_TRUE(s_laterLoopReturned) << "a modal loop after the end began ran on";
    // What AfxWinMain does once the loop is back.
    game.app.m_pMainWnd = nullptr;
    game.frame.DestroyWindow();
    EXPECT_TRUE(game.madeGone);
    const std::vector<std::string> order = {"dialog", "frame", "view"};
    EXPECT_EQ(g_destroyed, order);
}

TEST_F(WindowEndTest, TheMainWindowClosedInsideAModalLoopGoesOnceTheLoopsAreBack)
{
    const EndedChild child =
        RunTestInChild("WindowEndTest.DISABLED_TheMainWindowClosedInsideAModalLoopGoesOnceTheLoopsAreBack", {});
    EXPECT_TRUE(ChildPassed(child)) << child.output;
    size_t lines = 0;
    for (size_t at = child.output.find(": the game ends: "); at != std::string::npos;
         at = child.output.find(": the game ends: ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << child.output;
    // (The child is the program run again by its path in /proc: under another name.)
    EXPECT_NE(child.output.find(": the game ends: its window was closed\n"), std::string::npos) << child.output;
}

}  // namespace
