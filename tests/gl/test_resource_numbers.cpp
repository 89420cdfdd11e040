// The built-in pictures and music under the numbers the game asks for: each
// name's constant is its number, and below the fish and plant pictures (2000
// on) the executable holds just the pictures and the music under their
// numbers, each of its own kind, and none of the pictures the resource set
// lacks. The build reads the numbers from the same header as the code.
#include "gfx/packed_format.h"
#include "gfx/resource_numbers.h"
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

enum class Held { Nothing, Picture, Music };

std::ostream& operator<<(std::ostream& out, Held held)
{
    return out << (held == Held::Picture ? "a picture" : held == Held::Music ? "the music" : "nothing");
}

struct Numbered {
    const char* name;
    int constant;  // the game's
    int number;
    Held held;
};

// The resource set's names, their numbers and what the executable holds under each.
// clang-format off
const Numbered kNumbered[] = {
    {"BackGround0", BACKGROUND0_RESOURCE, 154, Held::Picture},
    {"BackGround1", BACKGROUND1_RESOURCE, 155, Held::Picture},
    {"BackGround2", BACKGROUND2_RESOURCE, 261, Held::Picture},
    {"BackGround3", BACKGROUND3_RESOURCE, 263, Held::Picture},
    {"Music",       MUSIC_RESOURCE,       227, Held::Music},
    {"Particle1",   PARTICLE1_RESOURCE,   166, Held::Picture},
    {"Particle2",   PARTICLE2_RESOURCE,   308, Held::Picture},
    {"GuangXian",   LIGHT_RAY_RESOURCE,   164, Held::Nothing},
    {"Water",       WATER_RESOURCE,       165, Held::Nothing},
    {"guangban0",   LIGHT_SPOT_RESOURCE,  262, Held::Nothing},
};
// clang-format on

// What the executable holds under a number, by the kind its stored bytes name.
Held HeldUnder(int id)
{
    HRSRC found = FindResourceA(nullptr, id, "RCAD");
    if (!found)
        return Held::Nothing;
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
    if (SizeofResource(nullptr, found) < packed::kHeaderSize) {
        ADD_FAILURE() << id << " is shorter than its header";
        return Held::Nothing;
    }
    switch (bytes[packed::kKindOffset]) {
    case packed::kKindPicture: return Held::Picture;
    case packed::kKindSound: return Held::Music;
    default: ADD_FAILURE() << id << " holds neither a picture nor a sound"; return Held::Nothing;
    }
}

TEST(ResourceNumbers, EachNameHasItsNumber)
{
    for (const Numbered& n : kNumbered)
        EXPECT_EQ(n.constant, n.number) << n.name;
}

// Floor style i shows "BackGround<i>".
TEST(ResourceNumbers, EachFloorStyleShowsItsBackground)
{
    std::map<std::string, int> numberOf;
    for (const Numbered& n : kNumbered)
        numberOf[n.name] = n.number;
    for (int style = 0; style < 4; ++style)
        EXPECT_EQ(BACKGROUND_RESOURCES[style], numberOf.at("BackGround" + std::to_string(style))) << "style " << style;
}

TEST(ResourceNumbers, BelowTheFishAndPlantPicturesTheExecutableHoldsTheSet)
{
    std::map<int, Held> expected;
    for (const Numbered& n : kNumbered)
        expected[n.number] = n.held;
    for (int id = 0; id < 2000; ++id) {
        const auto it = expected.find(id);
        EXPECT_EQ(HeldUnder(id), it == expected.end() ? Held::Nothing : it->second) << "resource " << id;
    }
}

}  // namespace
