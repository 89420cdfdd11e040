// The Open dialogs of the Background and Music dialogs offer every kind of
// file the game reads (its names in either case), in a filter of the form
// "(patterns)|patterns".
#include "platform/dialog_file.h"
#include "ui/background_settings_dlg.h"
#include "ui/music_settings_dlg.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Whether the chooser's filter shows a file of that name.
bool Offered(const std::string& filter, const std::string& name)
{
    const size_t open = filter.rfind('('), close = filter.rfind(')');
    const QString patterns = QString::fromStdString(filter.substr(open + 1, close - open - 1));
    for (const QString& pattern : patterns.split(' ', Qt::SkipEmptyParts)) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
        if (re.match(QString::fromStdString(name)).hasMatch())
            return true;
    }
    return false;
}

TEST(OpenFilters, EveryKindTheGameReadsIsOffered)
{
    const struct {
        const char* filter;
        std::vector<std::string> offered, left;
    } cases[] = {
        {CBackgroundSettingsDlg::OPEN_FILTER,
         {"reef.jpg", "reef.jpeg", "REEF.JPEG", "reef.png", "REEF.PNG", "reef.bmp", "REEF.JPG"},
         {"reef.gif", "reef.jpg.txt", "jpeg"}},
        {CMusicSettingsDlg::OPEN_FILTER,
         {"tide.mp3", "tide.wav", "tide.mpeg", "tide.ogg", "tide.oga", "TIDE.OGA", "tide.flac", "TIDE.FLAC"},
         {"tide.mid", "tide.oga.part"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const std::string filter = c.filter;
        const size_t bar = filter.find('|');
        ASSERT_NE(bar, std::string::npos);
        const std::string label = filter.substr(bar + 1);
        EXPECT_EQ(filter.substr(0, bar), "(" + label + ")") << "the label names the patterns it offers";
        const std::vector<std::string> shown = FileDialogNameFilters(filter);
        ASSERT_EQ(shown.size(), 1u);
        for (const std::string& name : c.offered)
            EXPECT_TRUE(Offered(shown[0], name)) << name;
        for (const std::string& name : c.left)
            EXPECT_FALSE(Offered(shown[0], name)) << name;
    }
}

}  // namespace
