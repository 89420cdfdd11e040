// The small owner-drawn controls of the settings dialogs, read from their
// pixels and messages: the hyperlink, the colour swatch, the round slider
// (and the track bar under it).
#include "platform/msgbox.h"
#include "widget_port.h"
#include "ui/controls/color_swatch.h"
#include "ui/controls/hyperlink.h"
#include "ui/controls/round_slider.h"
#include "support/desktop_opener.h"
#include "support/scratch_dir.h"
#include "ui_fixture.h"

#include <QFontMetrics>
#include <QTest>
#include <QUrl>
#include <vector>

namespace {

// Builds a small dialog from an in-memory template holding three hyperlinks, a colour swatch and
// two round sliders, binds each control to a member through DoDataExchange, and checks them by
// grabbing their pixels and recording their messages. The fixture creates and shows the dialog
// before each test and destroys it afterwards, clearing the message-box hook first. ControlsDlg
// keeps every vertical scroll notification in scrolls before handing it on, so tests can compare
// the codes that keys, clicks and drags produce. TextColour finds a link's text colour as the most
// frequent non-background pixel.
constexpr UINT IDD_CONTROLS = 9701;
constexpr int IDC_LINK_LEFT = 1201;
constexpr int IDC_LINK_CENTRE = 1202;
constexpr int IDC_LINK_RIGHT = 1203;
constexpr int IDC_SWATCH = 1204;
constexpr int IDC_VERTICAL = 1205;
constexpr int IDC_HORIZONTAL = 1206;

// Every control shares this style. Template positions are in dialog units, and the tests read them
// at two pixels per unit: the links start at 10 units and are 120 wide, which the link test treats
// as a static from pixel 20 to 260.
constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
// clang-format off
const DialogTemplate kControls = {IDD_CONTROLS, "Controls", 200, 160, WS_POPUP | WS_CAPTION | DS_SETFONT,
                                  "MS Sans Serif", 8,
                                  {
                                      {IDC_LINK_LEFT, "Static", "", kShown | SS_LEFT, 10, 10, 120, 12},
                                      {IDC_LINK_CENTRE, "Static", "centre", kShown | SS_CENTER, 10, 26, 120, 12},
                                      {IDC_LINK_RIGHT, "Static", "right", kShown | SS_RIGHT, 10, 42, 120, 12},
                                      {IDC_SWATCH, "Button", "", kShown | WS_TABSTOP | BS_OWNERDRAW, 10, 60, 40, 12},
                                      {IDC_VERTICAL, "msctls_trackbar32", "", kShown | WS_TABSTOP | TBS_VERT, 150,
                                       10, 11, 140},
                                      {IDC_HORIZONTAL, "msctls_trackbar32", "", kShown | WS_TABSTOP, 10, 90, 120, 12},
                                  }};
// clang-format on
const DialogTemplateRegistration kRegister(kControls);

class ControlsDlg : public CDialog {
public:
    // The left link's template text is empty, so the tests expect this address to become both its
    // text and its tooltip.
    ControlsDlg() : CDialog(IDD_CONTROLS) { m_linkLeft.SetURL("https://example.org/parvolune"); }
    // Binds each template ID to its member, so the members drive the controls the template
    // creates.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_LINK_LEFT, m_linkLeft);
        DDX_Control(dx, IDC_LINK_CENTRE, m_linkCentre);
        DDX_Control(dx, IDC_LINK_RIGHT, m_linkRight);
        DDX_Control(dx, IDC_SWATCH, m_swatch);
        DDX_Control(dx, IDC_VERTICAL, m_vertical);
        DDX_Control(dx, IDC_HORIZONTAL, m_horizontal);
    }
    // Records each notification before the base handler runs, so the list keeps the order the
    // control sent them in.
    void OnVScroll(UINT code, UINT pos, CWnd* bar) override
    {
        scrolls.push_back({code, pos, bar});
        CDialog::OnVScroll(code, pos, bar);
    }
    // One recorded notification; pos matters only for the thumb codes, and bar must be the slider
    // that sent it.
    struct Scroll {
        UINT code, pos;
        CWnd* bar;
    };
    std::vector<Scroll> scrolls;
    CHyperLink m_linkLeft, m_linkCentre, m_linkRight;
    CColorSwatch m_swatch;
    CRoundSlider m_vertical, m_horizontal;
};

class ControlsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // An ASSERT in SetUp stops the test, so no test body runs against a dialog that failed to
        // create.
        ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
        dlg.ShowWindow(SW_SHOW);
        // Pumping lets the shown dialog lay out and paint before any test grabs pixels.
        AfxPumpMessages(30);
    }
    void TearDown() override
    {
        // Removed before the dialog goes, so a hook whose lambda refers to one test's locals is
        // not left in place for later tests.
        SetMessageBoxHook(nullptr);
        dlg.DestroyWindow();
        UiTest::TearDown();
    }
    // Pumps first, so repaints queued by a state change such as a hover or a press show up in the
    // image.
    QImage Grab(CWnd& control)
    {
        AfxPumpMessages(20);
        return WidgetOf(&control)->grab().toImage();
    }
    // The colour most of the link's text pixels have.
    QColor TextColour(CWnd& link)
    {
        const QImage image = Grab(link);
        std::map<QRgb, int> counts;
        // The top-right pixel is taken as the background colour.
        const QRgb face = image.pixel(image.width() - 1, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != face)
                    ++counts[image.pixel(x, y)];
        // If every pixel is background, the background is returned. On equal counts the strict
        // comparison keeps the lowest RGB value, because the map is ordered by colour.
        QRgb best = face;
        int most = 0;
        for (const auto& [rgb, n] : counts)
            if (n > most) {
                most = n;
                best = rgb;
            }
        return QColor(best);
    }
    ControlsDlg dlg;
};

TEST_F(ControlsTest, ALinkFitsItsTextAndShowsTheAddressWhenItHasNoText)
{
    char text[128];
    dlg.m_linkLeft.GetWindowText(text, sizeof text);
    EXPECT_STREQ(text, "https://example.org/parvolune");
    EXPECT_EQ(WidgetOf(&dlg.m_linkLeft)->toolTip(), "https://example.org/parvolune");
    const QFontMetrics fm(WidgetOf(&dlg.m_linkLeft)->font());
    EXPECT_TRUE(WidgetOf(&dlg.m_linkLeft)->font().underline());
    struct Case {
        CHyperLink* link;
        const char* text;
        int left;  // where the 240-pixel static started: 20; it ended at 260
        int align;
    };
    const Case cases[] = {{&dlg.m_linkLeft, "https://example.org/parvolune", 20, SS_LEFT},
                          {&dlg.m_linkCentre, "centre", 20, SS_CENTER},
                          {&dlg.m_linkRight, "right", 20, SS_RIGHT}};
    for (const Case& c : cases) {
        const QRect g = WidgetOf(c.link)->geometry();
        // Example for a centred text 37 pixels wide: each side loses (240 - 37) / 2 = 101, so the
        // widget is 240 - 202 = 38 wide and its left edge is 20 + 101 = 121.
        const int width = fm.horizontalAdvance(c.text);
        // Centred, it loses half the difference on each side (rounded down).
        EXPECT_EQ(g.width(), c.align == SS_CENTER ? 240 - 2 * ((240 - width) / 2) : width) << c.text;
        EXPECT_EQ(g.height(), fm.height()) << c.text;
        const int expectedLeft = c.align == SS_LEFT ? 20 : c.align == SS_RIGHT ? 260 - width : 20 + (240 - width) / 2;
        // One pixel of slack on the left edge.
        EXPECT_NEAR(g.left(), expectedLeft, 1) << c.text;
    }
}

TEST_F(ControlsTest, ALinkLightsUpUnderThePointerAndIsVisitedOnceOpened)
{
    // 0,0,238 is the unvisited colour, both before the hover and after the pointer leaves.
    EXPECT_EQ(TextColour(dlg.m_linkRight), QColor(0, 0, 238));
    QTest::mouseMove(WidgetOf(&dlg.m_linkRight), QPoint(3, 3));
    EXPECT_EQ(TextColour(dlg.m_linkRight), QColor(10, 36, 106));  // the highlight colour
    EXPECT_EQ(WidgetOf(&dlg.m_linkRight)->cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(dlg.m_hWnd->client, QPoint(300, 300));
    EXPECT_EQ(TextColour(dlg.m_linkRight), QColor(0, 0, 238));

    // The click must hand exactly one URL, the link's own, to the opener, and it marks the link
    // visited.
    DesktopOpener opener;
    QTest::mouseClick(WidgetOf(&dlg.m_linkLeft), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("https://example.org/parvolune"));
    EXPECT_TRUE(dlg.m_linkLeft.GetVisited());
    // The pointer moves away first, so the hover highlight is gone and the visited colour
    // 85,26,139 shows.
    QTest::mouseMove(dlg.m_hWnd->client, QPoint(300, 300));
    EXPECT_EQ(TextColour(dlg.m_linkLeft), QColor(85, 26, 139));
}

TEST_F(ControlsTest, AFailedOpeningBeepsAndSaysWhy)
{
    std::vector<std::string> boxes;
    SetMessageBoxHook([&](const char* text, const char*, UINT) {
        boxes.push_back(text);
        return IDOK;
    });
    // A page that is not there, and one that is, with no program to open it.
    ScratchDir dir;
    const std::string page = dir.Write("index.html", "<p>help</p>");
    struct Case {
        std::string url;
        DesktopOpener::Answer desktop;
        const char* why;
    };
    // Each case pairs a URL with how the opener answers. A missing file gets the not-found text
    // even when the opener would open it, and nothing is opened in any case.
    const Case cases[] = {
        {"file://" + dir.File("gone.html"), DesktopOpener::Opens, "The specified file was not found."},
        {dir.File("gone.html"), DesktopOpener::OpensNothing, "The specified file was not found."},
        {"file://" + page, DesktopOpener::OpensNothing,
         "There is no program set up to open\nweb pages and files (xdg-open,\nfrom the package xdg-utils)."},
        {"https://example.org/parvolune", DesktopOpener::OpensNothing,
         "There is no program set up to open\nweb pages and files (xdg-open,\nfrom the package xdg-utils)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        boxes.clear();
        DesktopOpener desktop(c.desktop);
        dlg.m_linkCentre.SetURL(c.url.c_str());
        QTest::mouseClick(WidgetOf(&dlg.m_linkCentre), Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], std::string("Unable to open hyperlink:\n\n") + c.why);
        EXPECT_TRUE(desktop.opened.empty());
        EXPECT_FALSE(dlg.m_linkCentre.GetVisited());
    }
    // An error code with no text of its own is reported by its number.
    EXPECT_EQ(CHyperLink::ErrorText(4), "Unknown Error (4) occurred.");
}

TEST_F(ControlsTest, ASwatchIsItsColourInAWhiteFrameWhateverItsState)
{
    dlg.m_swatch.SetColor(RGB(20, 120, 220));
    const QImage plain = Grab(dlg.m_swatch);
    // The swatch is 80 x 24 pixels (40 x 12 units). Its middle is the set colour, and the corners
    // and mid-edges are the white frame.
    EXPECT_EQ(plain.pixelColor(40, 12), QColor(20, 120, 220));
    for (const QPoint edge : {QPoint(0, 0), QPoint(79, 23), QPoint(40, 0), QPoint(0, 12)})
        EXPECT_EQ(plain.pixelColor(edge), QColor(255, 255, 255));
    WidgetOf(&dlg.m_swatch)->setFocus();
    QTest::mousePress(WidgetOf(&dlg.m_swatch), Qt::LeftButton, {}, QPoint(5, 5));
    // Focus plus a held button must leave the image exactly as it was.
    EXPECT_EQ(Grab(dlg.m_swatch), plain);
    QTest::mouseRelease(WidgetOf(&dlg.m_swatch), Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(ControlsTest, TheRoundSliderPaintsItsThumbChannelAndEnds)
{
    // 22 x 280: the white end disc at the top, the green one at the bottom.
    dlg.m_vertical.SetRange(0, 100);
    dlg.m_vertical.SetPos(50);
    const QImage image = Grab(dlg.m_vertical);
    // The end discs: white at the minimum end, green at the maximum end.
    EXPECT_EQ(image.pixelColor(4, 4), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(4, image.height() - 5), QColor(0, 128, 0));
    RECT thumb;
    dlg.m_vertical.GetThumbRect(&thumb);
    const QPoint centre((thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2);
    // The thumb is filled grey and outlined in green, and the channel beside it has a green frame.
    EXPECT_EQ(image.pixelColor(centre), QColor(210, 210, 210));
    EXPECT_EQ(image.pixelColor(centre.x(), thumb.top), QColor(0, 128, 0));  // the outline
    RECT channel;
    dlg.m_vertical.GetChannelRect(&channel);
    EXPECT_EQ(image.pixelColor(channel.left + 1, 40), QColor(0, 128, 0));  // framed in green

    // Held, the thumb is a checkerboard of grey and green.
    QTest::mousePress(WidgetOf(&dlg.m_vertical), Qt::LeftButton, {}, centre);
    const QImage held = Grab(dlg.m_vertical);
    const QColor a = held.pixelColor(centre), b = held.pixelColor(centre + QPoint(1, 0));
    EXPECT_NE(a, b);
    // Neighbouring pixels of the held thumb alternate between grey and green. Either phase is
    // accepted.
    EXPECT_TRUE((a == QColor(210, 210, 210) && b == QColor(0, 128, 0)) ||
                (b == QColor(210, 210, 210) && a == QColor(0, 128, 0)));
    QTest::mouseRelease(WidgetOf(&dlg.m_vertical), Qt::LeftButton, {}, centre);
    // After the release the plain grey fill returns.
    EXPECT_EQ(Grab(dlg.m_vertical).pixelColor(centre), QColor(210, 210, 210));

    // Horizontal: white on the left, green on the right.
    const QImage flat = Grab(dlg.m_horizontal);
    EXPECT_EQ(flat.pixelColor(4, 4), QColor(255, 255, 255));
    EXPECT_EQ(flat.pixelColor(flat.width() - 5, 4), QColor(0, 128, 0));
}

// The track bar: positions held to the range; moving the thumb by keys,
// mouse and wheel tells the parent what happened, as the system does.
TEST_F(ControlsTest, TheTrackBarTellsItsParentEveryMove)
{
    CSliderCtrl& bar = dlg.m_vertical;
    bar.SetRange(10, 60);
    // SetPos clamps to the range: 5 becomes 10 and 99 becomes 60. Narrowing the range to 10..40
    // then pulls 60 down to 40.
    bar.SetPos(5);
    EXPECT_EQ(bar.GetPos(), 10);
    bar.SetPos(99);
    EXPECT_EQ(bar.GetPos(), 60);
    bar.SetRange(10, 40);
    EXPECT_EQ(bar.GetPos(), 40);
    QWidget* w = WidgetOf(&bar);
    w->setFocus();
    struct Case {
        std::function<void()> act;
        int pos;
        std::vector<UINT> codes;
    };
    // The cases run in order, each starting where the last one ended: Up from 40 gives 39, Home
    // gives 10, PageDown from 10 gives 16, End gives 40, and the click pages from 40 back to 34.
    // Every action finishes with TB_ENDTRACK.
    const Case cases[] = {
        {[&] { QTest::keyClick(w, Qt::Key_Up); }, 39, {TB_LINEUP, TB_ENDTRACK}},
        {[&] { QTest::keyClick(w, Qt::Key_Home); }, 10, {TB_TOP, TB_ENDTRACK}},
        {[&] { QTest::keyClick(w, Qt::Key_PageDown); }, 16, {TB_PAGEDOWN, TB_ENDTRACK}},
        {[&] { QTest::keyClick(w, Qt::Key_End); }, 40, {TB_BOTTOM, TB_ENDTRACK}},
        // A click below the thumb pages toward it.
        {[&] { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(9, 10)); }, 34, {TB_PAGEUP, TB_ENDTRACK}},
    };
    for (const Case& c : cases) {
        dlg.scrolls.clear();
        c.act();
        EXPECT_EQ(bar.GetPos(), c.pos);
        std::vector<UINT> codes;
        for (const auto& s : dlg.scrolls) {
            codes.push_back(s.code);
            // Every notification must name the slider itself as the sender.
            EXPECT_EQ(s.bar, &bar);
        }
        EXPECT_EQ(codes, c.codes) << c.pos;
    }
    // Dragging the thumb to the bottom reports its way and where it ends.
    RECT thumb;
    bar.GetThumbRect(&thumb);
    const QPoint from((thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2);
    dlg.scrolls.clear();
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    // The move is built by hand with the left button in its button state, so the widget sees the
    // button still held while the pointer reaches the bottom row.
    QMouseEvent move(QEvent::MouseMove, QPointF(from.x(), w->height() - 1),
                     w->mapToGlobal(QPointF(from.x(), w->height() - 1)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(from.x(), w->height() - 1));
    EXPECT_EQ(bar.GetPos(), 40);
    // A drag sends at least three notifications: TB_THUMBTRACK first, then TB_THUMBPOSITION with
    // the final position 40 just before the closing TB_ENDTRACK.
    ASSERT_GE(dlg.scrolls.size(), 3u);
    EXPECT_EQ(dlg.scrolls.front().code, TB_THUMBTRACK);
    EXPECT_EQ(dlg.scrolls[dlg.scrolls.size() - 2].code, TB_THUMBPOSITION);
    EXPECT_EQ(dlg.scrolls[dlg.scrolls.size() - 2].pos, 40u);
    EXPECT_EQ(dlg.scrolls.back().code, TB_ENDTRACK);
}

}  // namespace
