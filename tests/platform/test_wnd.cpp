// Windows, message routing, timers and modal loops of the layer (offscreen).
#include "input_routing.h"
#include "modal.h"
#include "platform/msgbox.h"
#include "platform/virtual_keys.h"
#include "native.h"
#include "platform/winapp.h"
#include "support/wait_for.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;

class LoggingWnd : public CWnd {
public:
    explicit LoggingWnd(std::string name) : m_name(std::move(name)) {}
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_log.push_back(m_name + ":pre");
        return msg->message == WM_KEYDOWN && msg->wParam == m_swallowKey;
    }
    void OnKeyDown(UINT key, UINT, UINT) override
    {
        g_log.push_back(m_name + ":key" + std::to_string(key) + (GetKeyState(VK_SPACE) < 0 ? "+space" : ""));
    }
    void OnTimer(UINT_PTR id) override
    {
        ++m_ticks;
        if (m_onTick)
            m_onTick(id);
    }
    std::string m_name;
    UINT m_swallowKey = 0;
    int m_ticks = 0;
    std::function<void(UINT_PTR)> m_onTick;
};

class WndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
    void SetUp() override { g_log.clear(); }
    void TearDown() override { SetMessageBoxHook(nullptr); }

    // A top-level window with one child filling it.
    void MakeParentAndChild()
    {
        ASSERT_TRUE(parent.Create(nullptr, "parent", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 1));
        ASSERT_TRUE(
            child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &parent, AFX_IDW_PANE_FIRST));
    }

    void SendKey(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(parent.m_hWnd->window, &e);
    }

    LoggingWnd parent{"parent"};
    LoggingWnd child{"child"};
};

TEST_F(WndTest, KeysPassPreTranslateOfChildThenParentBeforeDispatch)
{
    MakeParentAndChild();
    child.SetFocus();
    SendKey(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:pre", "parent:pre", "child:key37"}));

    // A parent that takes the message keeps it from the child.
    g_log.clear();
    parent.m_swallowKey = VK_ESCAPE;
    SendKey(QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(g_log, (std::vector<std::string>{"child:pre", "parent:pre"}));
}

TEST_F(WndTest, KeyStateFollowsMessagesAndIgnoresAutoRepeatReleases)
{
    MakeParentAndChild();
    child.SetFocus();
    SendKey(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_LT(GetKeyState(VK_SPACE), 0);
    // X11 auto-repeat: a release and a press for every repeat while held.
    SendKey(QEvent::KeyRelease, Qt::Key_Space, true);
    SendKey(QEvent::KeyPress, Qt::Key_Space, true);
    SendKey(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(g_log.back(), "child:key39+space");
    SendKey(QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(GetKeyState(VK_SPACE), 0);
    SendKey(QEvent::KeyRelease, Qt::Key_Right);
}

TEST_F(WndTest, ChildFillsParentAndFollowsItsSize)
{
    MakeParentAndChild();
    RECT r;
    child.GetClientRect(&r);
    EXPECT_EQ(r.right, 200);
    EXPECT_EQ(r.bottom, 100);
}

TEST_F(WndTest, AWindowIsExposedOnlyWhileItAndEveryWindowAboveItIsOnScreen)
{
    EXPECT_FALSE(child.IsWindowExposed());  // no window yet
    MakeParentAndChild();
    // The child is shown, its top-level window not yet.
    AfxPumpMessages(20);
    EXPECT_FALSE(parent.IsWindowExposed());
    EXPECT_FALSE(child.IsWindowExposed());

    parent.ShowWindow(SW_SHOW);
    ASSERT_TRUE(WaitFor([&] { return child.IsWindowExposed() == TRUE; }));
    EXPECT_TRUE(parent.IsWindowExposed());

    // The window system takes the top-level window away; the toolkit tells
    // only that window, not its child.
    struct Case {
        const char* name;
        std::function<void()> hide;
        std::function<void()> show;
    };
    QWindow* top = parent.m_hWnd->window;
    const Case cases[] = {
        {"minimised", [&] { top->showMinimized(); }, [&] { top->showNormal(); }},
        {"hidden", [&] { parent.ShowWindow(SW_HIDE); }, [&] { parent.ShowWindow(SW_SHOW); }},
    };
    for (const Case& c : cases) {
        c.hide();
        ASSERT_TRUE(WaitFor([&] { return parent.IsWindowExposed() == FALSE; })) << c.name;
        AfxPumpMessages(20);
        EXPECT_FALSE(child.IsWindowExposed()) << c.name;
        c.show();
        EXPECT_TRUE(WaitFor([&] { return child.IsWindowExposed() == TRUE; })) << c.name;
    }

    // A hidden child leaves its parent on screen.
    child.ShowWindow(SW_HIDE);
    ASSERT_TRUE(WaitFor([&] { return child.IsWindowExposed() == FALSE; }));
    EXPECT_TRUE(parent.IsWindowExposed());
}

TEST_F(WndTest, TimerTicksAndKillTimerStopsThem)
{
    MakeParentAndChild();
    child.SetTimer(1, 10, nullptr);
    // Ticks come at the machine's pace; only a stopped timer never brings five.
    QElapsedTimer limit;
    limit.start();
    while (child.m_ticks < 5 && limit.elapsed() < 30000)
        AfxPumpMessages(20);
    EXPECT_GE(child.m_ticks, 5);
    child.KillTimer(1);
    const int ticks = child.m_ticks;
    AfxPumpMessages(100);
    EXPECT_EQ(child.m_ticks, ticks);
}

TEST_F(WndTest, TimerKeepsTickingInsideAMessageBoxOpenedFromItsOwnTick)
{
    MakeParentAndChild();
    int ticksInsideBox = -1;
    child.m_onTick = [&](UINT_PTR) {
        if (ticksInsideBox != -1 || child.m_ticks != 1)
            return;
        const int before = child.m_ticks;
        // The box closes once the timer has ticked eight times under it, or
        // at a limit only a stopped timer reaches.
        QTimer closer;
        QElapsedTimer limit;
        limit.start();
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (child.m_ticks - before < 8 && limit.elapsed() < 30000)
                return;
            if (QWidget* modal = ActiveModalWidget())
                modal->close();
        });
        closer.start(10);
        MessageBoxA(child.m_hWnd, "Game Over", "test", MB_OK);
        ticksInsideBox = child.m_ticks - before;
    };
    child.SetTimer(1, 40, nullptr);
    QElapsedTimer limit;
    limit.start();
    while (ticksInsideBox == -1 && limit.elapsed() < 60000)
        AfxPumpMessages(20);
    child.KillTimer(1);
    // The tick's own handler is on the stack while the box is open.
    EXPECT_GE(ticksInsideBox, 8);
}

// A tick that falls due while a handler runs longer than the period comes at
// once after it, and only one: the one after it keeps the period. The game's
// frames thus follow a slow frame at once. The handler removes the pending
// timer messages as the game's tick does; the due tick is not among them.
// The order against two timers started as the slow handler ends tells it,
// however late the machine runs them: one due at once, which the due tick
// comes before, and one due half a period later, which comes before the next
// tick, though two periods passed while the handler ran.
TEST_F(WndTest, ATickDueDuringASlowHandlerComesAtOnceAndOnlyOnce)
{
    MakeParentAndChild();
    constexpr int kPeriodMs = 100;
    std::vector<std::string> order;
    QTimer atOnce, halfAPeriod;
    for (QTimer* t : {&atOnce, &halfAPeriod}) {
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
    }
    QObject::connect(&atOnce, &QTimer::timeout, [&] { order.push_back("at once"); });
    QObject::connect(&halfAPeriod, &QTimer::timeout, [&] { order.push_back("half a period"); });
    bool queued = true;
    child.m_onTick = [&](UINT_PTR) {
        order.push_back("tick");
        if (order.size() != 1)
            return;
        // Not less than two and a half periods, however busy the machine.
        QElapsedTimer slow;
        slow.start();
        while (slow.elapsed() <= kPeriodMs * 5 / 2)
            QThread::msleep(5);
        MSG msg;
        queued = PeekMessage(&msg, child.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE);
        atOnce.start(0);
        halfAPeriod.start(kPeriodMs / 2);
    };
    child.SetTimer(1, kPeriodMs, nullptr);
    const bool reached = WaitFor([&] { return order.size() >= 5; });
    child.KillTimer(1);
    ASSERT_TRUE(reached) << order.size() << " ticks and timers came";
    EXPECT_FALSE(queued);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 5),
              (std::vector<std::string>{"tick", "tick", "at once", "half a period", "tick"}));
}

TEST_F(WndTest, PeekMessageRemovesPostedMessages)
{
    MakeParentAndChild();
    MSG msg;
    child.PostMessage(WM_TIMER, 7, 0);
    EXPECT_TRUE(PeekMessage(&msg, child.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_FALSE(PeekMessage(&msg, child.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE));
    const int ticks = child.m_ticks;
    AfxPumpMessages(30);
    EXPECT_EQ(child.m_ticks, ticks);  // the removed message is not delivered
}

TEST_F(WndTest, DestroyingAParentDestroysItsChildrenAndTheirTimers)
{
    MakeParentAndChild();
    child.SetTimer(1, 5, nullptr);
    parent.DestroyWindow();
    EXPECT_EQ(child.m_hWnd, nullptr);
    const int ticks = child.m_ticks;
    AfxPumpMessages(50);
    EXPECT_EQ(child.m_ticks, ticks);
}

TEST_F(WndTest, MessageBoxHookAnswersInPlaceOfTheDialog)
{
    std::string seen;
    SetMessageBoxHook([&](const char* text, const char* caption, UINT) {
        seen = std::string(caption) + "|" + text;
        return IDCANCEL;
    });
    EXPECT_EQ(MessageBoxA(nullptr, "Error Find TempPath.", "ERROR", MB_OK), IDCANCEL);
    EXPECT_EQ(seen, "ERROR|Error Find TempPath.");
}

}  // namespace

TEST(Toolkit, KeepsEveryArgumentOfTheProgram)
{
    if (QCoreApplication::instance())
        GTEST_SKIP() << "the toolkit of this process is already up";
    static char a0[] = "parvolune", a1[] = "--frames", a2[] = "10";
    static char* argv[] = {a0, a1, a2, nullptr};
    ASSERT_TRUE(AfxInitToolkit(3, argv));
    const QStringList arguments = QCoreApplication::arguments();
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments.at(2).toStdString(), "10");
}
