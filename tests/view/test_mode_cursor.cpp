// The cursor of each tool, and when the game window changes it.
#include "platform/cursor.h"
#include "support/vertex_recorder.h"
#include "ui/tool_cursors.h"
#include "view/tank_view.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

namespace {

const std::string kSource = PV_TEST_DATA_DIR "/../../src";

// The constants `<prefix><NAME> = <value>` a header of src declares, by NAME.
std::map<std::string, UINT> NamedConstants(const std::string& header, const std::string& prefix)
{
    std::ifstream file(kSource + "/" + header);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::regex re("constexpr\\s+(?:int|unsigned)\\s+" + prefix + "(\\w+)\\s*=\\s*(\\d+)\\s*;");
    std::map<std::string, UINT> named;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        named[(*it)[1]] = static_cast<UINT>(std::stoul((*it)[2]));
    return named;
}

// Every command id the game window knows (tool_ids.h) and every tool cursor
// (tool_cursors.h), by name: ID_TOOL_TOUCH is "TOUCH", IDC_TOUCH_DOWN "TOUCH_DOWN".
struct Names {
    std::map<std::string, UINT> tools = NamedConstants("ui/tool_ids.h", "ID_TOOL_");
    std::map<std::string, UINT> cursors = NamedConstants("ui/tool_cursors.h", "IDC_");
};

// A tool shows the cursor of its name, IDC_<NAME>, and while the button is
// held IDC_<NAME>_DOWN (the same cursor when the tool has no other); a
// command without a cursor of its name (a dialog's, shoot, camera) shows
// none, so the window shows the arrow. Each cursor a tool shows is painted.
TEST(ModeCursor, EachToolShowsThePaintedCursorsOfItsName)
{
    RegisterToolCursors();
    const Names names;
    ASSERT_EQ(names.tools.at("TOUCH"), UINT(ID_TOOL_TOUCH)) << "tool_ids.h read";
    ASSERT_EQ(names.cursors.at("TOUCH_DOWN"), IDC_TOUCH_DOWN) << "tool_cursors.h read";
    int withCursor = 0;
    for (const auto& [name, mode] : names.tools) {
        const auto up = names.cursors.find(name);
        const auto down = names.cursors.find(name + "_DOWN");
        const UINT wantUp = up != names.cursors.end() ? up->second : 0;
        const UINT wantDown = down != names.cursors.end() ? down->second : wantUp;
        EXPECT_EQ(ModeCursorId(mode, FALSE), wantUp) << name;
        EXPECT_EQ(ModeCursorId(mode, TRUE), wantDown) << name;
        if (wantUp == 0)
            continue;
        ++withCursor;
        EXPECT_NE(LoadCursorResource(wantUp), nullptr) << name;
        EXPECT_NE(LoadCursorResource(wantDown), nullptr) << name << " held";
    }
    EXPECT_GT(withCursor, 0);
    for (const int arrow : {ID_TOOL_SHOOT, ID_TOOL_CAMERA, ID_TOOL_FISH_SETTINGS})
        EXPECT_EQ(ModeCursorId(arrow, FALSE) | ModeCursorId(arrow, TRUE), 0u) << arrow;
}

// A mode no command names shows no painted cursor: the tool the commands
// never choose has a pair of cursors of its own, and neither is painted, so
// the pointer hides. And every painted tool cursor is some tool's.
TEST(ModeCursor, ModesNoCommandNamesShowNoPaintedCursor)
{
    RegisterToolCursors();
    const Names names;
    std::map<UINT, std::string> named;  // mode -> tool name
    for (const auto& [name, mode] : names.tools)
        named[mode] = name;
    std::map<UINT, UINT> shownBy;  // a named tool's cursor -> its mode
    int unnamedWithCursor = 0;
    for (UINT mode = 0; mode <= 0xFFFF; ++mode) {
        for (const BOOL held : {FALSE, TRUE}) {
            const UINT id = ModeCursorId(static_cast<int>(mode), held);
            if (id == 0)
                continue;
            if (!named.count(mode)) {
                unnamedWithCursor += !held;
                EXPECT_EQ(LoadCursorResource(id), nullptr) << "mode " << mode << " cursor " << id;
                continue;
            }
            const auto [it, first] = shownBy.emplace(id, mode);
            EXPECT_TRUE(first || it->second == mode)
                << "cursor " << id << " shown by " << named[it->second] << " and " << named[mode];
        }
    }
    EXPECT_EQ(unnamedWithCursor, 1) << "the tool no command chooses";
    for (const auto& [name, id] : names.cursors) {
        if (LoadCursorResource(id)) {
            EXPECT_TRUE(shownBy.count(id)) << "IDC_" << name << " is painted but no tool shows it";
        }
    }
}

class ModeCursorView : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterToolCursors(); }
    void TearDown() override { SetCursor(nullptr); }
    VertexRecorder recorder;
    CTankView view;
};

TEST_F(ModeCursorView, ToolsWithoutACursorShowTheArrowAndAMissingPictureHidesIt)
{
    view.m_nMode = ID_TOOL_SHOOT;
    view.SetModeCursor(1);
    EXPECT_EQ(GetCursor(), LoadArrowCursor());
    view.m_nMode = 1039;
    view.SetModeCursor(1);
    EXPECT_EQ(GetCursor(), nullptr);
    view.m_nMode = ID_TOOL_RIPPLE;
    view.SetModeCursor(1);
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_RIPPLE));
}

TEST_F(ModeCursorView, TheButtonHandlersFollowThePress)
{
    // Grow releases the press on button up; touch keeps it until picking.
    view.m_nMode = ID_TOOL_GROW;
    view.OnMouseMove(0, CPoint(10, 10));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_GROW));
    view.OnLButtonDown(MK_LBUTTON, CPoint(10, 10));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_GROW_DOWN));
    view.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_GROW));

    view.m_nMode = ID_TOOL_TOUCH;
    view.OnLButtonDown(MK_LBUTTON, CPoint(10, 10));
    view.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_TOUCH_DOWN));
    view.m_bLButtonDown = 0;  // as picking does
    view.OnLButtonDblClk(0, CPoint(10, 10));
    EXPECT_EQ(GetCursor(), LoadCursorResource(IDC_TOUCH));
}

}  // namespace
