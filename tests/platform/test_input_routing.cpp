// Keys and mouse input reach the window the game meant: the window it showed
// last, a modal one shutting out those under it, keys after the messages the
// game posted (offscreen: the toolkit's side of the rules).
#include "input_routing.h"
#include "modal.h"
#include "native.h"
#include "platform/msgbox.h"
#include "platform/virtual_keys.h"
#include "platform/winapp.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> g_log;

class Tank : public CWnd {
public:
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN)
            g_log.push_back("tank:key" + std::to_string(msg->wParam));
        return FALSE;
    }
    void OnLButtonDown(UINT, CPoint) override { g_log.push_back("tank:click"); }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        g_log.push_back("tank:command" + std::to_string(LOWORD(wParam)));
        if (onCommand)
            onCommand();
        return TRUE;
    }
    std::function<void()> onCommand;
};

struct Box : QWidget {
    explicit Box(std::string name = "box") : QWidget(nullptr, Qt::Dialog), name(std::move(name)) { resize(50, 50); }
    void keyPressEvent(QKeyEvent* e) override
    {
        g_log.push_back(name + ":key" + std::to_string(e->key()));
        if (onKey)
            onKey();
    }
    void mousePressEvent(QMouseEvent*) override { g_log.push_back(name + ":click"); }
    std::string name;
    std::function<void()> onKey;
};

class InputRoutingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
    void SetUp() override
    {
        // What an earlier test left waiting (a key let go as its loop
        // ended) goes first.
        QCoreApplication::processEvents();
        g_log.clear();
        ASSERT_TRUE(tank.Create(nullptr, "tank", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 1));
        tank.ShowWindow(SW_SHOW);
    }

    void Key(QWindow* to, QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(to, &e);
    }
    void TypeToTank(int key)
    {
        Key(TankWindow(), QEvent::KeyPress, key);
        Key(TankWindow(), QEvent::KeyRelease, key);
    }
    void ClickTank()
    {
        const QPointF at(10, 10);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(TankWindow(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(TankWindow(), &release);
    }
    QWindow* TankWindow() { return tank.m_hWnd->window; }

    Tank tank;
    const std::string tankEsc = "tank:key" + std::to_string(VK_ESCAPE);
    const std::string boxEsc = "box:key" + std::to_string(Qt::Key_Escape);
};

TEST_F(InputRoutingTest, KeysGoToTheWindowShownLastWhereverTheyArriveUntilItIsHidden)
{
    Box box;
    TypeToTank(Qt::Key_Escape);
    EXPECT_EQ(g_log, std::vector<std::string>{tankEsc});

    g_log.clear();
    box.show();  // the display has not moved the keyboard: keys still come to the tank
    TypeToTank(Qt::Key_Escape);
    EXPECT_EQ(g_log, std::vector<std::string>{boxEsc});

    // A click on the tank gives it the keyboard; one on the box gives it back.
    g_log.clear();
    ClickTank();
    TypeToTank(Qt::Key_Escape);
    EXPECT_EQ(g_log, (std::vector<std::string>{"tank:click", tankEsc}));

    g_log.clear();
    box.hide();
    box.show();
    box.hide();  // gone before the display gave it the keyboard
    TypeToTank(Qt::Key_Escape);
    EXPECT_EQ(g_log, std::vector<std::string>{tankEsc});
}

TEST_F(InputRoutingTest, AModalWindowShutsTheWindowsUnderItOutOfMouseAndKeys)
{
    Box box;
    std::vector<std::string> inside;
    QWidget* modalInside = nullptr;
    QTimer::singleShot(0, [&] {
        modalInside = ActiveModalWidget();
        ClickTank();
        TypeToTank(Qt::Key_Escape);
        inside = g_log;
        box.hide();
    });
    RunModalLoop(
        [&] {
            box.show();
            WaitFor([&] { return !box.isVisible(); });
            return 0;
        },
        &box);
    EXPECT_EQ(modalInside, &box);
    EXPECT_EQ(inside, std::vector<std::string>{boxEsc}) << "the tank's click is dropped, its key is the box's";
    EXPECT_EQ(ActiveModalWidget(), nullptr);

    g_log.clear();
    ClickTank();
    EXPECT_EQ(g_log, std::vector<std::string>{"tank:click"}) << "the loop over, the tank is the player's again";
}

// A key that posts a command which shows a window, and Esc at once after it:
// the command is handled before the Esc, which the window takes; a click made
// after the Esc comes after it.
TEST_F(InputRoutingTest, KeysTypedWhileAPostedMessageWaitsComeAfterIt)
{
    Box box;
    tank.onCommand = [&] { box.show(); };
    tank.PostMessage(WM_COMMAND, 1000, 0);
    TypeToTank(Qt::Key_Escape);
    ClickTank();
    EXPECT_TRUE(g_log.empty()) << "nothing before the posted message";
    ASSERT_TRUE(WaitFor([&] { return g_log.size() >= 3; }));
    EXPECT_EQ(g_log, (std::vector<std::string>{"tank:command1000", boxEsc, "tank:click"}));
    tank.onCommand = nullptr;
}

// A key handed on to the window shown last opens a modal window there: the
// keys typed while that one is up are its own, not the tank's.
TEST_F(InputRoutingTest, KeysInAModalLoopAKeysHandlerRunsGoToItsWindow)
{
    Box box, inner("inner");
    bool opened = false;
    box.onKey = [&] {
        if (std::exchange(opened, true))
            return;
        RunModalLoop(
            [&] {
                inner.show();
                TypeToTank(Qt::Key_Escape);
                inner.hide();
                return 0;
            },
            &inner);
    };
    box.show();
    TypeToTank(Qt::Key_Return);
    EXPECT_EQ(g_log, (std::vector<std::string>{"box:key" + std::to_string(Qt::Key_Return),
                                               "inner:key" + std::to_string(Qt::Key_Escape)}));
}

// A modal loop ends as its window goes: what the player did after it, keys
// and clicks alike, is handled in its order once the loop has returned, by
// the loop that called it; not by the loop that is ending.
TEST_F(InputRoutingTest, InputMadeAsAModalWindowClosesIsHandledAfterItsLoopInItsOrder)
{
    Box box;
    box.onKey = [&] { box.hide(); };
    std::vector<std::string> inLoop;
    QTimer::singleShot(0, [&] {
        // One batch from the display: the Esc that closes the box, then a
        // click and a key at the tank.
        TypeToTank(Qt::Key_Escape);
        ClickTank();
        TypeToTank(Qt::Key_F4);
        inLoop = g_log;
    });
    RunModalLoop(
        [&] {
            RunWhileShown(&box, [&] { box.show(); });
            return 0;
        },
        &box);
    EXPECT_EQ(inLoop, std::vector<std::string>{boxEsc}) << "the loop that ended handled what came after its end";
    ASSERT_TRUE(WaitFor([&] { return g_log.size() >= 3; }));
    EXPECT_EQ(g_log, (std::vector<std::string>{boxEsc, "tank:click", "tank:key" + std::to_string(VK_F4)}));
}

// What waits for a loop's return waits though the toolkit's events run
// between its window's end and its return (the code that ran the loop may
// run them): the loop's return hands it on.
TEST_F(InputRoutingTest, InputMadeAsAModalWindowClosesWaitsForTheLoopsReturnThoughEventsRunBeforeIt)
{
    Box box;
    box.onKey = [&] { box.hide(); };
    std::vector<std::string> beforeReturn;
    QTimer::singleShot(0, [&] {
        // The click comes first after the Esc's press: nothing waits yet.
        Key(TankWindow(), QEvent::KeyPress, Qt::Key_Escape);
        ClickTank();
        TypeToTank(Qt::Key_F4);
        Key(TankWindow(), QEvent::KeyRelease, Qt::Key_Escape);
    });
    RunModalLoop(
        [&] {
            RunWhileShown(&box, [&] { box.show(); });
            QCoreApplication::processEvents();
            beforeReturn = g_log;
            return 0;
        },
        &box);
    EXPECT_EQ(beforeReturn, std::vector<std::string>{boxEsc}) << "handled before the loop returned";
    ASSERT_TRUE(WaitFor([&] { return g_log.size() >= 3; }));
    EXPECT_EQ(g_log, (std::vector<std::string>{boxEsc, "tank:click", "tank:key" + std::to_string(VK_F4)}));
}

// A toolkit dialog may make itself modal (a message box does); in the
// layer's modal loop it is modal for the layer only: a key the display gives
// the window beneath comes through the toolkit to the rules, which hand it to
// the dialog.
TEST_F(InputRoutingTest, AKeyToTheWindowBeneathAToolkitDialogReachesTheDialog)
{
    bool gaveUp = false;
    QTimer escape, giveUp;
    escape.setSingleShot(true);
    giveUp.setSingleShot(true);
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (ActiveModalWidget())
            QTest::keyClick(TankWindow(), Qt::Key_Escape);  // as the display delivers it
        else
            escape.start(10);
    });
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(ActiveModalWidget())) {
            gaveUp = true;
            box->done(QMessageBox::Ok);
        }
    });
    escape.start(10);
    giveUp.start(60000);  // a hang's limit: the key was dropped
    MessageBoxA(tank.m_hWnd, "text", "caption", MB_OK);
    EXPECT_FALSE(gaveUp) << "the Esc to the tank never reached the box";
}

// The key state is the keyboard's, whichever window took each key: a key let
// go over another window is up.
TEST_F(InputRoutingTest, AKeyReleasedWhileAnotherWindowHasTheKeyboardIsUp)
{
    Box box;
    Key(TankWindow(), QEvent::KeyPress, Qt::Key_Space);
    EXPECT_LT(GetKeyState(VK_SPACE), 0);
    box.show();
    Key(TankWindow(), QEvent::KeyPress, Qt::Key_Space, true);  // its repeat does nothing in the box
    Key(TankWindow(), QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(GetKeyState(VK_SPACE), 0);
    EXPECT_EQ(g_log, std::vector<std::string>{"tank:key" + std::to_string(VK_SPACE)});
}

}  // namespace
