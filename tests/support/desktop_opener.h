// Stands in for the desktop's programs that open pages and files (they
// answer QDesktopServices): it notes the addresses it is asked to open and
// starts nothing. One that opens nothing answers as a desktop where no
// program is set up to open them. Needs the toolkit (AfxInitToolkit).
#pragma once
#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>
#include <vector>

class DesktopOpener : public QTextBrowser {
public:
    enum Answer { Opens, OpensNothing };
    explicit DesktopOpener(Answer answer = Opens) { SetAnswer(answer); }
    void SetAnswer(Answer answer)
    {
        // The desktop calls its handler's slot, and fails when there is no
        // such slot to call.
        const char* slot = answer == Opens ? "setSource" : "noProgramSetUp";
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, slot);
    }
    ~DesktopOpener() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    DesktopOpener(const DesktopOpener&) = delete;
    DesktopOpener& operator=(const DesktopOpener&) = delete;

    std::vector<QUrl> opened;

protected:
    void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { opened.push_back(url); }

private:
    static constexpr const char* kSchemes[] = {"file", "http", "https"};
};
