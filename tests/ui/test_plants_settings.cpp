// The Plants settings dialog driven through its widgets: what differs from
// the Fish grid (a slot for each plant kind, a kind on or off, no total),
// every kind reaching the tank and the file while the dialog is open, kinds
// the game does not draw yet kept and marked, and command 1053 opening it.
#include "platform/crt.h"
#include "dialog_window.h"
#include "scenery/plant_kinds.h"
#include "settings/settings.h"
#include "support/wait_for.h"
#include "ui/count_grid_picture.h"
#include "ui/dialog_commands.h"
#include "ui/plants_grid_picture.h"
#include "ui/plants_settings_dlg.h"
#include "ui/tool_ids.h"
#include "ui_fixture.h"

#include <QTest>
#include <string>

namespace {

std::string PlantsSection(const int counts[PLANT_KIND_COUNT])
{
    std::string text = "[Plants Number]\r\n";
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        text += "Plants" + std::to_string(k) + "=" + std::to_string(counts[k]) + "\r\n";
    return text;
}

// The grid's cells: rows of COUNT_GRID_COLUMNS cells of 100 x 90 from (2, 32),
// slot k in row k / COUNT_GRID_COLUMNS.
QPoint CellTopLeft(int k) { return QPoint(2 + k % COUNT_GRID_COLUMNS * 100, 32 + k / COUNT_GRID_COLUMNS * 90); }
QPoint CellCentre(int k) { return CellTopLeft(k) + QPoint(50, 45); }

constexpr int kLastKind = PLANT_KIND_COUNT - 1;

class PlantsSettingsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        g_Settings = TANKSETTINGS{};
    }
    void TearDown() override
    {
        if (dlg.m_hWnd)
            dlg.DestroyWindow();
        UiTest::TearDown();
    }
    void Open()
    {
        ASSERT_TRUE(dlg.Create(CPlantsSettingsDlg::IDD));
        dlg.ShowWindow(SW_SHOW);
        AfxPumpMessages(30);
    }
    QWidget* Grid() { return dlg.m_hWnd->client; }
    void Click(int k) { QTest::mouseClick(Grid(), Qt::LeftButton, {}, CellCentre(k)); }
    void Key(Qt::Key key) { QTest::keyClick(KeyTarget(dlg), key); }

    CPlantsSettingsDlg dlg;
};

TEST_F(PlantsSettingsTest, AddPutsAKindInOnceAndDeleteTakesItOut)
{
    int counts[PLANT_KIND_COUNT] = {};
    counts[4] = 1;
    counts[9] = 3;  // more than the dialog would give, from the file
    WriteIni(PlantsSection(counts));
    Open();
    EXPECT_EQ(dlg.m_nCount[9], 1) << "as the tank holds it: there";
    struct Step {
        int kind;
        Qt::Key key;
        int count;
    };
    const Step steps[] = {
        {2, Qt::Key_A, 1}, {2, Qt::Key_A, 1},  // never above 1
        {4, Qt::Key_A, 1},                     // already there
        {9, Qt::Key_A, 1},                     // already there
        {9, Qt::Key_D, 0}, {9, Qt::Key_D, 0}, {kLastKind, Qt::Key_A, 1},
    };
    for (const Step& s : steps) {
        Click(s.kind);
        ASSERT_EQ(dlg.m_nSel, s.kind);
        Key(s.key);
        EXPECT_EQ(dlg.m_nCount[s.kind], s.count) << "kind " << s.kind;
    }
    // No total to respect: every kind may be in.
    for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
        Click(k);
        Key(Qt::Key_A);
    }
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        EXPECT_GE(dlg.m_nCount[k], 1) << k;
    EXPECT_EQ(dlg.m_nTotal, 0);
}

// The cells after the last kind hold nothing to select, and the arrows stop
// at the kinds: Left and Right step through them in order, Up and Down by a
// row, and an arrow that would leave them keeps the selection.
TEST_F(PlantsSettingsTest, OnlyTheKindsCellsSelectAndTheArrowsStopAtThem)
{
    static_assert(PLANT_KIND_COUNT < COUNT_GRID_SLOTS, "the grid has cells without a kind");
    Open();
    for (int cell = 0; cell < COUNT_GRID_SLOTS; ++cell) {
        dlg.m_nSel = cell == 3 ? 4 : 3;
        Click(cell);
        EXPECT_EQ(dlg.m_nSel, cell < PLANT_KIND_COUNT ? cell : -1) << "cell " << cell;
    }
    struct Arrow {
        Qt::Key key;
        int step;
    };
    const Arrow arrows[] = {
        {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -COUNT_GRID_COLUMNS}, {Qt::Key_Down, COUNT_GRID_COLUMNS}};
    for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
        for (const Arrow& a : arrows) {
            const int to = k + a.step;
            dlg.m_nSel = k;
            Key(a.key);
            EXPECT_EQ(dlg.m_nSel, to >= 0 && to < PLANT_KIND_COUNT ? to : k) << "from " << k << " key " << a.key;
        }
    }
}

TEST_F(PlantsSettingsTest, RandomGivesEachKindZeroOrOne)
{
    Open();
    dlg.m_nSel = 6;
    crt::srand(5);
    int expected[PLANT_KIND_COUNT];
    for (int& n : expected)
        n = crt::rand() % 2;
    crt::srand(5);
    Key(Qt::Key_R);
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        EXPECT_EQ(dlg.m_nCount[k], expected[k]) << k;
    EXPECT_EQ(dlg.m_nSel, -1);
    Key(Qt::Key_C);
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        EXPECT_EQ(dlg.m_nCount[k], 0) << k;
}

// Every kind switched on or off in the open dialog reaches the tank's table,
// flagged as changed, and the file, while the dialog stays open (its timer
// hands them on; closing it would too, so the test waits before it closes).
TEST_F(PlantsSettingsTest, EveryKindSwitchedInTheOpenDialogReachesTheTankAndTheFile)
{
    int start[PLANT_KIND_COUNT];
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        start[k] = g_Settings.g_nPlantCount[k] = k % 2;
    WriteIni(PlantsSection(start));
    CPlantsSettingsDlg modal;
    std::string problems;
    RunModal<CPlantsSettingsDlg>(modal, [&](CPlantsSettingsDlg& d) {
        for (int round = 0; round < 2; ++round) {
            for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
                QTest::mouseClick(d.m_hWnd->client, Qt::LeftButton, {}, CellCentre(k));
                QTest::keyClick(KeyTarget(d), d.m_nCount[k] ? Qt::Key_D : Qt::Key_A);
            }
            std::fill(std::begin(g_Settings.g_bPlantCountChanged), std::end(g_Settings.g_bPlantCountChanged), 0);
            // The kinds that have not arrived yet.
            const auto missing = [&] {
                std::string kinds;
                for (int k = 0; k < PLANT_KIND_COUNT; ++k) {
                    const int wanted = (k + 1 + round) % 2;
                    if (g_Settings.g_nPlantCount[k] != wanted || g_Settings.g_bPlantCountChanged[k] != 1 ||
                        IniText("Plants Number", ("Plants" + std::to_string(k)).c_str()) != std::to_string(wanted))
                        kinds += " " + std::to_string(k);
                }
                return kinds;
            };
            if (!WaitFor([&] { return missing().empty(); }))
                problems += " round " + std::to_string(round) + ", kinds" + missing();
        }
        d.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(problems, "");
}

// Kinds whose plant is not drawn yet keep what the file says and show as
// not in the game; a kind the table draws shows as water.
TEST_F(PlantsSettingsTest, KindsTheGameDoesNotDrawAreKeptAndMarked)
{
    // Kind 5 drawn by a class of the tests' own.
    ASSERT_TRUE(RegisterPlantKind({.kind = 5, .draw = [](SceneryContext&) {}}));
    EXPECT_TRUE(PlantKindDraws(5));
    EXPECT_FALSE(PlantKindDraws(6));

    int counts[PLANT_KIND_COUNT] = {};
    counts[6] = 1;
    WriteIni(PlantsSection(counts));
    Open();
    dlg.SaveCounts();
    EXPECT_EQ(IniText("Plants Number", "Plants6"), "1");
    EXPECT_EQ(g_Settings.g_nPlantCount[6], 1);

    AfxPumpMessages(20);
    const QImage grid = Grid()->grab().toImage();
    const QColor drawn = grid.pixelColor(CellCentre(5) + QPoint(0, 20));
    const QColor missing = grid.pixelColor(CellCentre(6) + QPoint(30, -20));
    EXPECT_GT(drawn.blue(), drawn.red() + 40) << "water";
    EXPECT_EQ(missing.red(), missing.green());
    EXPECT_EQ(missing.green(), missing.blue());
    // The "not in the game yet" text, light on the grey cell.
    const QPoint cell = CellTopLeft(6);
    int light = 0;
    for (int y = cell.y() + 58; y < cell.y() + 88; ++y)
        for (int x = cell.x() + 10; x < cell.x() + 90; ++x)
            light += qGray(grid.pixel(x, y)) > 170;
    EXPECT_GT(light, 30);
}

TEST_F(PlantsSettingsTest, CommandOpensTheDialogModally)
{
    std::string opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (HWND top = ActiveModalDialog()) {
            opened = top->text;
            top->wnd->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    });
    closer.start(50);
    EXPECT_TRUE(RunDialogCommand(ID_TOOL_PLANTS_SETTINGS));
    EXPECT_EQ(opened, "3D Parvolune - Plants Settings");
}

}  // namespace
