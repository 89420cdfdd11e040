// Cursor pictures by id and the cursor of the window under the mouse (offscreen).
#include "cursor_internal.h"
#include "native.h"
#include "platform/winapp.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A 32 x 32 picture of one colour.
std::vector<uint32_t> Plain(uint32_t argb) { return std::vector<uint32_t>(32 * 32, argb); }

// The toolkit is set up once per suite, before any test asks for cursors.
class CursorRegistry : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
};

TEST_F(CursorRegistry, LoadsRegisteredPicturesAndNullForOthers)
{
    // Ids never registered are expected to load as null rather than as some fallback picture.
    EXPECT_EQ(LoadCursorResource(170), nullptr);
    EXPECT_EQ(LoadCursorResource(176), nullptr);

    const auto red = Plain(0xFFFF0000);
    // Opaque red, 32 by 32, with its hot spot at (5, 7). The pixel read back at (3, 3) must be
    // that red.
    RegisterCursorResource(9001, 32, 32, 5, 7, red.data());
    const HCURSOR cursor = LoadCursorResource(9001);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(LoadCursorResource(9001), cursor);  // a shared handle
    const QCursor q = ToolkitCursor(cursor);
    EXPECT_EQ(q.hotSpot(), QPoint(5, 7));
    EXPECT_EQ(q.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(q.pixmap().toImage().pixel(3, 3), 0xFFFF0000u);

    // Replacing the picture keeps the handle and shows the new one.
    const auto blue = Plain(0x800000FF);
    RegisterCursorResource(9001, 32, 32, 0, 0, blue.data());
    EXPECT_EQ(LoadCursorResource(9001), cursor);
    EXPECT_EQ(ToolkitCursor(cursor).hotSpot(), QPoint(0, 0));
    // 0x800000FF carries alpha 0x80, and only the alpha is compared here.
    EXPECT_EQ(qAlpha(ToolkitCursor(cursor).pixmap().toImage().pixel(3, 3)), 0x80);

    // Empty pictures are refused.
    RegisterCursorResource(9002, 0, 32, 0, 0, red.data());
    RegisterCursorResource(9003, 32, 32, 0, 0, nullptr);
    EXPECT_EQ(LoadCursorResource(9002), nullptr);
    EXPECT_EQ(LoadCursorResource(9003), nullptr);
}

TEST_F(CursorRegistry, NullIsBlankAndTheArrowIsTheSystemArrow)
{
    // A null handle maps to Qt::BlankCursor, which hides the pointer.
    EXPECT_EQ(ToolkitCursor(nullptr).shape(), Qt::BlankCursor);
    ASSERT_NE(LoadArrowCursor(), nullptr);
    // Repeated loads of the arrow must give one shared handle.
    EXPECT_EQ(LoadArrowCursor(), LoadArrowCursor());
    EXPECT_EQ(ToolkitCursor(LoadArrowCursor()).shape(), Qt::ArrowCursor);
}

// Each test gets a 200 by 100 frame with a view filling it, shown, and green picture 9100
// registered with its hot spot at (16, 16).
class SetCursorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 1));
        ASSERT_TRUE(
            view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &frame, AFX_IDW_PANE_FIRST));
        frame.ShowWindow(SW_SHOW);
        // Events are processed so the frame is shown before a test moves the pointer.
        QCoreApplication::processEvents();
        const auto picture = Plain(0xFF00FF00);
        RegisterCursorResource(9100, 32, 32, 16, 16, picture.data());
    }
    // Leaves the current cursor null, so each test starts from the same GetCursor() value.
    void TearDown() override { SetCursor(nullptr); }
    // The mouse over the view, or far from every window.
    void PointerOverView() { QCursor::setPos(view.m_hWnd->window->mapToGlobal(QPoint(50, 50))); }
    Qt::CursorShape ViewShape() const { return view.m_hWnd->window->cursor().shape(); }

    CWnd frame;
    CWnd view;
};

TEST_F(SetCursorTest, TheWindowUnderTheMouseShowsTheCursor)
{
    PointerOverView();
    // Platforms that cannot report the window under the pointer would make the rest meaningless,
    // so the test is skipped there.
    if (QGuiApplication::topLevelAt(QCursor::pos()) != frame.m_hWnd->window)
        GTEST_SKIP() << "the platform does not report the window under the pointer";

    SetCursor(LoadCursorResource(9100));
    EXPECT_EQ(ViewShape(), Qt::BitmapCursor);
    EXPECT_EQ(view.m_hWnd->window->cursor().hotSpot(), QPoint(16, 16));
    // The frame under the view keeps the arrow, since only the window under the pointer takes the
    // cursor.
    EXPECT_EQ(frame.m_hWnd->window->cursor().shape(), Qt::ArrowCursor);  // only the window under the mouse

    // SetCursor answers the previous cursor, here picture 9100, while hiding the pointer in the
    // view.
    EXPECT_EQ(SetCursor(nullptr), LoadCursorResource(9100));  // returns the cursor before
    EXPECT_EQ(ViewShape(), Qt::BlankCursor);
    EXPECT_EQ(GetCursor(), nullptr);

    SetCursor(LoadArrowCursor());
    EXPECT_EQ(ViewShape(), Qt::ArrowCursor);
    EXPECT_EQ(GetCursor(), LoadArrowCursor());
}

TEST_F(SetCursorTest, AwayFromOurWindowsNothingChanges)
{
    // (5000, 5000) is far outside the 200 by 100 frame. SetCursor still records null as current,
    // but the view keeps its arrow.
    QCursor::setPos(frame.m_hWnd->window->mapToGlobal(QPoint(5000, 5000)));
    SetCursor(nullptr);
    EXPECT_EQ(ViewShape(), Qt::ArrowCursor);
    EXPECT_EQ(GetCursor(), nullptr);
}

}  // namespace
