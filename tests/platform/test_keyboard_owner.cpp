// Which window of the game a key goes to: the rules in the order the game
// handles its events, the display's word applied in its own order.
#include "keyboard_owner.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Windows are only names to the rules.
const char tank[] = "tank";
const char bar[] = "bar";
const char dialog[] = "dialog";
const char box[] = "box";

using W = KeyboardOwner::Window;

std::string Name(W window) { return window ? static_cast<const char*>(window) : "nowhere"; }

constexpr uint32_t kEsc = 9;
constexpr uint32_t kSpace = 65;

TEST(KeyboardOwnerTest, TheWindowShownLastHasTheKeyboardUntilItGoes)
{
    KeyboardOwner owner;
    EXPECT_EQ(owner.Owner(), nullptr);
    owner.Shown(tank);
    owner.Shown(dialog);
    owner.Shown(bar);
    EXPECT_EQ(Name(owner.Owner()), "bar");
    owner.Hidden(bar);
    EXPECT_EQ(Name(owner.Owner()), "dialog") << "the window that had it before";
    owner.Hidden(dialog);
    EXPECT_EQ(Name(owner.Owner()), "tank");
    // Shown again, a window comes to the top.
    owner.Shown(dialog);
    owner.Shown(tank);
    EXPECT_EQ(Name(owner.Owner()), "tank");
    owner.Hidden(tank);
    EXPECT_EQ(Name(owner.Owner()), "dialog");
}

TEST(KeyboardOwnerTest, AClickActivatesAWindowButNotOneAModalWindowShutsOut)
{
    KeyboardOwner owner;
    owner.Shown(tank);
    owner.Shown(dialog);  // modeless
    EXPECT_TRUE(owner.Pressed(tank));
    EXPECT_EQ(Name(owner.Owner()), "tank");
    EXPECT_TRUE(owner.Pressed(dialog));
    EXPECT_EQ(Name(owner.Owner()), "dialog");

    owner.SetModal(bar, true);  // marked before it shows, as a modal loop does
    EXPECT_EQ(owner.Modal(), nullptr) << "not up yet";
    owner.Shown(bar);
    EXPECT_EQ(Name(owner.Modal()), "bar");
    for (W shutOut : {W(tank), W(dialog)}) {
        EXPECT_TRUE(owner.Blocked(shutOut)) << Name(shutOut);
        EXPECT_FALSE(owner.Pressed(shutOut)) << Name(shutOut);
        EXPECT_EQ(Name(owner.Owner()), "bar");
    }
    EXPECT_FALSE(owner.Blocked(bar));
    // A window shown over the modal one (a box it opens) is not shut out; a
    // modal box shuts out the bar in turn.
    owner.SetModal(box, true);
    owner.Shown(box);
    EXPECT_TRUE(owner.Blocked(bar));
    EXPECT_EQ(Name(owner.Modal()), "box");
    owner.Hidden(box);
    owner.SetModal(box, false);
    EXPECT_FALSE(owner.Blocked(bar));
    EXPECT_EQ(Name(owner.Owner()), "bar");
    owner.Hidden(bar);
    owner.SetModal(bar, false);
    EXPECT_FALSE(owner.Blocked(tank));
    EXPECT_EQ(owner.Modal(), nullptr);
    EXPECT_EQ(Name(owner.Owner()), "dialog");
}

// The display's word that a window has the keyboard, and the key events
// around it, in the display's order; applied as the game handles each key.
TEST(KeyboardOwnerTest, TheDisplaysFocusCountsInItsOrderAndOnlyAfterTheLatestShow)
{
    struct Case {
        const char* what;
        bool markerArrives;  // the marker of the dialog's show came before the focus
        W focused;
        std::string firstKeyTo, secondKeyTo;
    };
    const Case cases[] = {
        {"a focus said after the show's marker moves the keyboard, for the keys after it", true, tank, "dialog",
         "tank"},
        {"a focus said before the show's marker is old news", false, tank, "dialog", "dialog"},
        {"a focus for a window not shown is none", true, box, "dialog", "dialog"},
    };
    for (const Case& c : cases) {
        KeyboardOwner owner;
        owner.Shown(tank);
        owner.Shown(dialog);
        const uint32_t marker = owner.RequestMarker();
        if (c.markerArrives)
            owner.DisplayMarker(marker);
        owner.DisplayKey(kEsc, true, 100);
        owner.DisplayKey(kEsc, false, 110);
        owner.DisplayFocus(c.focused);
        if (!c.markerArrives)
            owner.DisplayMarker(marker);
        owner.DisplayKey(kSpace, true, 200);
        owner.DisplayKey(kSpace, false, 210);

        EXPECT_FALSE(owner.CatchUpKey(kEsc, true, 100));
        EXPECT_EQ(Name(owner.Key(kEsc, true, false, 100, tank)), c.firstKeyTo) << c.what;
        owner.CatchUpKey(kEsc, false, 110);
        owner.Key(kEsc, false, false, 110, tank);
        owner.CatchUpKey(kSpace, true, 200);
        EXPECT_EQ(Name(owner.Key(kSpace, true, false, 200, tank)), c.secondKeyTo) << c.what;
    }
}

TEST(KeyboardOwnerTest, TheDisplaysFocusOnAWindowAModalOneShutsOutIsRefusedAndSaysSo)
{
    KeyboardOwner owner;
    owner.Shown(tank);
    owner.SetModal(bar, true);
    owner.Shown(bar);
    owner.DisplayMarker(owner.RequestMarker());
    owner.DisplayFocus(tank);  // a window manager's late click-to-focus
    owner.DisplayKey(kEsc, true, 300);
    EXPECT_TRUE(owner.CatchUpKey(kEsc, true, 300)) << "the modal window should ask for the keyboard back";
    EXPECT_EQ(Name(owner.Key(kEsc, true, false, 300, tank)), "bar");
}

TEST(KeyboardOwnerTest, KeysWaitFromARightPressOnAGameWindowUntilTheClickIsHandled)
{
    constexpr uint32_t kRight = 3, kLeft = 1;
    struct Case {
        const char* what;
        bool onGameWindow;
        std::vector<uint32_t> buttonsCaughtUp;  // presses and releases the game handles, in turn
        bool showBar;
        bool waitsAfter;
    };
    const Case cases[] = {
        {"until the release, keys wait", true, {kRight}, false, true},
        {"the bar the release opens takes the keys", true, {kRight, kRight}, true, false},
        {"a click elsewhere keeps nothing waiting", false, {}, false, false},
        {"another button's event ends the click", true, {kLeft}, false, false},
    };
    for (const Case& c : cases) {
        KeyboardOwner owner;
        owner.Shown(tank);
        owner.DisplayRightPress(c.onGameWindow);
        uint32_t time = 1000;
        bool press = true;
        for (uint32_t button : c.buttonsCaughtUp) {
            owner.DisplayButton(button, press, time);
            press = !press;
            time += 10;
        }
        owner.DisplayKey(kEsc, true, time);
        press = true;
        time = 1000;
        for (uint32_t button : c.buttonsCaughtUp) {
            owner.CatchUpButton(button, press, time);
            press = !press;
            time += 10;
        }
        owner.CatchUpKey(kEsc, true, time);
        if (c.showBar)
            owner.Shown(bar);
        EXPECT_EQ(owner.KeysWait(), c.waitsAfter) << c.what;
    }
    // The release handled without a window shown ends the wait too.
    KeyboardOwner owner;
    owner.Shown(tank);
    owner.DisplayRightPress(true);
    owner.DisplayButton(kRight, false, 50);
    owner.CatchUpButton(kRight, false, 50);
    EXPECT_TRUE(owner.KeysWait()) << "while the release's handler runs";
    owner.RightClickHandled();
    EXPECT_FALSE(owner.KeysWait());
    // A release the game never saw (said before what it handles) ends it.
    owner.DisplayRightPress(true);
    owner.DisplayButton(kRight, false, 60);
    owner.DisplayKey(kEsc, true, 70);
    owner.CatchUpKey(kEsc, true, 70);
    EXPECT_FALSE(owner.KeysWait());
}

// A key's press, repeats and release, with the keyboard moving meanwhile.
TEST(KeyboardOwnerTest, AKeyDownWhenItsWindowLostTheKeyboardDoesNothingUntilReleased)
{
    enum Kind { Press, Repeat, Release, ShowBar, HideBar, OtherKey };
    struct Step {
        Kind kind;
        uint64_t time;
        std::string to;  // for a key event
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // clang-format off
    const Case cases[] = {
        {"the owner's own repeats",
         {{Press, 100, "tank"}, {Repeat, 600, "tank"}, {Release, 700, "tank"}}},
        {"repeats of a press another window took",
         {{Press, 100, "tank"}, {ShowBar, 0, ""}, {Repeat, 600, "nowhere"}, {Release, 700, "nowhere"},
          {Press, 800, "bar"}}},
        {"repeats after the window that took the press went",
         {{ShowBar, 0, ""}, {Press, 100, "bar"}, {HideBar, 0, ""}, {Repeat, 600, "nowhere"},
          {Release, 700, "nowhere"}, {Press, 800, "tank"}}},
        {"a key down before the game took it",
         {{Repeat, 600, "nowhere"}, {Release, 700, "nowhere"}}},
        {"a repeat the toolkit missed: a release and a press of one time",
         {{Press, 100, "tank"}, {ShowBar, 0, ""}, {Release, 600, "nowhere"}, {Press, 600, "nowhere"},
          {Release, 700, "nowhere"}, {Press, 900, "bar"}}},
        {"the owner's missed repeat",
         {{Press, 100, "tank"}, {Release, 600, "tank"}, {Press, 600, "tank"}}},
        // Typed faster than the clock ticks, with another key between: no
        // repeat, a press of its own.
        {"a press of one time after another key",
         {{ShowBar, 0, ""}, {Press, 100, "bar"}, {Release, 100, "bar"}, {HideBar, 0, ""}, {OtherKey, 100, ""},
          {Press, 100, "tank"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        KeyboardOwner owner;
        owner.Shown(tank);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            switch (s.kind) {
            case ShowBar: owner.Shown(bar); continue;
            case HideBar: owner.Hidden(bar); continue;
            case OtherKey:
                owner.Key(kSpace, true, false, s.time, tank);
                owner.Key(kSpace, false, false, s.time, tank);
                continue;
            default: break;
            }
            const W to = owner.Key(kEsc, s.kind != Release, s.kind == Repeat, s.time, tank);
            EXPECT_EQ(Name(to), s.to) << c.what << ", step " << i;
        }
    }
}

TEST(KeyboardOwnerTest, WithoutAWindowShownAKeyGoesWhereTheToolkitSentIt)
{
    KeyboardOwner owner;
    EXPECT_EQ(Name(owner.Key(kEsc, true, false, 1, dialog)), "dialog");
    EXPECT_EQ(Name(owner.Key(kEsc, true, true, 2, dialog)), "dialog");
    EXPECT_EQ(Name(owner.Key(kEsc, false, false, 3, dialog)), "dialog");
}

TEST(KeyboardOwnerTest, WordsTheGameNeverHandlesGoOnceThePileIsFull)
{
    KeyboardOwner owner;
    owner.Shown(tank);
    owner.Shown(dialog);
    owner.DisplayMarker(owner.RequestMarker());
    owner.DisplayFocus(tank);
    // Keys an input method took: the toolkit never hands them on.
    for (uint32_t t = 1; t <= 5000; ++t)
        owner.DisplayKey(kSpace, true, t);
    EXPECT_EQ(Name(owner.Owner()), "tank") << "the focus said before them was applied";
}

}  // namespace
