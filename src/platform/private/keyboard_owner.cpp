#include "keyboard_owner.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

// What the display said and the game never handled (a key an input method
// took) goes once this many newer words wait behind it.
constexpr size_t kMostSaid = 1024;
// Closes kept while their markers are on the way.
constexpr size_t kMostCloses = 64;
constexpr uint64_t kNotYet = std::numeric_limits<uint64_t>::max();

const char* PressWord(bool press) { return press ? "press" : "release"; }

}  // namespace

void KeyboardOwner::FollowDisplay(bool rawKeys)
{
    Log(std::string("follow-display ") + (rawKeys ? "1" : "0"));
    m_display = true;
    m_rawKeys = rawKeys;
}

void KeyboardOwner::Shown(Window window)
{
    Log("shown " + N(window));
    m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), window), m_windows.end());
    m_windows.push_back(window);
    m_showNumber[window] = ++m_shows;
    // A window that takes the keyboard takes the keys a right click held.
    std::erase_if(m_made, [](const Made& m) { return m.handled; });
    AskKeyboard(window);
    if (m_display)
        m_showMarker = RequestMarker();
}

void KeyboardOwner::ShownPopup(Window window)
{
    Log("popup " + N(window));
    if (std::find(m_popups.begin(), m_popups.end(), window) == m_popups.end())
        m_popups.push_back(window);
}

void KeyboardOwner::Leaving(Window window)
{
    Log("leaving " + N(window));
    const int index = IndexOf(window);
    if (index < 0 || m_windows.size() < 2)
        return;
    m_requests.handFrom = window;
    m_requests.handTo = window == Owner() ? m_windows[m_windows.size() - 2] : Owner();
}

void KeyboardOwner::Hidden(Window window)
{
    Log("hidden " + N(window));
    m_popups.erase(std::remove(m_popups.begin(), m_popups.end(), window), m_popups.end());
    const int index = IndexOf(window);
    if (index < 0)
        return;
    const Window before = Owner();
    m_windows.erase(m_windows.begin() + index);
    for (auto& [key, held] : m_held)
        if (held.window == window)
            held.window = nullptr;
    const bool byKey = !m_handling.empty() && m_handling.back().closes;
    if (m_display && window == before) {
        m_closes.push_back({window, byKey, byKey ? m_handling.back().code : 0, m_shows, RequestMarker(), kNotYet});
        if (m_closes.size() > kMostCloses)
            m_closes.erase(m_closes.begin());
    }
    if (Owner() && Owner() != before)
        AskKeyboard(Owner());
}

void KeyboardOwner::SetModal(Window window, bool modal)
{
    Log("modal " + N(window) + (modal ? " 1" : " 0"));
    m_modal.erase(std::remove(m_modal.begin(), m_modal.end(), window), m_modal.end());
    m_ending.erase(std::remove(m_ending.begin(), m_ending.end(), window), m_ending.end());
    if (modal)
        m_modal.push_back(window);
    else if (Owner())
        AskKeyboard(Owner());  // a modal loop ended: the keyboard's window asks for it back
}

void KeyboardOwner::LoopEnding(Window window)
{
    Log("loop-ending " + N(window));
    if (IsModal(window) && std::find(m_ending.begin(), m_ending.end(), window) == m_ending.end())
        m_ending.push_back(window);
}

void KeyboardOwner::Activated(Window window)
{
    Log("activated " + N(window));
    Activate(window);
    if (Owner() == window)
        AskKeyboard(window);
}

void KeyboardOwner::Forget(Window window)
{
    Log("forget " + N(window));
    Hidden(window);
    m_modal.erase(std::remove(m_modal.begin(), m_modal.end(), window), m_modal.end());
    m_showNumber.erase(window);
    for (Said& said : m_said)
        if (said.window == window)
            said.window = nullptr;
    for (Close& close : m_closes)
        if (close.window == window)
            close.window = nullptr;
    if (m_requests.askKeyboard == window)
        m_requests.askKeyboard = nullptr;
    if (m_requests.handFrom == window || m_requests.handTo == window)
        m_requests.handFrom = m_requests.handTo = nullptr;
}

bool KeyboardOwner::Button(Window window, uint32_t button, bool press, uint32_t time)
{
    CatchUp(Said::Button, button, press, time);
    bool reaches = !Blocked(window);
    const auto made = FindMade(button, press, time);
    if (made != m_made.end()) {
        // What the pointer made before it and the game never got, a window
        // manager kept: the display hands on the pointer's events in order.
        const Made event = *made;
        const auto next = m_made.erase(m_made.begin(), made + 1);
        if (press)
            PressHandled(button, event.time, reaches);
        else
            reaches = reaches && event.pressHandled;
        // A right click's wait ends once its release has been handled.
        if (!press && button == kRightButton && reaches)
            m_made.insert(next, Made{event.button, false, event.time, event.pressTime, true, true, true, 0, true});
    }
    if (reaches && press) {
        Activate(window);
        m_closes.clear();  // the player went on with the mouse
    }
    Log("button " + N(window) + " " + std::to_string(button) + " " + PressWord(press) + " " + std::to_string(time) +
        (reaches ? " -> reaches" : " -> dropped"));
    return reaches;
}

void KeyboardOwner::ButtonHandled(uint32_t button, bool press)
{
    Log("button-handled " + std::to_string(button) + " " + PressWord(press));
    if (button == kRightButton && !press)
        std::erase_if(m_made, [](const Made& m) { return m.handled; });
}

KeyboardOwner::Route KeyboardOwner::Key(uint32_t code, bool press, bool toolkitRepeat, uint32_t time, Window receiver,
                                        bool escape)
{
    const Said* word = CatchUp(Said::Key, code, press, time);
    const bool said = word != nullptr;
    const bool repeat = said && m_rawKeys ? word->flag : toolkitRepeat;
    const uint64_t seq = said ? word->seq : kNotYet;
    if (said)  // a close whose marker came back before this key holds no later key
        m_closes.erase(
            std::remove_if(m_closes.begin(), m_closes.end(), [seq](const Close& c) { return c.markerSeq < seq; }),
            m_closes.end());

    Route route{nullptr, repeat, press || !repeat};
    const Window owner = Owner() ? Owner() : receiver;
    Held& held = m_held[code];
    // A repeat or release goes where its press went, while that window keeps the keyboard.
    const Window pressedHere = held.down && held.window == owner ? owner : nullptr;
    if (std::find(m_popups.begin(), m_popups.end(), receiver) != m_popups.end()) {
        route.to = receiver;
    } else if (!press) {
        if (!repeat) {
            route.to = pressedHere;
            held.down = false;
        }
    } else if (repeat) {
        route.to = pressedHere;
    } else {
        const Close* close = said ? HeldBy(code, escape, seq) : nullptr;
        route.to = close ? ShownSince(*close) : owner;
        held = Held{route.to, true};
    }
    m_handling.push_back({code, said && press && !repeat, seq});
    Log("key " + std::to_string(code) + " " + PressWord(press) + " " + (toolkitRepeat ? "1 " : "0 ") +
        std::to_string(time) + " " + N(receiver) + (escape ? " esc" : "") + " -> " + N(route.to) +
        (repeat ? " repeat" : " fresh"));
    return route;
}

void KeyboardOwner::KeyArrives(uint32_t code, bool press, uint32_t time)
{
    Log("key-arrives " + std::to_string(code) + " " + PressWord(press) + " " + std::to_string(time));
    ApplyBefore(Said::Key, code, press, time);
}

void KeyboardOwner::KeyHandled()
{
    Log("key-handled");
    if (!m_handling.empty())
        m_handling.pop_back();
}

// The close a fresh press the display said belongs to: one whose marker
// came back after the press, made by the same key, or any for an Esc (null:
// none).
const KeyboardOwner::Close* KeyboardOwner::HeldBy(uint32_t code, bool escape, uint64_t seq) const
{
    const auto close = std::find_if(m_closes.begin(), m_closes.end(), [&](const Close& c) {
        return seq < c.markerSeq && (escape || (c.byKey && c.code == code));
    });
    return close == m_closes.end() ? nullptr : &*close;
}

// The window with the keyboard when it was shown after the close, else none.
KeyboardOwner::Window KeyboardOwner::ShownSince(const Close& close) const
{
    const auto shown = m_showNumber.find(Owner());
    return shown != m_showNumber.end() && shown->second > close.shows ? Owner() : nullptr;
}

void KeyboardOwner::DisplayKey(uint32_t code, bool press, uint32_t time)
{
    Log("display-key " + std::to_string(code) + " " + PressWord(press) + " " + std::to_string(time));
    if (!m_keySaid || MadeAfter(time, m_lastKeyTime))
        m_lastKeyTime = time;
    m_keySaid = true;
    std::set<uint32_t>& made = press ? m_madePress : m_madeRelease;
    const bool repeat = made.erase(code) == 0;
    Say({Said::Key, code, press, time, nullptr, repeat, 0});
}

void KeyboardOwner::DisplayButton(uint32_t button, bool press, uint32_t time)
{
    if (IsWheel(button))
        return;
    Log("display-button " + std::to_string(button) + " " + PressWord(press) + " " + std::to_string(time));
    if (const auto made = FindMade(button, press, time); made != m_made.end()) {
        made->given = true;
        // A press handed on after a key made later: a window manager held
        // the pointer back, and what the pointer made behind the press the
        // display tells only now. Keys made after the press wait for a
        // marker sent now, which comes back after that.
        if (press && m_keySaid && MadeAfter(m_lastKeyTime, time)) {
            if (m_fence == 0 || MadeAfter(m_fenceTime, time))
                m_fenceTime = time;
            m_fence = NextMarker();
            m_clickMarkers.push_back(m_fence);
        }
    }
    Say({Said::Button, button, press, time, nullptr, false, 0});
}

void KeyboardOwner::DisplayFocus(Window window)
{
    Log("display-focus " + N(window));
    // Keys made while the keyboard was elsewhere went elsewhere.
    m_madePress.clear();
    m_madeRelease.clear();
    Say({Said::Focus, 0, false, 0, window, false, 0});
}

void KeyboardOwner::DisplayFocusLeft(Window window) const { Log("# display-focus-left " + N(window)); }

void KeyboardOwner::DisplayRawKey(uint32_t code, bool press)
{
    Log("display-raw-key " + std::to_string(code) + " " + PressWord(press));
    (press ? m_madePress : m_madeRelease).insert(code);
}

void KeyboardOwner::DisplayRawButton(uint32_t button, bool press, uint32_t time, Window pointerIn, bool managerModifier)
{
    if (IsWheel(button))
        return;
    Log("display-raw-button " + std::to_string(button) + " " + PressWord(press) + " " + std::to_string(time) + " " +
        N(pointerIn) + (managerModifier ? " 1" : " 0"));
    Down& down = m_down[button];
    if (press) {
        // The game is to get it, a window shut out too (which drops it): a
        // window manager may hold it back meanwhile.
        const bool game = IndexOf(pointerIn) >= 0 && !managerModifier;
        down = Down{time, game, game && !Blocked(pointerIn), false};
        if (game)
            m_made.push_back(Made{button, true, time, time, false, false, false, 0, down.waits});
    } else if (down.game) {
        // Its event follows at once unless a window manager took it: the
        // marker sent now comes back after it.
        m_made.push_back(Made{button, false, time, down.time, down.handled, false, false, NextMarker(), down.waits});
        m_clickMarkers.push_back(m_lastMarker);
        down.game = false;
    }
    if (m_made.size() > kMostSaid)
        m_made.pop_front();
}

void KeyboardOwner::DisplayMarker(uint32_t id)
{
    Log("display-marker " + std::to_string(id));
    bool waitOver = id == m_fence;
    if (waitOver)
        m_fence = 0;
    // A release whose event has not come before its marker, a window manager
    // took, and with it what the pointer made before that never came.
    const auto taken =
        std::find_if(m_made.begin(), m_made.end(), [id](const Made& m) { return m.marker == id && !m.given; });
    if (taken != m_made.end()) {
        m_made.erase(std::remove_if(m_made.begin(), taken + 1, [](const Made& m) { return !m.given; }), taken + 1);
        waitOver = true;
    }
    if (waitOver && m_waitOver)
        m_waitOver();
    Say({Said::Marker, id, false, 0, nullptr, false, 0});
}

KeyboardOwner::Requests KeyboardOwner::TakeRequests()
{
    Requests requests = std::move(m_requests);
    m_requests = Requests{};
    return requests;
}

std::vector<uint32_t> KeyboardOwner::TakeClickMarkers() { return std::exchange(m_clickMarkers, {}); }

bool KeyboardOwner::KeysWait(bool messagesPosted, uint32_t time) const
{
    return messagesPosted || InputWaits() || (m_fence != 0 && MadeAfter(time, m_fenceTime)) ||
           std::any_of(m_made.begin(), m_made.end(),
                       [time](const Made& m) { return m.waits && !MadeAfter(m.time, time); });
}

bool KeyboardOwner::MadeAfter(uint32_t time, uint32_t than) { return static_cast<int32_t>(time - than) > 0; }

bool KeyboardOwner::IsWheel(uint32_t button) { return button >= 4 && button <= 7; }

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

void KeyboardOwner::Trace(std::function<void(const std::string&)> trace, std::function<std::string(Window)> name)
{
    m_trace = std::move(trace);
    m_name = std::move(name);
}

void KeyboardOwner::Say(Said said)
{
    said.seq = ++m_saidCount;
    m_said.push_back(said);
    while (m_said.size() > kMostSaid) {
        const Said oldest = m_said.front();
        m_said.pop_front();
        Apply(oldest);
    }
}

// Applies what the display said before its word of this event; that word,
// or the end when it said nothing of it (the toolkit or a test made it).
std::deque<KeyboardOwner::Said>::iterator KeyboardOwner::ApplyBefore(Said::Kind kind, uint32_t code, bool press,
                                                                     uint32_t time)
{
    const auto match = std::find_if(m_said.begin(), m_said.end(), [&](const Said& s) {
        return s.kind == kind && s.code == code && s.press == press && s.time == time;
    });
    if (match == m_said.end())
        return match;
    const size_t before = static_cast<size_t>(match - m_said.begin());
    for (size_t i = 0; i < before; ++i) {
        const Said said = m_said.front();
        m_said.pop_front();
        Apply(said);
    }
    return m_said.begin();
}

// The word the display said of this event, after what it said before.
const KeyboardOwner::Said* KeyboardOwner::CatchUp(Said::Kind kind, uint32_t code, bool press, uint32_t time)
{
    const auto passed = std::find_if(m_passedKeys.begin(), m_passedKeys.end(), [&](const Said& s) {
        return s.kind == kind && s.code == code && s.press == press && s.time == time;
    });
    if (passed != m_passedKeys.end()) {
        m_caught = *passed;
        m_passedKeys.erase(passed);
        return &m_caught;
    }
    if (ApplyBefore(kind, code, press, time) == m_said.end())
        return nullptr;
    m_caught = m_said.front();
    m_said.pop_front();
    return &m_caught;
}

void KeyboardOwner::Apply(const Said& said)
{
    switch (said.kind) {
    case Said::Key:
        // A key still to come (it waits): its word is kept for it.
        m_passedKeys.push_back(said);
        if (m_passedKeys.size() > kMostSaid)
            m_passedKeys.pop_front();
        return;
    case Said::Button:
        // A button event the game passed by (the toolkit kept it): it and
        // what the pointer made before it are over.
        if (const auto made = FindMade(said.code, said.press, said.time); made != m_made.end())
            m_made.erase(m_made.begin(), made + 1);
        return;
    case Said::Focus:
        if (m_showMarker != 0 || IndexOf(said.window) < 0)
            return;  // said before the latest show, or of a window not shown
        if (Blocked(said.window))
            AskKeyboard(Modal());
        else
            Activate(said.window);
        return;
    case Said::Marker:
        if (said.code == m_showMarker)
            m_showMarker = 0;
        for (Close& close : m_closes)
            if (close.marker == said.code)
                close.markerSeq = said.seq;
        return;
    }
}

void KeyboardOwner::Activate(Window window)
{
    const int index = IndexOf(window);
    if (index < 0 || Blocked(window))
        return;
    m_windows.erase(m_windows.begin() + index);
    m_windows.push_back(window);
}

uint32_t KeyboardOwner::NextMarker()
{
    if (++m_lastMarker == 0)
        ++m_lastMarker;
    return m_lastMarker;
}

uint32_t KeyboardOwner::RequestMarker()
{
    m_requests.markers.push_back(NextMarker());
    return m_lastMarker;
}

// The pointer's own word of a button event the display gave at `time`: the
// latest made at or before it (the display may stamp the event a little
// later than the pointer made it).
std::deque<KeyboardOwner::Made>::iterator KeyboardOwner::FindMade(uint32_t button, bool press, uint32_t time)
{
    auto found = m_made.end();
    for (auto it = m_made.begin(); it != m_made.end(); ++it)
        if (it->button == button && it->press == press && !it->handled && !MadeAfter(it->time, time))
            found = it;
    return found;
}

// The game handled (or dropped, `reaches` false) the press of `button` made
// at `time`: its release goes the same way.
void KeyboardOwner::PressHandled(uint32_t button, uint32_t time, bool reaches)
{
    Down& down = m_down[button];
    if (down.time == time)
        down.handled = down.waits = reaches;
    for (Made& made : m_made)
        if (made.button == button && !made.press && made.pressTime == time)
            made.pressHandled = made.waits = reaches;
}

bool KeyboardOwner::IsModal(Window window) const
{
    return std::find(m_modal.begin(), m_modal.end(), window) != m_modal.end();
}

int KeyboardOwner::IndexOf(Window window) const
{
    if (!window)
        return -1;
    const auto it = std::find(m_windows.begin(), m_windows.end(), window);
    return it == m_windows.end() ? -1 : static_cast<int>(it - m_windows.begin());
}

void KeyboardOwner::Log(const std::string& line) const
{
    if (m_trace)
        m_trace(line);
}

std::string KeyboardOwner::N(Window window) const
{
    if (!window)
        return "nowhere";
    if (m_name)
        return m_name(window);
    char text[32];
    std::snprintf(text, sizeof text, "%p", window);
    return text;
}
