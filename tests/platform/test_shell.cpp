// ShellExecuteA's answers: above 32 when the desktop opened the target, 2
// when the target is not there, 31 when it is there but no program of the
// desktop opens it.
#include "platform/shell.h"
#include "platform/winapp.h"
#include "support/desktop_opener.h"
#include "support/scratch_dir.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace {

class ShellTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
    ScratchDir dir;
};

TEST_F(ShellTest, AnswersFromWhetherTheTargetIsThereAndWhetherAProgramOpensIt)
{
    const std::string page = dir.Write("help page.html", "<p>help</p>");
    const std::string missing = dir.File("gone.html");
    // Addresses as the game makes them: the path as it is, spaces and all.
    const std::string pageAddress = "file://" + page;
    const std::string missingAddress = "file://" + missing;
    const QUrl pageUrl = QUrl::fromLocalFile(QString::fromStdString(page));
    const QUrl webUrl("https://example.org/help");
    struct Case {
        const char* name;
        const char* file;
        const char* parameters;
        DesktopOpener::Answer desktop;
        uintptr_t answer;  // 0: any success (above 32)
        QUrl opened;       // empty: the desktop is not asked
    };
    const Case cases[] = {
        {"a page's file, opened", page.c_str(), nullptr, DesktopOpener::Opens, 0, pageUrl},
        {"its file:// address, opened", pageAddress.c_str(), nullptr, DesktopOpener::Opens, 0, pageUrl},
        {"a web address, opened", "https://example.org/help", nullptr, DesktopOpener::Opens, 0, webUrl},
        // The program the caller names is not looked for: the parameters are the target.
        {"a program and the page to show", "IEXPLORE", pageAddress.c_str(), DesktopOpener::Opens, 0, pageUrl},
        {"no program for the page's file", page.c_str(), nullptr, DesktopOpener::OpensNothing, 31, {}},
        {"no program for its address", "IEXPLORE", pageAddress.c_str(), DesktopOpener::OpensNothing, 31, {}},
        {"no program for a web address", "https://example.org/help", nullptr, DesktopOpener::OpensNothing, 31, {}},
        // A file that is not there is not handed to the desktop at all.
        {"a missing file", missing.c_str(), nullptr, DesktopOpener::Opens, 2, {}},
        {"a missing file's address", missingAddress.c_str(), nullptr, DesktopOpener::Opens, 2, {}},
        {"a missing file, no program either", missing.c_str(), nullptr, DesktopOpener::OpensNothing, 2, {}},
        {"nothing to open", "", nullptr, DesktopOpener::Opens, 2, {}},
        {"no target at all", nullptr, "", DesktopOpener::Opens, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopOpener desktop(c.desktop);
        const uintptr_t answer = ShellExecuteA(nullptr, "open", c.file, c.parameters, nullptr, SW_SHOW);
        if (c.answer == 0) {
            EXPECT_GT(answer, 32u);
        } else {
            EXPECT_EQ(answer, c.answer);
        }
        ASSERT_EQ(desktop.opened.size(), c.opened.isEmpty() ? 0u : 1u);
        if (!c.opened.isEmpty()) {
            EXPECT_EQ(desktop.opened[0], c.opened);
        }
    }
}

}  // namespace
