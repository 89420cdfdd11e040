#include "modal.h"

#include "dialog_window.h"
#include "input_routing.h"
#include "native.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>

int RunModalLoop(const std::function<int()>& exec, QWidget* window)
{
    QWindow* modal = nullptr;
    if (window) {
        // Modal for the layer, never for the toolkit (a toolkit dialog may
        // make itself modal).
        window->setWindowModality(Qt::NonModal);
        window->winId();
        modal = window->windowHandle();
        SetModalWindow(modal, true);
    }
    const std::function<void()> endStandIns = StandInForRunningTimers();
    const int result = exec();
    endStandIns();
    ModalLoopReturned(modal);
    return result;
}

namespace {

// Ends a loop when the window is hidden (not when the window system only
// minimises it); input from then on waits for the loop's return.
class HideWatch : public QObject {
public:
    explicit HideWatch(QEventLoop& loop) : m_loop(loop) {}
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && !e->spontaneous() && watched->isWidgetType()) {
            ModalLoopEnding(static_cast<QWidget*>(watched)->windowHandle());
            m_loop.exit();
        }
        return false;
    }

private:
    QEventLoop& m_loop;
};

}  // namespace

void RunWhileShown(QWidget* window, const std::function<void()>& show)
{
    const QPointer<QWidget> alive(window);
    QEventLoop loop;
    HideWatch watch(loop);
    window->installEventFilter(&watch);
    QObject::connect(window, &QObject::destroyed, &loop, [&loop] { loop.exit(); });
    show();
    if (alive && alive->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (alive)
        alive->removeEventFilter(&watch);
}

int RunModalDialog(QDialog& dialog, HWND owner)
{
    dialog.winId();
    // Kept above its owner's top-level window (a window inside one cannot be
    // a transient parent).
    if (QWindow* ownerWindow = ShownTopLevelWindow(owner); ownerWindow && dialog.windowHandle())
        dialog.windowHandle()->setTransientParent(ownerWindow);
    dialog.setResult(0);
    return RunModalLoop(
        [&] {
            RunWhileShown(&dialog, [&] { dialog.show(); });
            return dialog.result();
        },
        &dialog);
}
