// Button releases from the X display: a release happens where the display
// last told the pointer to be (a press, a motion, a crossing of that device),
// whatever place the release itself comes with. The display gives a release it
// held during a window manager's grab the pointer's place at the time it lets
// it go.
#include "platform/winapp.h"
#include "x11_display.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace {

// Each event is the device's own (its source is itself), which the keyboard
// owner is not told of.
constexpr uint16_t kPointer = 2;
constexpr uint16_t kOther = 3;    // another pointer
constexpr uint16_t kUnheard = 9;  // a pointer the display told nothing of
constexpr int kWindowX = 100;     // the event window's place on the screen
constexpr int kWindowY = 50;

xcb_input_fp1616_t Fixed(double value) { return static_cast<xcb_input_fp1616_t>(value * 65536); }
double Unfixed(xcb_input_fp1616_t value) { return value / 65536.0; }

uint8_t InputOpcode()
{
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(DisplayConnection(), &xcb_input_id);
    return input && input->present ? input->major_opcode : 0;
}

void Filter(void* event)
{
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event, &result);
}

// One event of a device, at a screen point.
struct Told {
    uint16_t type;  // XCB_INPUT_BUTTON_PRESS, _MOTION, _ENTER, _LEAVE or _BUTTON_RELEASE
    uint16_t device;
    double x, y;
};

// A device's event of a kind at a screen point.
template <typename Event>
Event Made(uint8_t opcode, const Told& told)
{
    Event event{};
    event.response_type = XCB_GE_GENERIC;
    event.extension = opcode;
    event.event_type = told.type;
    event.deviceid = told.device;
    event.sourceid = told.device;
    event.root_x = Fixed(told.x);
    event.root_y = Fixed(told.y);
    event.event_x = Fixed(told.x - kWindowX);
    event.event_y = Fixed(told.y - kWindowY);
    return event;
}

// Feeds the events; the release (the last one) as it reaches the toolkit.
xcb_input_button_release_event_t Feed(uint8_t opcode, const std::vector<Told>& events)
{
    xcb_input_button_release_event_t last{};
    for (const Told& told : events) {
        if (told.type == XCB_INPUT_ENTER || told.type == XCB_INPUT_LEAVE) {
            auto crossing = Made<xcb_input_enter_event_t>(opcode, told);
            Filter(&crossing);
            continue;
        }
        auto event = Made<xcb_input_button_press_event_t>(opcode, told);
        event.detail = told.type == XCB_INPUT_MOTION ? 0 : 1;
        event.time = 1000;
        Filter(&event);
        last = event;
    }
    return last;
}

struct Case {
    const char* what;
    std::vector<Told> events;
    double x, y;  // where the release happened
};

TEST(PointerX11, AReleaseHappensWhereTheDisplayLastToldThePointerToBe)
{
    ASSERT_TRUE(AfxInitToolkit(0, nullptr));
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "not on X11";
    const uint8_t opcode = InputOpcode();
    if (!opcode)
        GTEST_SKIP() << "the display has no XInput";
    constexpr uint16_t P = XCB_INPUT_BUTTON_PRESS, M = XCB_INPUT_MOTION, E = XCB_INPUT_ENTER, L = XCB_INPUT_LEAVE,
                       R = XCB_INPUT_BUTTON_RELEASE;
    // clang-format off
    const Case cases[] = {
        {"a release given on after a grab, the pointer gone on since",
            {{P, kPointer, 130, 350}, {R, kPointer, 1279, 1023}}, 130, 350},
        {"a release after a drag",
            {{P, kPointer, 130, 350}, {M, kPointer, 400, 420.5}, {R, kPointer, 400, 420.5}}, 400, 420.5},
        {"a release where the pointer came back to the window",
            {{P, kPointer, 130, 350}, {L, kPointer, 90, 350}, {E, kPointer, 160, 380}, {R, kPointer, 1279, 1023}},
            160, 380},
        {"another pointer's motion",
            {{P, kPointer, 130, 350}, {M, kOther, 700, 700}, {R, kPointer, 700, 700}}, 130, 350},
        {"a click where the pointer is",
            {{M, kPointer, 200, 200}, {P, kPointer, 200, 200}, {R, kPointer, 200, 200}}, 200, 200},
        {"a pointer the display told nothing of",
            {{R, kUnheard, 640, 480}}, 640, 480},
    };
    // clang-format on
    for (const Case& c : cases) {
        const xcb_input_button_release_event_t release = Feed(opcode, c.events);
        EXPECT_EQ(Unfixed(release.root_x), c.x) << c.what;
        EXPECT_EQ(Unfixed(release.root_y), c.y) << c.what;
        EXPECT_EQ(Unfixed(release.event_x), c.x - kWindowX) << c.what << ": in the window";
        EXPECT_EQ(Unfixed(release.event_y), c.y - kWindowY) << c.what << ": in the window";
    }
}

}  // namespace
