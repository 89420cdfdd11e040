// Where a key or a click goes: the owner's rules, each case a script in the
// words of the owner's own trace (PARVOLUNE_INPUT_TRACE), so that what the
// game recorded in a failure replays here as it stands. A line is a call,
// its expected answer after "->" ("esc" before it marks an Esc); "owner",
// "modal-window", "blocked", "waits", "input-waits", "asks", "hands" and
// "click-markers" check the owner's state.
#include "keyboard_owner.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using W = KeyboardOwner::Window;

// Windows are names to the rules; "nowhere" is none.
class Names {
public:
    // Turns a script's window word into a window. "nowhere" gives null, and any other word gives
    // the pointer to its copy in m_names. A second call with the same word finds the element that
    // insert already holds and returns the same pointer. So "tank" on two lines is one window to
    // the owner, and pointer equality stands for name equality.
    W operator()(const std::string& name)
    {
        // "nowhere" never enters the set, so it can't name a real window, and Of turns null back
        // into it.
        if (name == "nowhere")
            return nullptr;
        // std::set nodes don't move when other names are inserted, so each c_str stays valid as
        // long as this Names lives. The owner keeps these pointers, which is why one Names serves
        // a whole Replay.
        return m_names.insert(name).first->c_str();
    }
    // Reverses operator(): it reads a window back as the C string it was made from, and null as
    // "nowhere". Only windows made by a Names, or null, print this way, which holds for everything
    // the owner hands back during Replay.
    static std::string Of(W window) { return window ? static_cast<const char*>(window) : "nowhere"; }

private:
    // Owns the strings the windows point into; a set, so each name is stored once and keeps one
    // address.
    std::set<std::string> m_names;
};

// Any word other than "press", a misspelling included, reads as a release.
bool Press(const std::string& word) { return word == "press"; }

// Runs a script; the lines whose answer differs, with what came instead.
std::vector<std::string> Replay(KeyboardOwner& owner, const std::string& script)
{
    // Local to one script run, so a trace replayed into a new owner gets fresh pointers for the
    // same names; only the names carry over.
    Names names;
    // One message per mismatched or unknown line; empty means the whole script held.
    std::vector<std::string> wrong;
    std::istringstream lines(script);
    std::string line;
    // Counts every line, blank lines and notes included. The raw-string scripts start with a
    // newline, so their first call is numbered 2 in a failure message.
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Each line gets its own stream, so a missing token leaves a string empty or a number at
        // its 0 start rather than taking a word from the next line.
        std::istringstream in(line);
        // For a call that answers nothing, got and expected both stay empty and the line passes;
        // words after such a call's arguments are never read.
        std::string call, arrow, expected;
        in >> call;
        // A line starting with '#' is a note for the reader, as in the modal cases.
        if (call.empty() || call[0] == '#')
            continue;
        std::string got;
        // Reads the "-> X" after a call's own arguments. The arrow word itself is never checked,
        // only the expected answer after it.
        auto answer = [&](const std::string& value) {
            in >> arrow >> expected;
            got = value;
        };
        // Reused by every call: w names the window, a and b carry the numbers (button, key or
        // flag, then time), and how is the press or release word.
        std::string w, w2, how;
        uint32_t a = 0, b = 0;
        // "follow-display 1" switches on following the display's own words. The cases without it
        // check the rules that rest on the toolkit's word alone.
        if (call == "follow-display") {
            in >> a;
            owner.FollowDisplay(a != 0);
        } else if (call == "shown") {
            in >> w;
            owner.Shown(names(w));
        } else if (call == "popup") {
            in >> w;
            // A popup, like the open list in the key cases, takes the keys the toolkit gives it;
            // once it is hidden, the same keys go to the window beneath.
            owner.ShownPopup(names(w));
        } else if (call == "leaving") {
            in >> w;
            // "leaving W" comes before "hidden W"; the "hands" check after it reads what the
            // leaving window passes on.
            owner.Leaving(names(w));
        } else if (call == "hidden") {
            in >> w;
            owner.Hidden(names(w));
        } else if (call == "modal") {
            in >> w >> a;
            // "modal W 1" marks W's modal loop as started and "modal W 0" as returned. The cases
            // mark it before "shown W", and "modal-window" answers nowhere until the show.
            owner.SetModal(names(w), a != 0);
        } else if (call == "loop-ending") {
            in >> w;
            // The modal-loop cases expect "input-waits 1" from this call until the matching "modal
            // W 0", and a nested loop's end releases only its own wait.
            owner.LoopEnding(names(w));
        } else if (call == "activated") {
            in >> w;
            owner.Activated(names(w));
        } else if (call == "forget") {
            in >> w;
            // Forgetting a window drops it from the owner's rules. The cases expect no "asks" and
            // no "hands" for it afterwards.
            owner.Forget(names(w));
        } else if (call == "button") {
            in >> w >> a >> how >> b;
            // "button W N press|release T": the window the toolkit gave, the button number and the
            // event's time. "reaches" means the owner lets it through to the game, "dropped" that
            // it doesn't.
            answer(owner.Button(names(w), a, Press(how), b) ? "reaches" : "dropped");
        } else if (call == "button-handled") {
            in >> a >> how;
            // The game has finished with that button event. In the right-click case, "waits 1020"
            // goes from 1 to 0 only after the release is handled here.
            owner.ButtonHandled(a, Press(how));
        } else if (call == "key") {
            // The key line has an optional word before the arrow. For example, "key 9 press 0 100
            // dialog esc -> dialog fresh" reads key 9, press, repeat 0, time 100, window dialog.
            // It then reads "esc" into the arrow slot, so escape is true and the real arrow is
            // read next.
            uint32_t repeat = 0;
            in >> a >> how >> repeat >> b >> w >> arrow;
            const bool escape = arrow == "esc";
            if (escape)
                in >> arrow;
            // The route gives the window the key goes to and whether it counts as a repeat. Both
            // are compared as one "window kind" pair, so a right window with the wrong kind still
            // fails.
            const KeyboardOwner::Route route = owner.Key(a, Press(how), repeat != 0, b, names(w), escape);
            in >> expected;
            std::string kind;
            in >> kind;
            // For example, a route to nowhere marked repeat prints "nowhere repeat", which is what
            // the cases expect for repeats of a key whose window lost the keyboard.
            got = Names::Of(route.to) + " " + (route.repeat ? "repeat" : "fresh");
            // The kind word is read after the owner has answered, so it belongs only to the
            // expected side.
            expected += " " + kind;
        } else if (call == "key-arrives") {
            in >> a >> how >> b;
            // Answers nothing. The window-manager cases use it for a key the toolkit has while
            // button events held back before it are still outstanding.
            owner.KeyArrives(a, Press(how), b);
        } else if (call == "key-handled") {
            // Takes no key: each script pairs it with the "key" line just before it, and the focus
            // cases expect display words to be applied as each key is handled.
            owner.KeyHandled();
        } else if (call == "display-key") {
            in >> a >> how >> b;
            // The display's word of a key event with the display's time. Without a raw key word
            // before it, the repeat cases expect it to count as the display's own repeat.
            owner.DisplayKey(a, Press(how), b);
        } else if (call == "display-button") {
            in >> a >> how >> b;
            // The display's word of a button event. Its time may be a little later than the raw
            // event's, as in the case where the display stamps 1001 for a press made at 1000.
            owner.DisplayButton(a, Press(how), b);
        } else if (call == "display-focus") {
            in >> w;
            // The display saying a window has the keyboard. The cases expect it to count only if
            // it comes after the marker of the latest show, and only for a window that is shown.
            owner.DisplayFocus(names(w));
        } else if (call == "display-raw-key") {
            in >> a >> how;
            // A raw key word: the keyboard itself made a key. It carries no time; the display-key
            // after it gives one.
            owner.DisplayRawKey(a, Press(how));
        } else if (call == "display-raw-button") {
            // The pointer's own button event: button, time, the window it was over, and a last
            // word that is 1 for a press with Alt or Super held. The cases expect such a press, a
            // press elsewhere, and one on a window shut out to keep nothing waiting.
            uint32_t modifier = 0;
            in >> a >> how >> b >> w >> modifier;
            owner.DisplayRawButton(a, Press(how), b, names(w), modifier != 0);
        } else if (call == "display-marker") {
            in >> a;
            // Reports that marker N came back from the display. The cases number markers in the
            // order the owner sends them, for shows and (per "click-markers") for clicks, and a
            // focus or a close counts relative to them.
            owner.DisplayMarker(a);
        } else if (call == "owner") {
            in >> expected;
            got = Names::Of(owner.Owner());
        } else if (call == "modal-window") {
            in >> expected;
            got = Names::Of(owner.Modal());
        } else if (call == "blocked") {
            in >> w >> expected;
            got = owner.Blocked(names(w)) ? "1" : "0";
        } else if (call == "waits") {
            // "waits [TIME] X": whether a key made at TIME (else last of all) waits.
            std::string first;
            in >> first >> expected;
            // With two words, "waits 150 1" asks about a key made at time 150. With one, "waits 0"
            // leaves expected empty, so the single word becomes the expected answer and the
            // default time below is used.
            const bool timed = !expected.empty();
            if (!timed)
                expected = first;
            // Times are unsigned and the "times wrap" case expects them to compare across the
            // 32-bit wrap: after a press at 4294967290, a key at 5 waits and one at 4294967280
            // doesn't.
            got = owner.KeysWait(false, timed ? std::stoul(first) : 0x7fffffffu) ? "1" : "0";
        } else if (call == "click-markers") {
            // Collects every remaining word on the line, so "click-markers 3 4" expects both
            // markers in that order.
            std::string ids, id;
            while (in >> id)
                ids += (ids.empty() ? "" : " ") + id;
            // An empty list on either side prints as "none", so "click-markers" alone expects the
            // owner to hand back none.
            expected = ids.empty() ? "none" : ids;
            got.clear();
            for (uint32_t marker : owner.TakeClickMarkers())
                got += (got.empty() ? "" : " ") + std::to_string(marker);
            if (got.empty())
                got = "none";
        } else if (call == "input-waits") {
            in >> expected;
            got = owner.InputWaits() ? "1" : "0";
        } else if (call == "asks") {
            in >> expected;
            // Each "asks" reads the requests once. The first case expects "asks tank" and then
            // "asks nowhere", so a request is reported only once.
            got = Names::Of(owner.TakeRequests().askKeyboard);
        } else if (call == "hands") {
            std::string to;
            in >> expected >> to;
            expected += " " + to;
            // One read gives both halves of the hand-over, so a "hands" line consumes the requests
            // as "asks" does.
            const KeyboardOwner::Requests requests = owner.TakeRequests();
            got = Names::Of(requests.handFrom) + " " + Names::Of(requests.handTo);
        } else {
            // An unknown call is reported on its own and skips the comparison, so a misspelled
            // call fails the case rather than passing unnoticed.
            wrong.push_back("line " + std::to_string(number) + ": no such call: " + line);
            continue;
        }
        // The message keeps the whole script line and the answer that came instead, enough to find
        // the step in the case's raw string.
        if (got != expected)
            wrong.push_back("line " + std::to_string(number) + ": " + line + "  (got " + got + ")");
    }
    return wrong;
}

// One named script. The name prefixes each failure it produces.
struct Case {
    const char* what;
    const char* script;
};

// Each case gets a fresh owner, so no window, modal loop, marker or waiting key carries over from
// the case before.
void RunCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        KeyboardOwner owner;
        // ADD_FAILURE records the failure and carries on, so one run lists every wrong line of
        // every case rather than stopping at the first.
        for (const std::string& wrong : Replay(owner, c.script))
            ADD_FAILURE() << c.what << ": " << wrong;
    }
}

// clang-format off

TEST(KeyboardOwnerTest, TheWindowShownLastHasTheKeyboardUntilItGoes)
{
    // Windows stack in show order, and the top one has the keyboard. For example, with tank,
    // dialog and bar shown, hiding bar gives it to dialog, and showing tank again puts tank back
    // on top. A leaving window hands the display's keyboard to the next window; it hands nothing
    // when none follows, when the next has been forgotten, or when the window was never shown.
    RunCases({
        {"shown, hidden and shown again", R"(
            owner nowhere
            shown tank
            shown dialog
            shown bar
            owner bar
            hidden bar
            owner dialog
            hidden dialog
            owner tank
            shown dialog
            shown tank
            owner tank
            hidden tank
            owner dialog
        )"},
        {"a shown window asks for the keyboard, and the one that has it again", R"(
            shown tank
            asks tank
            shown dialog
            asks dialog
            hidden dialog
            asks tank
            asks nowhere
        )"},
        {"a window that goes hands the display's keyboard to the one that has it next, before the display hears of it",
         R"(
            shown tank
            shown background
            shown music
            leaving music
            hands music background
            hidden music
            leaving tank
            hands tank background
            leaving background
            hands background tank
            hidden background
            hidden tank
            shown tank
            leaving tank
            hands nowhere nowhere
            leaving stranger
            hands nowhere nowhere
        )"},
        {"a window that goes while the next is gone hands nothing", R"(
            shown tank
            shown dialog
            leaving dialog
            forget tank
            hands nowhere nowhere
        )"},
        {"the game activates a window it shows again", R"(
            shown tank
            shown dialog
            button tank 1 press 10 -> reaches
            owner tank
            activated dialog
            owner dialog
            asks dialog
        )"},
    });
}

// Windows shut out by a modal window keep no keyboard and get no clicks; the modal state is read
// only once the marked window has been shown.
TEST(KeyboardOwnerTest, AModalWindowShutsOutTheWindowsBelowIt)
{
    // In the first case, clicks first move the keyboard between tank and dialog. Then bar is
    // marked modal and shown, a press on tank and a release on dialog are dropped, and bar keeps
    // the keyboard. In the second case, a press dropped under the modal bar at 100 takes its
    // release at 110 with it, though bar has gone by then. The next click, 200 and 210, reaches.
    RunCases({
        {"clicks activate, but not a window shut out", R"(
            shown tank
            shown dialog
            button tank 1 press 10 -> reaches
            owner tank
            button dialog 1 press 20 -> reaches
            owner dialog
            # marked before it shows, as a modal loop does
            modal bar 1
            modal-window nowhere
            shown bar
            modal-window bar
            blocked tank 1
            blocked dialog 1
            blocked bar 0
            asks bar
            button tank 1 press 30 -> dropped
            button dialog 1 release 40 -> dropped
            owner bar
            asks nowhere
        )"},
        {"a release whose press a modal window shut out goes nowhere, though the modal window went meanwhile", R"(
            follow-display 1
            shown tank
            modal bar 1
            shown bar
            display-raw-button 1 press 100 tank 0
            display-button 1 press 100
            waits 150 0
            button tank 1 press 100 -> dropped
            hidden bar
            modal bar 0
            display-raw-button 1 release 110 tank 0
            display-button 1 release 110
            waits 150 0
            button tank 1 release 110 -> dropped
            display-raw-button 1 press 200 tank 0
            display-raw-button 1 release 210 tank 0
            button tank 1 press 200 -> reaches
            button tank 1 release 210 -> reaches
        )"},
        {"a modal box over the bar shuts out the bar; the loops end in turn", R"(
            shown tank
            modal bar 1
            shown bar
            modal box 1
            shown box
            blocked bar 1
            modal-window box
            hidden box
            modal box 0
            blocked bar 0
            owner bar
            asks bar
            hidden bar
            modal bar 0
            blocked tank 0
            modal-window nowhere
            owner tank
            asks tank
        )"},
        {"a modal loop's end asks for the keyboard for the window that has it", R"(
            shown tank
            modal box 1
            shown box
            asks box
            hidden box
            asks tank
            modal box 0
            asks tank
        )"},
        {"a window forgotten asks nothing; a click on a window shut out asks nothing", R"(
            shown tank
            modal bar 1
            shown bar
            shown dialog
            asks dialog
            button tank 1 press 10 -> dropped
            forget bar
            asks nowhere
            owner dialog
        )"},
        {"a modeless window shown over a modal one is not shut out", R"(
            shown tank
            modal bar 1
            shown bar
            shown dialog
            blocked dialog 0
            blocked tank 1
            owner dialog
        )"},
    });
}

// The display's word that a window has the keyboard, and the keys around it,
// in the display's order; applied as the game handles each key.
TEST(KeyboardOwnerTest, TheDisplaysFocusCountsInItsOrderAndOnlyAfterTheLatestShow)
{
    // A focus moves the keyboard only for keys the display made after the focus. In the first
    // case, key 9 at 100 still goes to dialog, while key 65 at 200, said after "display-focus
    // tank", goes to tank. A focus before the marker of dialog's show is ignored, as is a focus on
    // a window never shown. A focus on a window shut out makes bar ask for the keyboard again.
    RunCases({
        {"a focus said after the show's marker moves the keyboard for the keys after it", R"(
            follow-display 1
            shown tank
            display-marker 1
            shown dialog
            display-marker 2
            display-raw-key 9 press
            display-key 9 press 100
            display-focus tank
            display-raw-key 65 press
            display-key 65 press 200
            key 9 press 0 100 tank -> dialog fresh
            key-handled
            key 65 press 0 200 tank -> tank fresh
            key-handled
        )"},
        {"a focus said before the show's marker is old news", R"(
            follow-display 1
            shown tank
            display-marker 1
            shown dialog
            display-focus tank
            display-marker 2
            display-raw-key 65 press
            display-key 65 press 200
            key 65 press 0 200 tank -> dialog fresh
            key-handled
        )"},
        {"a focus on a window not shown is none", R"(
            follow-display 1
            shown dialog
            display-marker 1
            display-focus box
            display-raw-key 65 press
            display-key 65 press 200
            key 65 press 0 200 dialog -> dialog fresh
            key-handled
        )"},
        {"a focus on a window a modal one shuts out: the modal window asks for the keyboard back", R"(
            follow-display 1
            shown tank
            modal bar 1
            shown bar
            display-marker 2
            asks bar
            display-focus tank
            display-raw-key 9 press
            display-key 9 press 300
            key 9 press 0 300 tank -> bar fresh
            asks bar
            key-handled
        )"},
        {"the display's words are applied in its order, not as they arrive: a focus after a waiting key", R"(
            follow-display 1
            shown tank
            display-marker 1
            shown dialog
            display-marker 2
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 9 release
            display-key 9 release 110
            display-focus tank
            key 9 press 0 100 tank -> dialog fresh
            key-handled
            owner dialog
        )"},
    });
}

// The pointer's button events reach the game in the pointer's order, but a
// window manager may hold them back (its click-to-focus grab) while the keys
// go on. A key waits until the game has handled every button event the
// pointer made on a shown window of the game before it (a right release: one
// turn after, or until the window it shows). A release goes only where its
// own press went: a press a window manager took leaves no half.
TEST(KeyboardOwnerTest, KeysWaitForTheButtonEventsMadeBeforeThem)
{
    // In the first case, a right click at 1000/1010 makes a key at 999 not wait, while keys at
    // 1005 and 1020 wait. After the press is handled, the key at 1005 is free and the key at 1020
    // still waits for the release. It waits until button-handled, not just until the release
    // reaches the game. The later cases cover presses the window manager took (their releases are
    // dropped) and markers that end the wait of a click taken whole. They also cover events the
    // game passed by and keys made while a button was held.
    RunCases({
        {"a right click: a key made after it waits until the release has been handled", R"(
            follow-display 1
            shown tank
            display-raw-button 3 press 1000 tank 0
            display-button 3 press 1000
            display-raw-button 3 release 1010 tank 0
            click-markers 2
            display-button 3 release 1010
            waits 999 0
            waits 1005 1
            waits 1020 1
            button tank 3 press 1000 -> reaches
            waits 1005 0
            waits 1020 1
            button tank 3 release 1010 -> reaches
            waits 1020 1
            button-handled 3 release
            waits 1020 0
        )"},
        {"the display stamps a button event a little later than the pointer made it", R"(
            follow-display 1
            shown tank
            display-raw-button 3 press 1000 tank 0
            display-button 3 press 1001
            display-raw-button 3 release 1001 tank 0
            display-button 3 release 1003
            display-raw-button 3 press 1100 tank 0
            display-button 3 press 1100
            display-raw-button 3 release 1101 tank 0
            display-button 3 release 1101
            waits 1005 1
            button tank 3 press 1001 -> reaches
            button tank 3 release 1003 -> reaches
            button-handled 3 release
            waits 1005 0
            waits 1100 1
            button tank 3 press 1100 -> reaches
            button tank 3 release 1101 -> reaches
            button-handled 3 release
            waits 1200 0
        )"},
        {"the bar the release opens takes the keys", R"(
            follow-display 1
            shown tank
            display-raw-button 3 press 1000 tank 0
            display-raw-button 3 release 1010 tank 0
            display-button 3 press 1000
            display-button 3 release 1010
            button tank 3 press 1000 -> reaches
            button tank 3 release 1010 -> reaches
            modal bar 1
            shown bar
            waits 1020 0
        )"},
        {"left clicks: a key waits for the presses and releases made before it, not for those after", R"(
            follow-display 1
            shown tank
            shown dialog
            display-raw-button 1 press 1000 dialog 0
            display-raw-button 1 release 1001 dialog 0
            display-raw-button 1 press 1100 tank 0
            display-raw-button 1 release 1101 tank 0
            waits 999 0
            waits 1050 1
            waits 1200 1
            button dialog 1 press 1000 -> reaches
            waits 1000 0
            waits 1050 1
            button dialog 1 release 1001 -> reaches
            waits 1050 0
            waits 1100 1
            button tank 1 press 1100 -> reaches
            button tank 1 release 1101 -> reaches
            waits 1200 0
        )"},
        {"held back by a window manager: a close box, the tank and Esc; the Esc said first goes last", R"(
            follow-display 1
            shown tank
            shown background
            display-marker 2
            display-raw-button 1 press 100 background 0
            display-raw-key 9 press
            display-key 9 press 300
            key-arrives 9 press 300
            waits 300 1
            display-button 1 press 100
            click-markers 3
            display-raw-button 1 release 101 background 0
            click-markers 4
            display-button 1 release 101
            display-raw-button 1 press 200 tank 0
            display-marker 3
            display-marker 4
            display-button 1 press 200
            click-markers 5
            display-raw-button 1 release 201 tank 0
            click-markers 6
            display-button 1 release 201
            display-marker 5
            display-marker 6
            button background 1 press 100 -> reaches
            button background 1 release 101 -> reaches
            hidden background
            waits 300 1
            button tank 1 press 200 -> reaches
            button tank 1 release 201 -> reaches
            waits 300 0
            key 9 press 0 300 tank esc -> tank fresh
            key-handled
        )"},
        {"held back with the pointer frozen: what it made behind the press the display tells only after it", R"(
            follow-display 1
            shown tank
            shown background
            display-marker 2
            display-raw-button 1 press 100 background 0
            display-raw-key 9 press
            display-key 9 press 300
            key-arrives 9 press 300
            display-button 1 press 100
            click-markers 3
            button background 1 press 100 -> reaches
            waits 99 0
            waits 150 1
            waits 300 1
            display-raw-button 1 release 101 background 0
            display-raw-button 3 press 200 tank 0
            display-marker 3
            waits 300 1
            click-markers 4
            display-button 1 release 101
            button background 1 release 101 -> reaches
            waits 150 0
            display-marker 4
            hidden background
            display-button 3 press 200
            click-markers 6
            button tank 3 press 200 -> reaches
            display-raw-button 3 release 201 tank 0
            click-markers 7
            display-button 3 release 201
            button tank 3 release 201 -> reaches
            modal bar 1
            shown bar
            waits 300 1
            display-marker 5
            display-marker 6
            display-marker 7
            waits 300 0
            key 9 press 0 300 tank esc -> bar fresh
            key-handled
        )"},
        {"a press a window manager took: the release after it is dropped, not paired with the press before", R"(
            follow-display 1
            shown tank
            shown background
            display-marker 2
            display-raw-button 1 press 100 background 0
            display-button 1 press 100
            display-raw-button 1 release 101 background 0
            click-markers 3
            display-marker 3
            display-raw-button 1 press 200 tank 0
            display-raw-button 1 release 201 tank 0
            click-markers 4
            display-button 1 release 201
            display-marker 4
            display-raw-key 9 press
            display-key 9 press 300
            waits 300 1
            button background 1 press 100 -> reaches
            waits 300 1
            button tank 1 release 201 -> dropped
            waits 300 0
            key 9 press 0 300 background esc -> background fresh
            key-handled
        )"},
        {"a click a window manager took whole keeps nothing waiting once the marker sent as it ended comes back", R"(
            follow-display 1
            shown tank
            display-raw-button 1 press 100 tank 0
            waits 150 1
            display-raw-button 1 release 101 tank 0
            click-markers 2
            waits 150 1
            display-marker 2
            waits 150 0
        )"},
        {"a click whose release came before its marker waits for the game", R"(
            follow-display 1
            shown tank
            display-raw-button 1 press 100 tank 0
            display-button 1 press 100
            display-raw-button 1 release 101 tank 0
            display-button 1 release 101
            display-marker 2
            waits 150 1
            button tank 1 press 100 -> reaches
            button tank 1 release 101 -> reaches
            waits 150 0
        )"},
        {"a press elsewhere, on a window shut out or with Alt or Super keeps nothing waiting; the wheel is no button", R"(
            follow-display 1
            shown tank
            display-raw-button 3 press 100 nowhere 0
            display-raw-button 3 release 101 nowhere 0
            display-raw-button 3 press 110 tank 1
            display-raw-button 3 release 111 tank 1
            display-raw-button 3 press 120 hidden-dialog 0
            display-raw-button 4 press 125 tank 0
            display-raw-button 5 press 126 tank 0
            modal bar 1
            shown bar
            display-raw-button 3 press 130 tank 0
            display-raw-button 1 press 140 tank 0
            display-raw-button 3 release 150 tank 0
            # the release of the press shut out is followed, as it goes nowhere
            click-markers 3
            waits 0
            display-raw-button 1 press 160 bar 0
            waits 1
        )"},
        {"a button event the game passed by ends its wait and that of the events before it", R"(
            follow-display 1
            shown tank
            display-raw-button 3 press 50 tank 0
            display-raw-button 3 release 60 tank 0
            display-button 3 release 60
            display-raw-key 9 press
            display-key 9 press 70
            waits 70 1
            key 9 press 0 70 tank -> tank fresh
            key-handled
            waits 70 0
        )"},
        {"a key made as a button is held goes after the press, before the release", R"(
            follow-display 1
            shown tank
            display-raw-button 1 press 100 tank 0
            display-button 1 press 100
            display-raw-key 65 press
            display-key 65 press 150
            display-raw-button 1 release 200 tank 0
            display-button 1 release 200
            waits 150 1
            button tank 1 press 100 -> reaches
            waits 150 0
            waits 250 1
        )"},
        {"times wrap", R"(
            follow-display 1
            shown tank
            display-raw-button 1 press 4294967290 tank 0
            waits 4294967280 0
            waits 5 1
        )"},
    });
}

// A key the keyboard made is one the display says it made (a raw key word);
// a key event without one is the display's own repeat, whatever the toolkit
// says. Without the display's words the toolkit's word is taken.
TEST(KeyboardOwnerTest, ARepeatIsAKeyEventTheKeyboardDidNotMake)
{
    // A key event counts as fresh only when a raw key word came before it. In the first case, the
    // raw press comes before 100 and no raw word comes before 600 or 630, so those two come out as
    // repeats even though the toolkit's repeat flag is 0. In the third case, toolkit flags of 1
    // still give "fresh", since each event has its own raw word. Without follow-display, the flag
    // decides.
    RunCases({
        {"held: the press and its repeats, with no releases between (detectable repeat)", R"(
            follow-display 1
            shown tank
            display-raw-key 9 press
            display-key 9 press 100
            display-key 9 press 600
            display-key 9 press 630
            display-raw-key 9 release
            display-key 9 release 700
            key 9 press 0 100 tank -> tank fresh
            key-handled
            key 9 press 0 600 tank -> tank repeat
            key-handled
            key 9 press 0 630 tank -> tank repeat
            key-handled
            key 9 release 0 700 tank -> tank fresh
            key-handled
        )"},
        {"held: a release and a press of one time between repeats; the toolkit missed it", R"(
            follow-display 1
            shown tank
            display-raw-key 9 press
            display-key 9 press 100
            display-key 9 release 600
            display-key 9 press 600
            display-raw-key 9 release
            display-key 9 release 700
            key 9 press 0 100 tank -> tank fresh
            key-handled
            key 9 release 0 600 tank -> nowhere repeat
            key-handled
            key 9 press 0 600 tank -> tank repeat
            key-handled
            key 9 release 0 700 tank -> tank fresh
            key-handled
        )"},
        {"typed twice in one millisecond: two presses, whatever the toolkit took them for", R"(
            follow-display 1
            shown tank
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 9 release
            display-key 9 release 100
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 9 release
            display-key 9 release 100
            key 9 press 0 100 tank -> tank fresh
            key-handled
            key 9 release 1 100 tank -> tank fresh
            key-handled
            key 9 press 1 100 tank -> tank fresh
            key-handled
            key 9 release 0 100 tank -> tank fresh
            key-handled
        )"},
        {"a key made while the keyboard was elsewhere: repeats after the focus came are repeats", R"(
            follow-display 1
            shown tank
            display-marker 1
            display-raw-key 9 press
            display-focus tank
            display-key 9 press 600
            key 9 press 0 600 tank -> nowhere repeat
            key-handled
        )"},
        {"without the display the toolkit's word is taken", R"(
            shown tank
            key 9 press 0 100 tank -> tank fresh
            key-handled
            key 9 press 1 600 tank -> tank repeat
            key-handled
            key 9 release 1 650 tank -> nowhere repeat
            key-handled
            key 9 release 0 700 tank -> tank fresh
            key-handled
        )"},
    });
}

// A key's press, repeats and release, with the keyboard moving meanwhile.
TEST(KeyboardOwnerTest, AKeyDownWhenItsWindowLostTheKeyboardDoesNothingUntilReleased)
{
    // A key pressed while its window had the keyboard keeps going there only while that holds. For
    // example, tank takes the press at 100 and then bar is shown. The repeat at 600 then goes
    // nowhere, and so does the release at 700; only the next fresh press at 800 reaches bar. With
    // no window shown, every key follows the window the toolkit named.
    RunCases({
        {"repeats of a press another window took", R"(
            shown tank
            key 9 press 0 100 tank -> tank fresh
            key-handled
            shown bar
            key 9 press 1 600 tank -> nowhere repeat
            key-handled
            key 9 release 0 700 tank -> nowhere fresh
            key-handled
            key 9 press 0 800 tank -> bar fresh
            key-handled
        )"},
        {"repeats after the window that took the press went", R"(
            shown tank
            shown bar
            key 9 press 0 100 tank -> bar fresh
            key-handled
            hidden bar
            key 9 press 1 600 tank -> nowhere repeat
            key-handled
            key 9 release 0 700 tank -> nowhere fresh
            key-handled
            key 9 press 0 800 tank -> tank fresh
            key-handled
        )"},
        {"repeats after the window that took the press went and came back", R"(
            shown tank
            shown dialog
            key 9 press 0 100 tank -> dialog fresh
            key-handled
            hidden dialog
            shown dialog
            key 9 press 1 600 tank -> nowhere repeat
            key-handled
            key 9 release 0 700 tank -> nowhere fresh
            key-handled
        )"},
        {"a key down before the game took it", R"(
            shown tank
            key 9 press 1 600 tank -> nowhere repeat
            key-handled
            key 9 release 0 700 tank -> nowhere fresh
            key-handled
        )"},
        {"without a window shown, where the toolkit sent it", R"(
            key 9 press 0 1 dialog -> dialog fresh
            key-handled
            key 9 press 1 2 dialog -> dialog repeat
            key-handled
            key 9 release 0 3 dialog -> dialog fresh
            key-handled
        )"},
        {"without a window shown, where the toolkit sent it, also a key the display said", R"(
            follow-display 1
            display-raw-key 9 press
            display-key 9 press 1
            key 9 press 0 1 dialog -> dialog fresh
            key-handled
        )"},
        {"an open list takes the keys the toolkit gives it", R"(
            shown dialog
            popup list
            key 111 press 0 1 list -> list fresh
            key-handled
            hidden list
            key 111 press 0 2 list -> dialog fresh
            key-handled
        )"},
    });
}

// An Esc pressed at a window that went with the keyboard, or the key that
// closed it pressed again, before the window left the screen (before the
// marker sent after the close came back): it is that window's. It goes to a
// window shown since by keys typed before it, never to the window beneath;
// with none, nowhere. Once the display has told the close, the key is the
// window beneath's. Each case is typed at once.
TEST(KeyboardOwnerTest, AnEscPressedAtAWindowOnTheScreenAndTheKeyThatClosedItAreItsOwn)
{
    // After dialog is hidden by the first Esc, the release and the second Esc, made before the
    // close's marker came back, go nowhere rather than to tank. Once marker 3 is back, the next
    // Esc is tank's. A window shown since, like background reopened by a key typed before, takes
    // the held Esc. A non-Esc key, or a mouse press after the close, goes to the window with the
    // keyboard.
    RunCases({
        {"Esc Esc at a dialog: the second goes nowhere", R"(
            follow-display 1
            shown tank
            shown dialog
            display-marker 2
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 9 release
            display-key 9 release 101
            display-raw-key 9 press
            display-key 9 press 102
            display-raw-key 9 release
            display-key 9 release 103
            key 9 press 0 100 dialog esc -> dialog fresh
            hidden dialog
            key-handled
            asks tank
            key 9 release 0 101 dialog esc -> nowhere fresh
            key-handled
            key 9 press 0 102 dialog esc -> nowhere fresh
            key-handled
            key 9 release 0 103 dialog esc -> nowhere fresh
            key-handled
            owner tank
        )"},
        {"Esc, then Esc once the display told the close: the tank's", R"(
            follow-display 1
            shown tank
            shown dialog
            display-marker 2
            display-raw-key 9 press
            display-key 9 press 100
            key 9 press 0 100 dialog esc -> dialog fresh
            hidden dialog
            key-handled
            display-marker 3
            display-raw-key 9 press
            display-key 9 press 200
            key 9 press 0 200 tank esc -> tank fresh
            key-handled
        )"},
        {"Esc F4 Esc at the Background dialog: F4 opens it again, the Esc closes it", R"(
            follow-display 1
            shown tank
            shown background
            display-marker 2
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 70 press
            display-key 70 press 101
            display-raw-key 9 press
            display-key 9 press 102
            key 9 press 0 100 background esc -> background fresh
            hidden background
            key-handled
            key 70 press 0 101 background -> tank fresh
            key-handled
            shown background
            key 9 press 0 102 background esc -> background fresh
            hidden background
            key-handled
            owner tank
        )"},
        {"Esc F4 at the Plants dialog: F4 is the tank's", R"(
            follow-display 1
            shown tank
            modal plants 1
            shown plants
            display-marker 2
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 70 press
            display-key 70 press 101
            key 9 press 0 100 plants esc -> plants fresh
            hidden plants
            key-handled
            modal plants 0
            forget plants
            key 70 press 0 101 tank -> tank fresh
            key-handled
        )"},
        {"F3 Esc F4 Esc at the tank: each Esc closes the window the key before opened", R"(
            follow-display 1
            shown tank
            display-marker 1
            display-raw-key 69 press
            display-key 69 press 100
            display-raw-key 9 press
            display-key 9 press 101
            display-raw-key 70 press
            display-key 70 press 102
            display-raw-key 9 press
            display-key 9 press 103
            key 69 press 0 100 tank -> tank fresh
            key-handled
            modal plants 1
            shown plants
            key 9 press 0 101 tank esc -> plants fresh
            hidden plants
            key-handled
            modal plants 0
            key 70 press 0 102 tank -> tank fresh
            key-handled
            shown background
            key 9 press 0 103 tank esc -> background fresh
            hidden background
            key-handled
            owner tank
        )"},
        {"a right click, Esc and Esc at the tank: the second Esc goes nowhere", R"(
            follow-display 1
            shown tank
            display-marker 1
            display-raw-button 3 press 100 tank 0
            display-button 3 press 100
            display-raw-button 3 release 101 tank 0
            display-button 3 release 101
            display-raw-key 9 press
            display-key 9 press 102
            display-raw-key 9 press
            display-key 9 press 104
            button tank 3 press 100 -> reaches
            button tank 3 release 101 -> reaches
            modal bar 1
            shown bar
            key 9 press 0 102 tank esc -> bar fresh
            hidden bar
            key-handled
            key 9 press 0 104 tank esc -> nowhere fresh
            key-handled
            modal bar 0
            owner tank
        )"},
        {"another key pressed at a window that has closed goes to the window with the keyboard", R"(
            follow-display 1
            shown tank
            shown dialog
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 65 press
            display-key 65 press 101
            key 9 press 0 100 dialog esc -> dialog fresh
            hidden dialog
            key-handled
            key 65 press 0 101 dialog -> tank fresh
            key-handled
        )"},
        {"a window closed by a click keeps the Esc pressed at it, and no other key", R"(
            follow-display 1
            shown tank
            shown dialog
            display-button 1 press 90
            display-button 1 release 91
            display-raw-key 9 press
            display-key 9 press 100
            display-raw-key 70 press
            display-key 70 press 101
            button dialog 1 press 90 -> reaches
            button dialog 1 release 91 -> reaches
            hidden dialog
            key 9 press 0 100 dialog esc -> nowhere fresh
            key-handled
            key 70 press 0 101 dialog -> tank fresh
            key-handled
        )"},
        {"a window the window manager closed keeps the Esc pressed at it", R"(
            follow-display 1
            shown tank
            modal plants 1
            shown plants
            display-marker 2
            display-raw-key 9 press
            display-key 9 press 100
            hidden plants
            modal plants 0
            key 9 press 0 100 plants esc -> nowhere fresh
            key-handled
            owner tank
        )"},
        {"the chooser closed by a click over a dialog: the Esc after it is the chooser's, the dialog keeps the keyboard",
         R"(
            follow-display 1
            shown tank
            shown background
            modal chooser 1
            shown chooser
            display-marker 3
            display-button 1 press 90
            display-button 1 release 91
            display-raw-key 9 press
            display-key 9 press 100
            button chooser 1 press 90 -> reaches
            button chooser 1 release 91 -> reaches
            hidden chooser
            modal chooser 0
            key 9 press 0 100 background esc -> nowhere fresh
            key-handled
            owner background
        )"},
        {"Return closed the box: Esc and Return pressed at it go nowhere, another key is the tank's", R"(
            follow-display 1
            shown tank
            modal box 1
            shown box
            display-marker 2
            display-raw-key 36 press
            display-key 36 press 100
            display-raw-key 36 release
            display-key 36 release 101
            display-raw-key 9 press
            display-key 9 press 102
            display-raw-key 36 press
            display-key 36 press 103
            display-raw-key 70 press
            display-key 70 press 104
            key 36 press 0 100 box -> box fresh
            hidden box
            key-handled
            modal box 0
            key 36 release 0 101 box -> nowhere fresh
            key-handled
            key 9 press 0 102 box esc -> nowhere fresh
            key-handled
            key 36 press 0 103 box -> nowhere fresh
            key-handled
            key 70 press 0 104 box -> tank fresh
            key-handled
        )"},
        {"Space closed the box as it was let go: the Esc after it goes nowhere, Space again is the tank's", R"(
            follow-display 1
            shown tank
            modal box 1
            shown box
            display-marker 2
            display-raw-key 65 press
            display-key 65 press 100
            display-raw-key 65 release
            display-key 65 release 101
            display-raw-key 9 press
            display-key 9 press 102
            display-raw-key 65 press
            display-key 65 press 103
            key 65 press 0 100 box -> box fresh
            key-handled
            key 65 release 0 101 box -> box fresh
            hidden box
            key-handled
            modal box 0
            key 9 press 0 102 box esc -> nowhere fresh
            key-handled
            key 65 press 0 103 box -> tank fresh
            key-handled
        )"},
        {"a window that goes without the keyboard keeps no key", R"(
            follow-display 1
            shown tank
            shown background
            shown music
            display-marker 3
            display-raw-key 9 press
            display-key 9 press 100
            hidden background
            key 9 press 0 100 music esc -> music fresh
            key-handled
        )"},
        {"a window without the keyboard that a key hides keeps no key: the key again is the keyboard's", R"(
            follow-display 1
            shown tank
            shown background
            shown music
            display-marker 3
            display-raw-key 70 press
            display-key 70 press 100
            display-raw-key 70 press
            display-key 70 press 102
            key 70 press 0 100 music -> music fresh
            hidden background
            key-handled
            key 70 press 0 102 music -> music fresh
            key-handled
        )"},
        {"a mouse press after the close ends the hold: the Esc after it is the tank's", R"(
            follow-display 1
            shown tank
            shown dialog
            display-marker 2
            display-button 1 press 90
            display-button 1 release 91
            display-button 1 press 95
            display-button 1 release 96
            display-raw-key 9 press
            display-key 9 press 100
            button dialog 1 press 90 -> reaches
            button dialog 1 release 91 -> reaches
            hidden dialog
            button tank 1 press 95 -> reaches
            button tank 1 release 96 -> reaches
            key 9 press 0 100 tank esc -> tank fresh
            key-handled
        )"},
        {"without the display's words no close is kept", R"(
            shown tank
            shown dialog
            key 9 press 0 100 dialog esc -> dialog fresh
            hidden dialog
            key-handled
            key 9 press 0 102 dialog esc -> tank fresh
            key-handled
        )"},
    });
}

// Once a modal loop's window has gone, everything the player does waits
// until the loop has returned: it is handled by the loop that called it.
TEST(KeyboardOwnerTest, InputWaitsFromTheEndOfAModalWindowUntilItsLoopReturns)
{
    // Hiding a modal loop's window and calling loop-ending make every input wait, keys included,
    // until "modal W 0" marks the loop returned. With nested loops, ending fish waits only until
    // fish returns. A loop whose window was forgotten still waits for its return, and tank then
    // has the keyboard.
    RunCases({
        {"from the loop's end to its return", R"(
            shown tank
            modal bar 1
            shown bar
            input-waits 0
            waits 0
            hidden bar
            loop-ending bar
            input-waits 1
            waits 1
            modal bar 0
            input-waits 0
            waits 0
        )"},
        {"nested loops: each waits for its own return", R"(
            shown tank
            modal bar 1
            shown bar
            modal fish 1
            shown fish
            hidden fish
            loop-ending fish
            input-waits 1
            modal fish 0
            input-waits 0
            hidden bar
            loop-ending bar
            loop-ending bar
            input-waits 1
            modal bar 0
            input-waits 0
        )"},
        {"a loop whose window was destroyed waits for its return too", R"(
            shown tank
            modal bar 1
            shown bar
            loop-ending bar
            forget bar
            input-waits 1
            modal bar 0
            input-waits 0
            owner tank
        )"},
    });
}

// clang-format on

TEST(KeyboardOwnerTest, WordsTheGameNeverHandlesGoOnceThePileIsFull)
{
    // A real owner with no Replay script behind it: the script is built below and replayed once.
    KeyboardOwner owner;
    // The focus on tank comes after marker 2 of dialog's show, so it counts, but it is said after
    // no key and so would be applied as keys are handled.
    std::string script = "follow-display 1\nshown tank\nshown dialog\ndisplay-marker 2\ndisplay-focus tank\n";
    // Keys an input method took: the toolkit never hands them on.
    for (int t = 1; t <= 5000; ++t)
        script += "display-key 65 press " + std::to_string(t) + "\n";
    // No key line ever handles the 5000 display keys before this check, yet the script expects
    // tank to have the keyboard. The focus must not stay held behind keys the game never takes.
    script += "owner tank\n";
    // The failure prefix names what the check expects: that the focus said before the piled words
    // has been applied.
    for (const std::string& wrong : Replay(owner, script))
        ADD_FAILURE() << "the focus said before them was applied: " << wrong;
}

// The owner's trace lines use the same words as Replay's scripts, so a recorded run can be checked
// against a fresh owner.
TEST(KeyboardOwnerTest, ATraceReplaysAsItWasRecorded)
{
    // The owner's own trace is a script: what it answered comes again.
    KeyboardOwner recorded;
    // Collects every line the recorded owner writes, each ended with a newline as Replay's getline
    // expects.
    std::string trace;
    // Gives the trace a name per window pointer; the arrays below are the windows, so their
    // addresses are what the owner sees.
    std::map<W, std::string> names;
    const char tank[] = "tank", dialog[] = "dialog";
    names[tank] = "tank";
    names[dialog] = "dialog";
    // The first function takes each trace line and the second names a window; a window not in the
    // map is written as "unknown".
    recorded.Trace([&](const std::string& line) { trace += line + "\n"; },
                   [&](W window) { return names.count(window) ? names[window] : "unknown"; });
    recorded.FollowDisplay(true);
    recorded.Shown(tank);
    recorded.Shown(dialog);
    recorded.DisplayMarker(2);
    recorded.DisplayRawKey(9, true);
    recorded.DisplayKey(9, true, 100);
    recorded.DisplayRawKey(9, true);
    recorded.DisplayKey(9, true, 102);
    // The first Esc goes to dialog with the display's raw word before it; dialog is then hidden
    // before the key is handled.
    recorded.Key(9, true, false, 100, dialog);
    recorded.Hidden(dialog);
    recorded.KeyHandled();
    // Passed as a toolkit repeat, but the display had a raw key word before 102, so the trace must
    // say "fresh". Made before the close's marker, it must also go nowhere rather than to tank.
    recorded.Key(9, true, true, 102, dialog);
    recorded.KeyHandled();
    // Checks the recorded answer itself, so the replay below can't pass by agreeing with a wrong
    // trace; the whole trace is printed on failure.
    EXPECT_NE(trace.find("key 9 press 1 102 dialog -> nowhere fresh"), std::string::npos) << trace;
    // A fresh owner and a fresh Names. Each line of the trace is a call, and each answer must come
    // again, so any trace word Replay doesn't know fails here.
    KeyboardOwner replayed;
    EXPECT_EQ(Replay(replayed, trace), std::vector<std::string>{});
}

}  // namespace
