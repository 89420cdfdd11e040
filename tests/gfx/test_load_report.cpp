// The one message about the files the player's lists could not use at the
// start: it waits for every list, names each file once with its reason, and
// its words agree with the number of files.
#include "gfx/load_report.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LoadReportTest : ::testing::Test {
    void SetUp() override { load_report::Take(); }
    void TearDown() override { load_report::Take(); }
};

TEST_F(LoadReportTest, TheWordsAgreeWithTheNumberOfFiles)
{
    const struct {
        int files;
        const char* first;
        const char* last;
    } cases[] = {
        {1, "This file of your lists cannot be used now:\n",
         "\n\nIt stays in its list and is tried again at the next start."},
        {2, "These 2 files of your lists cannot be used now:\n",
         "\n\nThey stay in the lists and are tried again at the next start."},
        {13, "These 13 files of your lists cannot be used now:\n",
         "\n\n... and 1 more.\n\nThey stay in the lists and are tried again at the next start."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        load_report::Begin("Pictures");
        for (int i = 0; i < c.files; ++i)
            load_report::Note("/p/" + std::to_string(i) + ".jpg", "Reason " + std::to_string(i) + ".");
        load_report::End("Pictures");
        const std::string text = load_report::Take();
        EXPECT_TRUE(text.starts_with(c.first)) << text;
        EXPECT_TRUE(text.ends_with(c.last)) << text;
    }
}

// Every file named keeps its reason on the line below it, a file told twice
// is named once, and a line of its own comes first.
TEST_F(LoadReportTest, EachFileIsNamedOnceWithItsReason)
{
    load_report::Begin("Pictures");
    load_report::Begin("Music");
    load_report::Note("/p/caf\xC3\xA9.jpg", "It does not exist.");
    load_report::NoteLine("The maximum number of background is: 10");
    load_report::End("Pictures");
    EXPECT_TRUE(load_report::Gathering());
    EXPECT_EQ(load_report::Take(), "") << "the music is still loading";
    load_report::Note("/m/a.ogg", "It is not a music file.");
    load_report::Note("/p/caf\xC3\xA9.jpg", "Told again.");
    load_report::End("Music");
    EXPECT_FALSE(load_report::Gathering());
    EXPECT_EQ(load_report::Take(),
              "The maximum number of background is: 10\n"
              "\nThese 2 files of your lists cannot be used now:\n"
              "\n/p/caf\xC3\xA9.jpg\n    It does not exist."
              "\n/m/a.ogg\n    It is not a music file."
              "\n\nThey stay in the lists and are tried again at the next start.");
    EXPECT_EQ(load_report::Take(), "") << "taken once";
}

}  // namespace
