// The list views of the Background and Music dialogs: the playlist's row
// colours (the playing row grey), what the parent hears, the rows' texts and
// selection.
#include "ui/controls/playlist_ctrl.h"
#include "ui_fixture.h"

#include <QTableWidget>
#include <QTest>
#include <vector>

namespace {

// Control ids of the test's own dialog template: IDC_PLAYLIST holds the CPlaylistCtrl under test,
// IDC_PLAIN an ordinary CListCtrl set up the same way to compare against.
constexpr UINT IDD_LISTS = 9661;
constexpr int IDC_PLAYLIST = 1016;
constexpr int IDC_PLAIN = 1015;

// Report view with single selection. RowsKeepTheirTextsAndSelection relies on LVS_SINGLESEL when
// it selects a second row.
constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS;
// clang-format off
const DialogTemplate kLists = {IDD_LISTS, "Lists", 249, 210, WS_POPUP | WS_CAPTION | DS_SETFONT, "System", 8,
                               {
                                   {IDC_PLAYLIST, "SysListView32", "List1", kList, 7, 8, 235, 92},
                                   {IDC_PLAIN, "SysListView32", "List2", kList, 7, 110, 235, 92},
                               }};
// clang-format on
const DialogTemplateRegistration kRegister(kLists);

// kRow differs from kListBk in its red channel (196 against 207), so a sampled pixel tells a row
// the playlist painted from the list's own background. kPlaying is the grey of the row whose index
// is g_nCurMusicItem.
const QColor kRow(196, 184, 130);
const QColor kPlaying(200, 200, 200);
const COLORREF kListBk = RGB(207, 184, 130);

// Hosts both lists and records what reaches the parent, so tests can tell what the playlist
// handles itself from what it passes up.
class ListsDlg : public CDialog {
public:
    enum { IDD = IDD_LISTS };
    ListsDlg() : CDialog(IDD) {}
    // Binds the members to the template's controls. OnInitDialog styles them through these
    // members, so the binding must come first.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_PLAYLIST, m_playlist);
        DDX_Control(dx, IDC_PLAIN, m_plain);
    }
    // Both lists get identical colours and styles, so any difference the tests see comes from
    // CPlaylistCtrl alone.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // As the Music and Background dialogs set their lists up.
        for (CListCtrl* list : {static_cast<CListCtrl*>(&m_playlist), &m_plain}) {
            list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
            list->SetBkColor(kListBk);
            list->SetTextBkColor(kListBk);
            list->SetTextColor(RGB(0, 0, 255));
        }
        m_playlist.InsertColumn(0, "Music List", LVCFMT_CENTER, 467);
        m_plain.InsertColumn(0, "Backgrounds Directory", LVCFMT_CENTER, 320);
        m_plain.InsertColumn(1, "State", LVCFMT_CENTER, 50);
        return TRUE;
    }
    // Every notification is logged as (control id, code) before anything else, including the
    // custom draws it answers. With colourPlainRows set, it asks for per-item drawing at
    // CDDS_PREPAINT and paints each row's text background green at CDDS_ITEMPREPAINT. Returning
    // FALSE otherwise leaves default drawing.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        heard.push_back({static_cast<int>(wParam), header->code});
        if (header->code == NM_CLICK)
            clickedRows.push_back(reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem);
        if (header->code == NM_CUSTOMDRAW && colourPlainRows) {
            auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
            if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
                *result = CDRF_NOTIFYITEMDRAW;
            else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
                draw->clrTextBk = RGB(0, 200, 0);
            return TRUE;
        }
        return FALSE;
    }
    // Equality is defaulted so vectors of Heard can be compared, and std::count can look for one.
    struct Heard {
        int id;
        UINT code;
        bool operator==(const Heard&) const = default;
    };
    CPlaylistCtrl m_playlist;
    CListCtrl m_plain;
    std::vector<Heard> heard;
    std::vector<int> clickedRows;
    // Off by default, so ParentColoursThePlainListsRows can compare the plain list's rows before
    // and after.
    bool colourPlainRows = false;
};

class PlaylistTest : public ShownDialogTest<ListsDlg> {
protected:
    void SetUp() override
    {
        ShownDialogTest::SetUp();
        // The plain list's row goes in at the index the playlist's InsertItem returned, so both
        // lists hold the same four tracks in the same order, 0 to 3.
        for (const char* track : {"/music/one.mp3", "/music/two.ogg", "/music/three.flac", "/music/four.wav"})
            dlg.m_plain.InsertItem(dlg.m_playlist.InsertItem(dlg.m_playlist.GetItemCount(), track), track);
        AfxPumpMessages(30);
    }
    void TearDown() override
    {
        // g_nCurMusicItem is global, so a playing row set by one test would otherwise grey rows in
        // the next.
        g_nCurMusicItem = -1;
        ShownDialogTest::TearDown();
    }
    static QTableWidget* Table(CListCtrl& list) { return qobject_cast<QTableWidget*>(WidgetOf(&list)); }
    // Pumps first so repaints still queued reach the viewport before it is grabbed.
    static QImage Grab(CListCtrl& list)
    {
        AfxPumpMessages(20);
        return Table(list)->viewport()->grab().toImage();
    }
    // A point of row `row` right of its text.
    QPoint InRow(CListCtrl& list, int row)
    {
        // The column is centred and 467 wide, so a point 10 pixels inside the cell's right edge
        // lands on the row's background, not on its glyphs.
        const QRect r = Table(list)->visualRect(Table(list)->model()->index(row, 0));
        return QPoint(r.right() - 10, r.center().y());
    }
    std::vector<QColor> RowColours(CListCtrl& list)
    {
        const QImage image = Grab(list);
        std::vector<QColor> colours;
        for (int row = 0; row < list.GetItemCount(); ++row)
            colours.push_back(image.pixelColor(InRow(list, row)));
        return colours;
    }
    // Counts pixels of exact black in rows y0 up to, but not including, y1, across the whole
    // width.
    static int BlackPixels(const QImage& image, int y0, int y1)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(0, 0, 0);
        return n;
    }
};

// Index 7 lies past the four rows and -1 names none, so both leave every row kRow.
TEST_F(PlaylistTest, PlayingRowIsGreyEveryOtherRowTheRowColourAllInBlack)
{
    const struct {
        int playing;
        std::vector<QColor> rows;
    } cases[] = {
        {-1, {kRow, kRow, kRow, kRow}},
        {2, {kRow, kRow, kPlaying, kRow}},
        {0, {kPlaying, kRow, kRow, kRow}},
        {7, {kRow, kRow, kRow, kRow}},
    };
    for (const auto& c : cases) {
        g_nCurMusicItem = c.playing;
        // Changing the global does not tell the widget, so a repaint is forced before sampling.
        Table(dlg.m_playlist)->viewport()->update();
        EXPECT_EQ(RowColours(dlg.m_playlist), c.rows) << "playing " << c.playing;
    }
    const QImage image = Grab(dlg.m_playlist);
    const QRect first = Table(dlg.m_playlist)->visualRect(Table(dlg.m_playlist)->model()->index(0, 0));
    // The rows' text is black even though OnInitDialog set blue text: more than 20 black pixels
    // within the first row.
    EXPECT_GT(BlackPixels(image, first.top(), first.bottom()), 20) << "black text";
    // The area below the rows keeps the list's own colour.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() - 4), QColor(207, 184, 130));
    // Sets the plain list's State column to ON for the saved picture only. Nothing is asserted on
    // it.
    dlg.m_plain.SetItemText(2, 1, "ON");
    SaveScreenshot(WidgetOf(&dlg)->grab().toImage(), "playlist");
}

// Clicking row 1 must reach the parent as one NM_CLICK with iItem 1 and select the row. The
// playlist handles its own custom draw, so that click is all the parent hears from it.
TEST_F(PlaylistTest, PlaylistKeepsItsCustomDrawAndTheParentGetsClicks)
{
    QTableWidget* table = Table(dlg.m_playlist);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, InRow(dlg.m_playlist, 1));
    EXPECT_EQ(dlg.clickedRows, std::vector<int>{1});
    EXPECT_EQ(dlg.m_playlist.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
    // Grabbing forces both lists to paint, so the plain list's custom-draw notifications are sure
    // to have been sent.
    Grab(dlg.m_playlist);
    Grab(dlg.m_plain);
    std::vector<ListsDlg::Heard> fromPlaylist, fromPlain;
    for (const auto& h : dlg.heard)
        (h.id == IDC_PLAYLIST ? fromPlaylist : fromPlain).push_back(h);
    EXPECT_EQ(fromPlaylist, (std::vector<ListsDlg::Heard>{{IDC_PLAYLIST, NM_CLICK}}));
    EXPECT_FALSE(fromPlain.empty());
    for (const auto& h : fromPlain)
        EXPECT_EQ(h.code, NM_CUSTOMDRAW);

    // Below the rows: a click on no row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(20, table->viewport()->height() - 5));
    // A click below the last row is reported with iItem -1.
    EXPECT_EQ(dlg.clickedRows.back(), -1);
}

TEST_F(PlaylistTest, ParentColoursThePlainListsRows)
{
    EXPECT_EQ(RowColours(dlg.m_plain)[0], QColor(207, 184, 130));
    dlg.colourPlainRows = true;
    Table(dlg.m_plain)->viewport()->update();
    EXPECT_EQ(RowColours(dlg.m_plain), std::vector<QColor>(4, QColor(0, 200, 0)));
}

// The selection highlight shows only while the playlist has focus. Once focus moves to the plain
// list, row 3 is drawn as kRow although it stays selected.
TEST_F(PlaylistTest, SelectedRowShowsWhileTheListHasTheFocus)
{
    dlg.m_playlist.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    Table(dlg.m_playlist)->setFocus();
    const QColor selected = RowColours(dlg.m_playlist)[3];
    EXPECT_NE(selected, kRow);
    WidgetOf(&dlg.m_plain)->setFocus();
    EXPECT_EQ(RowColours(dlg.m_playlist)[3], kRow);
    EXPECT_EQ(dlg.m_playlist.GetItemState(3, LVIS_SELECTED), LVIS_SELECTED) << "still selected";
}

TEST_F(PlaylistTest, RowsKeepTheirTextsAndSelection)
{
    CListCtrl& list = dlg.m_plain;
    const std::string longPath = "/home/player/" + std::string(200, 'x') + "/reef at night.jpg";
    // With four rows, inserting at 99 appends at index 4.
    EXPECT_EQ(list.InsertItem(99, longPath.c_str()), 4) << "past the end appends";
    EXPECT_TRUE(list.SetItemText(4, 1, "OFF"));
    // The plain list has only columns 0 and 1, so column 2 is refused.
    EXPECT_FALSE(list.SetItemText(4, 2, "no such column"));
    EXPECT_EQ(list.GetItemText(4, 0), longPath);
    EXPECT_EQ(list.GetItemText(4, 1), "OFF");
    const std::string utf8 = "/m\xC3\xBAsica/canci\xC3\xB3n.mp3";
    list.InsertItem(0, utf8.c_str());
    EXPECT_EQ(list.GetItemText(0, 0), utf8);
    // Four rows from SetUp, the long path, and the UTF-8 row at index 0 give six.
    EXPECT_EQ(list.GetItemCount(), 6);

    // Single selection: selecting one row leaves no other selected.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<int> selected;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED)
            selected.push_back(i);
    EXPECT_EQ(selected, std::vector<int>{4});
    list.SetItemState(4, 0, LVIS_SELECTED);
    EXPECT_EQ(list.GetItemState(4, LVIS_SELECTED), 0u);

    // Removing the UTF-8 row at 0 brings the first track back to index 0. Five rows remain, so
    // index 5 does not exist.
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemText(0, 0), "/music/one.mp3");
    EXPECT_FALSE(list.DeleteItem(5));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    // Reading a row that is not there gives an empty string.
    EXPECT_EQ(list.GetItemText(0, 0), "");
}

// A row clicked and then deleted leaves no row selected (the toolkit would
// select its neighbour); deleting another row keeps the selected one.
TEST_F(PlaylistTest, DeletingRowsLeavesTheOtherSelectionsAsTheyWere)
{
    CListCtrl& list = dlg.m_plain;
    QTableWidget* table = Table(list);
    const auto selectedRows = [&list] {
        std::vector<int> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED)
                rows.push_back(i);
        return rows;
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(2, 0)).center());
    ASSERT_EQ(selectedRows(), std::vector<int>{2});
    // Deleting a row above the selection shifts the selected row's index from 2 to 1.
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
    EXPECT_TRUE(list.DeleteItem(1));
    EXPECT_EQ(selectedRows(), std::vector<int>{});
    EXPECT_EQ(list.GetItemCount(), 2);
}

}  // namespace

namespace {

// Invalidate and Update repaint the rows (the list's own area, not its
// frame): the parent is asked for the rows' colours again.
TEST_F(PlaylistTest, InvalidateAndUpdateRepaintTheRows)
{
    // Drains pending paints, clears the log, runs the request, then counts only the plain list's
    // custom-draw notifications. Custom draws are logged even with colourPlainRows off.
    const auto paintsAfter = [&](const std::function<void()>& ask) {
        AfxPumpMessages(20);
        dlg.heard.clear();
        ask();
        AfxPumpMessages(20);
        return std::count(dlg.heard.begin(), dlg.heard.end(), ListsDlg::Heard{IDC_PLAIN, NM_CUSTOMDRAW});
    };
    EXPECT_GT(paintsAfter([&] { dlg.m_plain.Invalidate(FALSE); }), 0);
    EXPECT_GT(paintsAfter([&] { dlg.m_plain.Update(2); }), 0);
    // An empty request yields zero, so the counts above come from the requests, not from leftover
    // paints.
    EXPECT_EQ(paintsAfter([] {}), 0);
}

}  // namespace
