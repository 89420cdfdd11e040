// Message boxes as the player sees them (offscreen): names read as the files
// are named, and a box never outgrows the screen however long its text.
#include "input_routing.h"
#include "platform/msgbox.h"
#include "platform/winapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AfxInitToolkit(0, nullptr); }

    // Runs a box and, inside its loop, `look` at it, then `answer` (a key);
    // gives the box's result.
    int Run(const std::string& text, UINT type, const std::function<void(QWidget&)>& look, int answer)
    {
        bool looked = false;
        QTimer::singleShot(200, [&] {
            QWidget* box = ActiveModalWidget();
            ASSERT_NE(box, nullptr);
            look(*box);
            looked = true;
            QKeyEvent press(QEvent::KeyPress, answer, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, answer, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
            // A box the key did not close fails the test but ends it.
            if (ActiveModalWidget() == box)
                QTimer::singleShot(500, box, [box] { box->close(); });
        });
        const int result = MessageBoxA(nullptr, text.c_str(), "Parvolune", type);
        EXPECT_TRUE(looked);
        return result;
    }
};

TEST_F(MessageBoxTest, NamesReadAsTheFilesAreNamed)
{
    // The text as bytes, and the UTF-8 of the characters the box shows.
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"(/p/caf\xC3\xA9-\xC3\xA9t\xC3\xA9.jpg)image loading error.",
         "(/p/caf\xC3\xA9-\xC3\xA9t\xC3\xA9.jpg)image loading error."},
        {"/p/\xD0\x9F\xD0\xB5\xD0\xB9\xD0\xB7\xD0\xB0\xD0\xB6 \xE6\xB5\xB7.jpg",
         "/p/\xD0\x9F\xD0\xB5\xD0\xB9\xD0\xB7\xD0\xB0\xD0\xB6 \xE6\xB5\xB7.jpg"},
        {"/p/caf\xE9.jpg", "/p/caf\xC3\xA9.jpg"},  // no UTF-8: read as Latin-1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string seen;
        Run(
            c.bytes, MB_OK,
            [&](QWidget& box) {
                auto* message = qobject_cast<QMessageBox*>(&box);
                ASSERT_NE(message, nullptr) << "a short text is an ordinary box";
                seen = message->text().toStdString();
            },
            Qt::Key_Return);
        EXPECT_EQ(seen, c.shown);
    }
}

// A name of 4,000 bytes and a list of 300 rows: the box stays within the
// screen, its text whole and scrolling; Return and Esc answer as in any box.
TEST_F(MessageBoxTest, ATextLargerThanTheScreenScrollsInABoxThatFits)
{
    std::string list = "These 300 files of your lists cannot be used now:\n";
    for (int i = 0; i < 300; ++i)
        list += "\n/media/unplugged/" + std::to_string(i) + ".jpg\n    It does not exist.";
    const std::string longName = "(/p/" + std::string(4000, 'n') + ".jpg)image loading error.";
    const struct {
        const std::string& text;
        UINT type;
        int key;
        int result;
    } cases[] = {
        {list, MB_OK | MB_ICONWARNING, Qt::Key_Return, IDOK},
        {longName, MB_OK, Qt::Key_Escape, IDOK},
        {longName, MB_OKCANCEL, Qt::Key_Return, IDOK},
        {list, MB_OKCANCEL, Qt::Key_Escape, IDCANCEL},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60) + " type " + std::to_string(c.type));
        const int result = Run(
            c.text, c.type,
            [&](QWidget& box) {
                EXPECT_LE(box.frameGeometry().width(), screen.width());
                EXPECT_LE(box.frameGeometry().height(), screen.height());
                auto* view = box.findChild<QPlainTextEdit*>();
                ASSERT_NE(view, nullptr);
                EXPECT_EQ(view->toPlainText().toStdString(), c.text) << "every row whole";
                EXPECT_TRUE(view->isReadOnly());
            },
            c.key);
        EXPECT_EQ(result, c.result);
    }
}

}  // namespace
