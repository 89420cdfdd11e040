// The exit command ends the game in order: the message loop is asked to stop
// (the window then closes with its GL context), and the game says why.
#include "support/child_output.h"
#include "ui/tool_ids.h"
#include "view/tank_view.h"

#include <gtest/gtest.h>

namespace {

TEST(ExitCommand, AsksTheLoopToStopAndSaysWhy)
{
    struct Case {
        int command;
        bool ends;
    };
    for (const Case c : {Case{ID_TOOL_EXIT, true}, Case{ID_TOOL_SHOOT, false}, Case{ID_TOOL_FEED, false}}) {
        SCOPED_TRACE(c.command);
        const EndedChild ended = RunInChild([&] {
            CTankView view;
            view.OnCommand(static_cast<WPARAM>(c.command), 0);
            MSG msg{};
            const bool quit = PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
            _exit(quit && msg.wParam == 0 ? 10 : 11);
        });
        ASSERT_TRUE(WIFEXITED(ended.status));
        EXPECT_EQ(WEXITSTATUS(ended.status), c.ends ? 10 : 11);
        EXPECT_EQ(ended.output, c.ends ? ExitLine("the exit command") : "");
    }
}

}  // namespace
