// The built-in pictures and music under the numbers the game asks for: the
// executable holds each one the resource set has under its number (the build
// reads the numbers from the same header as the code), and none of those it
// lacks.
#include "gfx/resource_numbers.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

namespace {

struct Numbered {
    const char* name;
    int number;  // the game's constant
    int expected;
    bool held;
};

TEST(ResourceNumbers, EachPictureAndTheMusicHasItsNumber)
{
    // clang-format off
    const Numbered cases[] = {
        {"BackGround0", BACKGROUND0_RESOURCE, 154, true}, {"BackGround1", BACKGROUND1_RESOURCE, 155, true},
        {"BackGround2", BACKGROUND2_RESOURCE, 261, true}, {"BackGround3", BACKGROUND3_RESOURCE, 263, true},
        {"Particle1", PARTICLE1_RESOURCE, 166, true},     {"Particle2", PARTICLE2_RESOURCE, 308, true},
        {"Music", MUSIC_RESOURCE, 227, true},             {"GuangXian", LIGHT_RAY_RESOURCE, 164, false},
        {"Water", WATER_RESOURCE, 165, false},            {"guangban0", LIGHT_SPOT_RESOURCE, 262, false},
    };
    // clang-format on
    for (const Numbered& c : cases) {
        EXPECT_EQ(c.number, c.expected) << c.name;
        EXPECT_EQ(FindResourceA(nullptr, c.expected, "RCAD") != nullptr, c.held) << c.name;
    }
    // Floor style i shows BackGround<i>.
    const int styles[4] = {154, 155, 261, 263};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BACKGROUND_RESOURCES[i], styles[i]) << "style " << i;
}

}  // namespace
