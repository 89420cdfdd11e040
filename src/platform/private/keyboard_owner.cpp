#include "keyboard_owner.h"

#include <algorithm>

namespace {

// What the display said and the game never handled (a key an input method
// took) goes once this many newer words wait behind it.
constexpr size_t kMostSaid = 1024;
constexpr uint32_t kRightButton = 3;

}  // namespace

void KeyboardOwner::Shown(Window window)
{
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), window), m_windows.end());
    m_windows.push_back(window);
    // A window that takes the keyboard takes the keys a right click held.
    m_rightClickWaits = false;
}

void KeyboardOwner::Hidden(Window window)
{
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), window), m_windows.end());
    for (auto& [key, held] : m_held)
        if (held.window == window)
            held.window = nullptr;
}

void KeyboardOwner::SetModal(Window window, bool modal)
{
    m_modal.erase(std::remove(m_modal.begin(), m_modal.end(), window), m_modal.end());
    if (modal)
        m_modal.push_back(window);
}

bool KeyboardOwner::Pressed(Window window)
{
    if (Blocked(window))
        return false;
    Activate(window);
    return true;
}

void KeyboardOwner::DisplayKey(uint32_t code, bool press, uint32_t time)
{
    Say({Said::Key, code, press, time, nullptr});
}

void KeyboardOwner::DisplayButton(uint32_t button, bool press, uint32_t time)
{
    Say({Said::Button, button, press, time, nullptr});
}

void KeyboardOwner::DisplayFocus(Window window) { Say({Said::Focus, 0, false, 0, window}); }

void KeyboardOwner::DisplayRightPress(bool onGameWindow)
{
    Say({Said::RightPress, onGameWindow ? 1u : 0u, true, 0, nullptr});
}

void KeyboardOwner::DisplayMarker(uint32_t id) { Say({Said::Marker, id, false, 0, nullptr}); }

uint32_t KeyboardOwner::RequestMarker()
{
    if (++m_lastMarker == 0)
        ++m_lastMarker;
    m_awaitedMarker = m_lastMarker;
    return m_lastMarker;
}

bool KeyboardOwner::CatchUpKey(uint32_t code, bool press, uint32_t time)
{
    return CatchUp(Said::Key, code, press, time);
}

bool KeyboardOwner::CatchUpButton(uint32_t button, bool press, uint32_t time)
{
    return CatchUp(Said::Button, button, press, time);
}

KeyboardOwner::Window KeyboardOwner::Owner() const { return m_windows.empty() ? nullptr : m_windows.back(); }

KeyboardOwner::Window KeyboardOwner::Modal() const
{
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it)
        if (IsModal(*it))
            return *it;
    return nullptr;
}

bool KeyboardOwner::Blocked(Window window) const
{
    const int index = IndexOf(window);
    if (index < 0)
        return false;
    return std::any_of(m_windows.begin() + index + 1, m_windows.end(), [this](Window w) { return IsModal(w); });
}

KeyboardOwner::Window KeyboardOwner::Key(uint32_t key, bool press, bool autoRepeat, uint64_t time, Window receiver)
{
    const Window owner = Owner() ? Owner() : receiver;
    Held& held = m_held[key];
    const Release last = m_lastRelease;
    m_lastRelease = Release{0, 0};
    if (!press) {
        if (autoRepeat)
            return held.down && held.window == owner ? owner : nullptr;
        const bool wasDown = held.down;
        held.down = false;
        m_lastRelease = Release{key, time};
        return wasDown && held.window == owner ? owner : nullptr;
    }
    bool repeat = autoRepeat;
    // The toolkit may miss that a release was a repeat's.
    if (!repeat && time != 0 && last.key == key && last.time == time) {
        repeat = true;
        held.down = true;
    }
    if (!repeat) {
        held = Held{owner, true};
        return owner;
    }
    return held.down && held.window == owner ? owner : nullptr;
}

void KeyboardOwner::Say(const Said& said)
{
    m_said.push_back(said);
    while (m_said.size() > kMostSaid) {
        const Said oldest = m_said.front();
        m_said.pop_front();
        Apply(oldest);
    }
}

bool KeyboardOwner::CatchUp(Said::Kind kind, uint32_t code, bool press, uint32_t time)
{
    const auto match = std::find_if(m_said.begin(), m_said.end(), [&](const Said& s) {
        return s.kind == kind && s.code == code && s.press == press && s.time == time;
    });
    if (match == m_said.end())
        return false;  // made by the toolkit or a test, not said by the display
    bool relay = false;
    const size_t before = static_cast<size_t>(match - m_said.begin());
    for (size_t i = 0; i < before; ++i) {
        const Said said = m_said.front();
        m_said.pop_front();
        relay = Apply(said) || relay;
    }
    m_said.pop_front();
    // The event itself: any button but the right one's press and release
    // ends a right click's wait (the click is over, or never came).
    if (kind == Said::Button && code != kRightButton)
        m_rightClickWaits = false;
    return relay;
}

bool KeyboardOwner::Apply(const Said& said)
{
    switch (said.kind) {
    case Said::Key: return false;
    case Said::Button:
        // A button the game never saw: the click it belonged to is over.
        if (said.code != kRightButton || !said.press)
            m_rightClickWaits = false;
        return false;
    case Said::Focus:
        if (m_awaitedMarker != 0 || IndexOf(said.window) < 0)
            return false;  // said before the latest show, or of a window not shown
        if (Blocked(said.window))
            return true;
        Activate(said.window);
        return false;
    case Said::RightPress:
        if (said.code != 0)
            m_rightClickWaits = true;
        return false;
    case Said::Marker:
        if (said.code == m_awaitedMarker)
            m_awaitedMarker = 0;
        return false;
    }
    return false;
}

void KeyboardOwner::Activate(Window window)
{
    const int index = IndexOf(window);
    if (index < 0 || Blocked(window))
        return;
    m_windows.erase(m_windows.begin() + index);
    m_windows.push_back(window);
}

bool KeyboardOwner::IsModal(Window window) const
{
    return std::find(m_modal.begin(), m_modal.end(), window) != m_modal.end();
}

int KeyboardOwner::IndexOf(Window window) const
{
    const auto it = std::find(m_windows.begin(), m_windows.end(), window);
    return it == m_windows.end() ? -1 : static_cast<int>(it - m_windows.begin());
}
