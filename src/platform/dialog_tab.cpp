// Tab controls as toolkit tab bars.
#include "platform/dialog_controls.h"
#include "widget_port.h"

#include <QSignalBlocker>
#include <QTabBar>

void RegisterTabControl();

namespace {

class TabControl : public PortWidget<QTabBar>, public ControlPort {
public:
    TabControl(HWND hwnd, QWidget* parent) : PortWidget<QTabBar>(hwnd, parent)
    {
        // Only a control created with WS_TABSTOP takes focus from the keyboard; otherwise clicks
        // give it focus.
        setFocusPolicy((hwnd->style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
        setDrawBase(false);
        // A tab the user chooses tells the parent; one set by a message does not.
        QObject::connect(this, &QTabBar::currentChanged, [this](int) {
            // The control may be torn down or its parent gone by now; then nothing is sent.
            HWND h = portHwnd();
            if (!h || !IsLiveWindow(h->parent))
                return;
            NMHDR nm{h, h->id, TCN_SELCHANGE};
            h->parent->wnd->SendMessage(WM_NOTIFY, h->id, reinterpret_cast<LPARAM>(&nm));
        });
    }

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // Blocking signals for the whole message is what keeps message-made changes silent:
        // inserting the first tab makes it current, which would otherwise emit currentChanged and
        // send TCN_SELCHANGE.
        const QSignalBlocker quiet(this);
        switch (message) {
        case TCM_GETCURSEL: *result = currentIndex(); return true;
        case TCM_INSERTITEMA: {
            const auto* item = reinterpret_cast<const TCITEMA*>(lParam);
            // A null item, a mask without TCIF_TEXT or null text gives an empty label.
            const QString text = item && (item->mask & TCIF_TEXT) && item->pszText ? QString::fromLatin1(item->pszText)
                                                                                   : QString();
            *result = insertTab(static_cast<int>(wParam), text);
            return true;
        }
        default: return false;
        }
    }
};

}  // namespace

void RegisterTabControl()
{
    RegisterControlClass("SysTabControl32", [](HWND hwnd, QWidget* parent) { return new TabControl(hwnd, parent); });
}

// ---- CTabCtrl ----

LONG CTabCtrl::InsertItem(int item, const char* text)
{
    TCITEMA tab;
    tab.mask = TCIF_TEXT;
    tab.pszText = const_cast<char*>(text);
    // Returns the handler's result, the new tab's index.
    return static_cast<LONG>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&tab)));
}

int CTabCtrl::GetCurSel() const { return static_cast<int>(const_cast<CTabCtrl*>(this)->SendMessage(TCM_GETCURSEL)); }
