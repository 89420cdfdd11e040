// Device contexts and drawing objects the dialogs paint with: the GDI rules
// the owner-drawn controls rely on, checked on memory contexts.
#include "gdi_internal.h"
#include "platform/winapp.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class GdiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }

    // A 20 x 12 memory context filled with `background`.
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 20, 12));
        // old keeps the context's first bitmap so that TearDown can select it back. Once `bitmap`
        // is no longer selected, it can be deleted when the fixture is destroyed, because a
        // selected object refuses DeleteObject, as ObjectsSelectedIntoAContextAreNotDeleted shows.
        old = dc.SelectObject(&bitmap);
        // Every test starts from a colour that no drawing here uses, so Row and GetPixel can tell
        // drawn pixels from untouched ones.
        dc.FillSolidRect(0, 0, 20, 12, background);
    }
    void TearDown() override { dc.SelectObject(old); }

    // The columns of row y drawn in `color`, as a string of '#' and '.'.
    std::string Row(int y, COLORREF color)
    {
        std::string row;
        for (int x = 0; x < 20; ++x)
            row += dc.GetPixel(x, y) == color ? '#' : '.';
        return row;
    }

    const COLORREF background = RGB(10, 20, 30);
    const COLORREF black = RGB(0, 0, 0);
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

TEST_F(GdiTest, RectanglesExcludeTheirRightAndBottomEdges)
{
    CBrush brush(RGB(0, 255, 0));
    // Here left is 2, top is 1, right is 6 and bottom is 4. The fill covers columns 2 to 5 (four
    // '#') and rows 1 to 3, so row 4 stays empty.
    const CRect r(2, 1, 6, 4);
    dc.FillRect(&r, &brush);
    EXPECT_EQ(Row(1, RGB(0, 255, 0)), "..####..............");
    EXPECT_EQ(Row(3, RGB(0, 255, 0)), "..####..............");
    EXPECT_EQ(Row(4, RGB(0, 255, 0)), "....................");
}

TEST_F(GdiTest, RoundRectOutlinesWithThePenAndFillsWithTheBrush)
{
    // A new memory context draws with a black pen and a white brush.
    dc.RoundRect(0, 0, 10, 8, 5, 5);
    EXPECT_EQ(dc.GetPixel(0, 0), background);  // the rounded corner
    EXPECT_EQ(dc.GetPixel(5, 0), black);
    EXPECT_EQ(dc.GetPixel(9, 4), black);
    EXPECT_EQ(dc.GetPixel(5, 7), black);
    // Column 10 is the rectangle's right coordinate, so the outline's last column is 9 and column
    // 10 keeps the background.
    EXPECT_EQ(dc.GetPixel(10, 4), background);
    EXPECT_EQ(dc.GetPixel(5, 4), RGB(255, 255, 255));
}

TEST_F(GdiTest, LinesExcludeTheirEndPointAndWidePensCentreOnTheLine)
{
    dc.MoveTo(1, 2);
    dc.LineTo(6, 2);
    // The line from x 1 to x 6 colours columns 1 to 5, yet the current position still moves on to
    // 6.
    EXPECT_EQ(Row(2, black), ".#####..............");
    EXPECT_EQ(dc.GetCurrentPosition().x, 6);

    // With a 3-wide inside-frame pen, the vertical line at x 10 covers columns 9 to 11 on rows it
    // crosses, such as row 8. Row 4 lies outside y 6 to 9 and stays empty.
    CPen wide(PS_INSIDEFRAME, 3, RGB(255, 0, 0));
    CPen* previous = dc.SelectObject(&wide);
    dc.MoveTo(10, 9);
    dc.LineTo(10, 6);
    // The previous pen goes back before `wide` is destroyed, since a selected pen cannot be
    // deleted.
    dc.SelectObject(previous);
    EXPECT_EQ(Row(8, RGB(255, 0, 0)), ".........###........");
    EXPECT_EQ(Row(4, RGB(255, 0, 0)), "....................");
}

TEST_F(GdiTest, WindowOriginShiftsDrawingAndBlitsCopyDevicePixels)
{
    // With the window origin at (10, 10), logical (10, 10) maps to device (0, 0). The 2 x 1 fill
    // therefore lands on columns 0 and 1 of row 0.
    dc.SetWindowOrg(10, 10);
    dc.FillSolidRect(10, 10, 2, 1, RGB(1, 2, 3));
    dc.SetWindowOrg(0, 0);
    EXPECT_EQ(Row(0, RGB(1, 2, 3)), "##..................");

    CDC target;
    CBitmap targetBitmap;
    target.CreateCompatibleDC(nullptr);
    targetBitmap.CreateCompatibleBitmap(&target, 4, 4);
    CBitmap* oldTarget = target.SelectObject(&targetBitmap);
    // BitBlt reads device pixels (0, 0) and (1, 0) of dc and copies them to (1, 1) and (2, 1) of
    // target. Column 3 is never written, so it reads as black.
    EXPECT_TRUE(target.BitBlt(1, 1, 2, 1, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.GetPixel(1, 1), RGB(1, 2, 3));
    EXPECT_EQ(target.GetPixel(2, 1), RGB(1, 2, 3));
    EXPECT_EQ(target.GetPixel(3, 1), RGB(0, 0, 0));
    target.SelectObject(oldTarget);
}

TEST_F(GdiTest, OpaqueTextFillsItsCellAndTransparentTextDoesNot)
{
    dc.SetBkColor(RGB(255, 255, 0));
    dc.SetTextColor(RGB(0, 0, 255));
    // In the default opaque mode, the glyph's cell is filled with the background colour, so pixel
    // (0, 0) beside the bar turns yellow.
    dc.TextOut(0, 0, "|");
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 0));

    // The yellow cell is cleared first, so the transparent run is judged against untouched pixels.
    dc.FillSolidRect(0, 0, 20, 12, background);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 0, "|");
    EXPECT_EQ(dc.GetPixel(0, 0), background);
}

TEST_F(GdiTest, DisabledStateTextIsEmbossedGrey)
{
    CBitmap big;
    CDC text;
    text.CreateCompatibleDC(nullptr);
    big.CreateCompatibleBitmap(&text, 60, 20);
    CBitmap* previous = text.SelectObject(&big);
    // The light grey differs from white, from the 3D shadow colour and from black, so the scan
    // below finds only what DrawState drew.
    text.FillSolidRect(0, 0, 60, 20, RGB(200, 200, 200));
    text.DrawState(CPoint(2, 2), CSize(0, 0), "&Exit", DSS_DISABLED, TRUE);
    bool highlight = false, shadow = false, black = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const COLORREF c = text.GetPixel(x, y);
            highlight |= c == RGB(255, 255, 255);
            shadow |= c == GetSysColor(COLOR_3DSHADOW);
            black |= c == RGB(0, 0, 0);
        }
    EXPECT_TRUE(highlight);
    EXPECT_TRUE(shadow);
    EXPECT_FALSE(black);
    text.SelectObject(previous);
}

TEST_F(GdiTest, ObjectsSelectedIntoAContextAreNotDeleted)
{
    CGdiObject* previous = nullptr;
    {
        CPen pen(PS_SOLID, 1, RGB(1, 1, 1));
        previous = dc.SelectObject(&pen);
        // DeleteObject fails while the pen is selected, and the pen outlives the CPen's scope, as
        // the line drawn below shows.
        EXPECT_FALSE(pen.DeleteObject());
    }
    // The pen outlived its C++ object: the context still draws with it.
    dc.MoveTo(0, 5);
    dc.LineTo(3, 5);
    EXPECT_EQ(Row(5, RGB(1, 1, 1)), "###.................");
    // previous was stored as a CGdiObject*, so it is cast back to pick the pen overload of
    // SelectObject.
    dc.SelectObject(static_cast<CPen*>(previous));
    // Stock objects are never deleted.
    CBrush stock;
    stock.Attach(GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(stock.DeleteObject());
}

// A context starts with the system font selected, as it starts with a pen and
// a brush: the font a drawing selects and puts back is then free to delete.
TEST_F(GdiTest, AFontPutBackIsDeletedAndTheFirstFontIsTheSystemFont)
{
    // Each call refills the context and redraws, so two calls with the same font give the same 12
    // rows of 20 characters.
    auto textPixels = [&] {
        dc.FillSolidRect(0, 0, 20, 12, background);
        dc.TextOut(0, 0, "Ag", 2);
        std::string rows;
        for (int y = 0; y < 12; ++y)
            rows += Row(y, dc.GetTextColor()) + "\n";
        return rows;
    };
    const std::string first = textPixels();
    CFont font;
    ASSERT_TRUE(font.CreateFont(15, 12, 0, 0, 956, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, "Arial"));
    CFont* previous = dc.SelectObject(&font);
    ASSERT_NE(previous, nullptr) << "a context has a font before one is selected";
    EXPECT_EQ(previous->m_hObject, GetStockObject(SYSTEM_FONT));
    EXPECT_NE(textPixels(), first);
    dc.SelectObject(previous);
    // This succeeds only because the line above selected the font out.
    EXPECT_TRUE(font.DeleteObject());
    // With the system font back, the text draws exactly as it did before the new font was
    // selected.
    EXPECT_EQ(textPixels(), first);
}

TEST(GdiPictures, IconsLoadInTheRegisteredSizeNearestTheRequest)
{
    AfxInitToolkit(0, nullptr);
    constexpr UINT kIcon = 9301;
    for (const int size : {16, 32, 48}) {
        const std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, 0xFF00FF00u);
        RegisterIconResource(kIcon, size, size, pixels.data());
    }
    struct Case {
        const char* name;
        int cx;
        int expected;
    };
    // A cx of 0 gives 32 and 16 gives 16, a request of 40 comes back 40 wide, and the integer form
    // of the id finds the same icon as "#9301".
    const Case cases[] = {{"#9301", 0, 32}, {"#9301", 16, 16}, {"#9301", 40, 40}, {MAKEINTRESOURCE(kIcon), 48, 48}};
    for (const Case& c : cases) {
        auto icon = static_cast<HICON>(LoadImageA(nullptr, c.name, IMAGE_ICON, c.cx, c.cx, LR_DEFAULTCOLOR));
        ASSERT_NE(icon, nullptr);
        SIZE size;
        GetIconSize(icon, &size);
        EXPECT_EQ(size.cx, c.expected) << c.cx;
        DestroyIcon(icon);
    }
    // An id that was never registered loads nothing.
    EXPECT_EQ(LoadImageA(nullptr, "#9399", IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR), nullptr);
    // All sizes make the windows' icon.
    EXPECT_EQ(ProgramIcon(kIcon).availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    EXPECT_TRUE(ProgramIcon(9399).isNull());
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(9399));
}

}  // namespace
