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
#include <memory>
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

// A window (or a dialog of the ticking template) that counts its ticks and
// tells its WM_DESTROY, then runs what it is given there.
template <class Window>
class Named : public Window {
public:
    template <class... WindowArgs>
    explicit Named(std::string name, WindowArgs... args) : Window(args...), m_name(std::move(name))
    {
    }
    void OnTimer(UINT_PTR) override { ++m_ticks; }
    void OnDestroy() override
    {
        g_destroyed.push_back(m_name);
        if (m_onDestroy)
            m_onDestroy();
        Window::OnDestroy();
    }
    std::string m_name;
    int m_ticks = 0;
    std::function<void()> m_onDestroy;
};
using NamedWnd = Named<CWnd>;
using NamedDlg = Named<CDialog>;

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

// How many lines of a child's output say the game ends.
size_t EndLines(const std::string& output)
{
    size_t lines = 0;
    for (size_t at = output.find(": the game ends: "); at != std::string::npos;
         at = output.find(": the game ends: ", at + 1))
        ++lines;
    return lines;
}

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

// A timer a window sets in its own WM_DESTROY handler never fires: not
// while the handler runs the messages, and not once the window is gone, when
// a window made next may take the place of its handle.
TEST_F(WindowEndTest, ATimerSetAsTheWindowIsDestroyedNeverFires)
{
    NamedWnd clock("clock");
    ASSERT_TRUE(clock.Create(nullptr, "clock", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 2));
    clock.SetTimer(1, 5, nullptr);
    for (const bool runMessages : {true, false}) {
        SCOPED_TRACE(runMessages ? "the handler runs the messages" : "a window made next");
        NamedWnd ending("ending");
        ASSERT_TRUE(ending.Create(nullptr, "ending", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 3));
        ending.m_onDestroy = [&] {
            EXPECT_NE(ending.SetTimer(7, 1, nullptr), 0u);
            if (runMessages) {
                EXPECT_TRUE(TicksPass(clock, 5));
            }
        };
        ending.DestroyWindow();
        ending.m_onDestroy = nullptr;
        // The same object's next window, as a dialog closed and opened again.
        ASSERT_TRUE(ending.Create(nullptr, "ending", WS_OVERLAPPED, CRect(0, 0, 50, 50), nullptr, 3));
        ASSERT_TRUE(TicksPass(clock, 5));
        EXPECT_EQ(ending.m_ticks, 0);
        ending.DestroyWindow();
    }
    clock.DestroyWindow();
}

// A relative's WM_DESTROY handler destroys the one that was to go next (a
// child window, or a dialog the window owns): that one goes once, with the
// others, and is passed over where it stood.
TEST_F(WindowEndTest, ARelativeDestroyedByAnotherOnesHandlerGoesOnce)
{
    for (const bool children : {true, false}) {
        SCOPED_TRACE(children ? "child windows" : "owned dialogs");
        g_destroyed.clear();
        NamedWnd owner("owner");
        ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 1));
        std::vector<std::unique_ptr<CWnd>> kept;
        const auto make = [&](const std::string& name) -> std::function<void()>& {
            if (children) {
                auto* child = new NamedWnd(name);
                kept.emplace_back(child);
                EXPECT_TRUE(child->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &owner,
                                          static_cast<UINT>(kept.size())));
                return child->m_onDestroy;
            }
            auto* dialog = new NamedDlg(name, IDD_TICKING, &owner);
            kept.emplace_back(dialog);
            EXPECT_TRUE(dialog->Create(IDD_TICKING, &owner));
            return dialog->m_onDestroy;
        };
        std::function<void()>& first = make("first");
        make("second");
        make("third");
        first = [&] { kept[1]->DestroyWindow(); };
        owner.DestroyWindow();
        const std::vector<std::string> relatives = {"first", "second", "third"};
        std::vector<std::string> order = relatives;
        // A window's children go after its WM_DESTROY, the windows it owns before.
        order.insert(children ? order.begin() : order.end(), "owner");
        EXPECT_EQ(g_destroyed, order);
        for (const auto& relative : kept)
            EXPECT_EQ(relative->m_hWnd, nullptr);
    }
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
    EXPECT_EQ(EndLines(child.output), 1u) << child.output;
    // (The child is the program run again by its path in /proc: under another name.)
    EXPECT_NE(child.output.find(": the game ends: its window was closed\n"), std::string::npos) << child.output;
}

// An application whose main window is destroyed, not closed, by a handler
// once the message loop runs.
class DestroyedFrameApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        auto* frame = new CFrameWnd;
        m_pMainWnd = frame;
        if (!frame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 1))
            return FALSE;
        QTimer::singleShot(0, [frame] { frame->DestroyWindow(); });
        // Nothing but a hang's limit ends the loop but the window's end.
        QTimer::singleShot(120000, [] { QCoreApplication::exit(2); });
        return TRUE;
    }
};

// Alone in a process: the program's whole run, toolkit and all.
TEST(ProgramEnd, DISABLED_TheMainWindowDestroyedEndsTheProgram)
{
    DestroyedFrameApp app;
    char name[] = "parvolune";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
}

// The main window destroyed by the game's code ends the message loop, as
// its close does; with no reason given, the end says the loop ended, once.
TEST(ProgramEnd, TheMainWindowDestroyedEndsTheProgram)
{
    const EndedChild child = RunTestInChild("ProgramEnd.DISABLED_TheMainWindowDestroyedEndsTheProgram", {});
    EXPECT_TRUE(ChildPassed(child)) << child.output;
    EXPECT_EQ(EndLines(child.output), 1u) << child.output;
    EXPECT_NE(child.output.find(": the game ends: its message loop ended\n"), std::string::npos) << child.output;
}

}  // namespace
