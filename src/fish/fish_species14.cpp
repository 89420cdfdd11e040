// Species 14, the kuhli loach: its description. The template does the rest;
// the body sways from its sixth segment back, the pelvic fins' edges flutter
// with the folded wave and the tail's edge ripples with its own sine.
#include "fish/fish_species14.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species14_meshes.h"

namespace {

using namespace fishdef;
using Steps = CFishSpecies14::Steps;
using Parts = CFishSpecies14::Parts;
using Arrays = CFishSpecies14::Arrays;
using Blocks = CFishSpecies14::Blocks;

using namespace fishpi;

constexpr FishWave kWaves[] = {
    /* 0  */ {0, 0, kPi12, 0.1f, kPi4},
    /* 1  */ {0, 0, 0, 0.003f, 0},
    /* 2  */ {0, 0, 0, 0.003f, 0},
    /* 3  */ {0, 0, kPi32, 0.05f, kPi6},
    /* 4  */ {},
    /* 5  */ {0, 0, kPi16, 0.01f, kPi6},
    /* 6  */ {},
    /* 7  */ {0, 0, kPi16, 0.03f, kPi6},
    /* 8  */ {},
    /* 9  */ {0, 0, kPi16, 0.01f, kPi6},
    /* 10 */ {0, 0, kPi10, 0.02f, kPi4},
};
static_assert(std::size(kWaves) == Blocks::kCount);

constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi12, 0.1f, true, kPi4, true},
    {Blocks::kPelvicWave, kPi5, 0.015f, true, kPi8, true},
    {Blocks::kSpare5, kPi16, 0.01f, true, kPi6, true},
};

// clang-format off
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 20}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 20, .cadence = 3,
      .gain = 0.005f, .start = 5, .writesAmplitude = true}},
    // Sine samples 0 to 5, entry 5 held to 7, then 4 down to 0 again.
    {Steps::kMirroredWave,
     {.kind = WaveKind::Mirrored, .block = Blocks::kPelvicWave, .array = Arrays::kPelvicWave, .count = 13, .start = 5,
      .end = 7}},
    {Steps::kSineWave, Sine(Blocks::kTailWave, Arrays::kTailWave, 23)},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    // The sway keeps its sign in the y-negated pass.
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish14Body), .mirror = Mirror::After, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    {Parts::kHead,
     {.name = "head", .mesh = MeshOf(g_Fish14Head), .mirror = Mirror::InStrip, .turn = At(Arrays::kBend, 0)}},
    // The edge (row 0) swings in y, negated with y in the copy, and rises in
    // z alike on both sides.
    {Parts::kPelvics,
     {.name = "pelvics", .mesh = MeshOf(g_Fish14Pelvic), .mirror = Mirror::After, .turn = At(Arrays::kBend, 5),
      .terms = {{.track = ByColumn(Arrays::kPelvicWave), .y = 1, .rows = RowBit(0), .mirrorSign = -1},
                {.track = ByColumn(Arrays::kPelvicWave), .z = 1, .rows = RowBit(0)}}}},
    // The edge sways with the last segment and ripples up and down, the root
    // sways with the one before.
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish14Tail), .turn = At(Arrays::kBend, 19),
      .terms = {AddY(At(Arrays::kBodyWave, 19), RowBit(0)), AddZ(ByColumn(Arrays::kTailWave), RowBit(0)),
                AddY(At(Arrays::kBodyWave, 18), RowBit(1))}}},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

}  // namespace

constexpr FishClass kFishSpecies14 = {
    .name = "kuhli loach",
    .segments = 20,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .speed = 0.05f,
    .bodyDims = {1.0f, 0.34605f, 0.2778f},
    .boxStart = &kTemplateBoxStart,
    .drift = false,
    .swimStyle = kSwimStyle,
    .plan = kPlan,
    .parts = kParts,
    .alive = AliveRule::EmptyStrips,
};
static_assert(CheckFishClass(kFishSpecies14));

namespace {
const FishSpeciesRegistrar<CFishSpecies14> kRegistered(14, kFishSpecies14);
}  // namespace
