// The one place the game finds its temporary folder.
#include "gfx/temp_folder.h"
#include "platform/msgbox.h"
#include "platform/places_fixture.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Clears the message-box hook before the base teardown, so a hook that captures a test's local
// vector never outlives that test.
class TempFolder : public PlacesFixture {
protected:
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        PlacesFixture::TearDown();
    }
};

TEST_F(TempFolder, IsThePrivateFolderAndAFailureIsReportedOnce)
{
    struct Box {
        std::string text, caption;
        UINT type;
    };
    std::vector<Box> boxes;
    // Records each box instead of showing it, and answers IDOK.
    SetMessageBoxHook([&](const char* text, const char* caption, UINT type) {
        boxes.push_back({text, caption, type});
        return IDOK;
    });
    const std::string folder = GetTempFolder();
    // rfind at position 0 is a prefix check: with pid 4321 the folder must start with root +
    // "/run/parvolune-4321-".
    EXPECT_EQ(folder.rfind(root + "/run/parvolune-" + std::to_string(getpid()) + "-", 0), 0u) << folder;
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(boxes.empty());

    // Reported once per process: in a child of its own.
    unsetenv("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR unset and TMPDIR set to Blocked(), the lookup is expected to fail.
    SetEnv("TMPDIR", Blocked());
    const int result = InChild([&] {
        // Both calls must fail, yet the check below allows only one box, so the second failure
        // must stay silent.
        const bool empty = GetTempFolder().empty() && GetTempFolder().empty();
        const bool box = boxes.size() == 1 && boxes[0].text == "Error Find TempPath." && boxes[0].caption == "ERROR" &&
                         boxes[0].type == MB_OK;
        return empty && box ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
