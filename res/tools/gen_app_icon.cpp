// Paints the desktop's icon of the game, the application's fish of the
// program's windows (src/ui/app_icon.h), as PNG files at the sizes given:
//   pv_gen_app_icon <folder> <name> <size>...
// writes <folder>/<size>x<size>/apps/<name>.png for each size.
#include "ui/app_icon.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "%s: %s is no icon size\n", argv[0], argv[i]);
            return 2;
        }
        const std::vector<uint32_t> argb = PaintAppIcon(size);
        const QImage image(reinterpret_cast<const uchar*>(argb.data()), size, size, size * 4, QImage::Format_ARGB32);
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        const QString file = folder + QLatin1Char('/') + QString::fromLocal8Bit(argv[2]) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
