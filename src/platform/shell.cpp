/*
 * Stands in for Windows shell calls on Linux through Qt: it opens a target with the desktop's
 * handler, finds the running program's folder through /proc/self/exe, and turns a virtual key into
 * a character using the Shift and Caps Lock state.
 */
#include "platform/shell.h"

#include "platform/wnd.h"
#include "platform/virtual_keys.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>
#include <climits>
#include <unistd.h>

uintptr_t ShellExecuteA(HWND, const char*, const char* file, const char* parameters, const char*, int)
{
    const char* target = (parameters && *parameters) ? parameters : file;
    if (!target || !*target)
        return SE_ERR_FNF;
    // fromUserInput turns a plain path into a file URL and a bare host name into a web address.
    const QUrl url = QUrl::fromUserInput(QString::fromLocal8Bit(target));
    if (!url.isValid() || (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())))
        return SE_ERR_FNF;
    // The target is there; what failed is the desktop's opener (none found, or none started).
    return QDesktopServices::openUrl(url) ? 33 : SE_ERR_NOASSOC;
}

std::string GetProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "./";
    std::string s(path, static_cast<size_t>(n));
    // Keeps everything up to and including the last '/', so /usr/bin/app gives /usr/bin/.
    return s.substr(0, s.rfind('/') + 1);
}

int ToAsciiFromKeyState(UINT virtualKey)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool capsLock = (GetKeyState(VK_CAPITAL) & 1) != 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return shift != capsLock ? static_cast<int>(virtualKey) : static_cast<int>(virtualKey - 'A' + 'a');
    if (virtualKey >= '0' && virtualKey <= '9')
        return static_cast<int>(virtualKey);
    if (virtualKey == VK_SPACE)
        return ' ';
    return 0;
}
