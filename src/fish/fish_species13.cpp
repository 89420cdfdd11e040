// Species 13, the clown loach: its description. The template does the rest.
#include "fish/fish_species13.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species13_meshes.h"

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies13::Steps;
using Parts = CFishSpecies13::Parts;
using Arrays = CFishSpecies13::Arrays;
using Blocks = CFishSpecies13::Blocks;

// One row per wave block, in the order of Blocks; static_assert below ties the two. Rows 4, 6 and
// 8 are value-initialised, so any generator reading those blocks writes zeros. Rows 1 and 2 carry
// the same values for the two ramps. Row 10 feeds the tail's edge sine, and row 5 the pectorals.
constexpr FishWave kWaves[] = {
    /* 0  */ {0, 0, kPi32, 0.01f, kPi8},
    /* 1  */ {0, 0, 0, 0.003f, 0},
    /* 2  */ {0, 0, 0, 0.003f, 0},
    /* 3  */ {0, 0, kPi16, 0.01f, kPi6},
    /* 4  */ {},
    /* 5  */ {0, 0, kPi24, 0.01f, kPi8},
    /* 6  */ {},
    /* 7  */ {0, 0, kPi20, 0.03f, kPi8},
    /* 8  */ {},
    /* 9  */ {0, 0, kPi4, 0.01f, kPi6},
    /* 10 */ {0, 0, kPi4, 0.02f, kPi8},
};
// Adding a block to Blocks without a row here, or a row without a block, stops the build instead
// of shifting every later block by one.
static_assert(std::size(kWaves) == Blocks::kCount);

// Each row names a block whose wave values the swim style rewrites. Block 3 drives no array in the
// plan, so its row changes nothing drawn. Rows 0 and 5 retune the body wave and the pectorals.
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi12, 0.1f, true, kPi4, true},
    {Blocks::kSpare3, kPi5, 0.015f, true, kPi8, true},
    {Blocks::kPectoralWave, kPi16, 0.01f, true, kPi6, true},
};

// clang-format off
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kRamp, {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = Arrays::kRamp, .count = 6}},
    {Steps::kRampToggle,
     {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = Arrays::kToggleRamp, .count = 7, .toggleAfter = 50}},
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 20}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 20, .cadence = 3,
      .gain = 0.01f, .start = 10, .writesAmplitude = true}},
    {Steps::kSine5, Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 23)},
    {Steps::kSine7, Sine(Blocks::kPelvicWave, Arrays::kPelvicWave, 9)},
    {Steps::kSine9, Sine(Blocks::kAnalWave, Arrays::kAnalWave, 12)},
    {Steps::kSineWave, Sine(Blocks::kTailWave, Arrays::kTailWave, 31)},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// The anal fin's columns turn and sway with segments 10 to 15, two columns each.
constexpr int8_t kAnalHalfSteps[] = {20, 20, 22, 22, 24, 24, 26, 26, 28, 28, 30, 30};

// In mode 2 the tail's edge is pulled forward by 0.004 a column toward the
// fork (column 15, 16 steps in), and out again to the lower tip.
float TailPull(const CFishModel&, const FishFrame&, const GridPoint& p)
{
    // Counts steps from the upper tip up to column 14, then from the far end back toward the fork.
    // Column 10 gives 10 steps, or −0.04. Column 15 gives 31 − 15 = 16 steps, or −0.064, the
    // deepest pull. Column 30 gives 1 step, or −0.004.
    const int steps = p.column <= 14 ? p.column : 31 - p.column;
    // The result is negative, so the point moves toward −x. The tail's term scales it by x = 1 and
    // applies it only to row 0 in variant 2.
    return -0.004f * static_cast<float>(steps);
}

// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish13Body), .mirror = Mirror::After, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    // The mouth opens by the ramps while the stroke flag is clear.
    {Parts::kUpperJaw,
     {.name = "upper jaw", .mesh = MeshOf(g_Fish13UpperJaw), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {{.track = ByColumn(Arrays::kToggleRamp), .z = 1, .toColumn = 6}}}},
    {Parts::kLowerJaw,
     {.name = "lower jaw", .mesh = MeshOf(g_Fish13LowerJaw), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {{.track = ByColumn(Arrays::kRamp), .z = -1, .toColumn = 4}}}},
    {Parts::kDorsal, {.name = "dorsal", .mesh = MeshOf(g_Fish13Dorsal), .turn = ByColumn(Arrays::kBend, 8)}},
    {Parts::kKeel,
     {.name = "keel", .mesh = MeshOf(g_Fish13Keel), .turn = At(Arrays::kBend, 15),
      .terms = {AddY(At(Arrays::kBodyWave, 15))}}},
    // Paired fins: the edge moves by its sine, its sideways part negated with y in the copy.
    {Parts::kPectorals,
     {.name = "pectorals", .mesh = MeshOf(g_Fish13Pectoral), .mirror = Mirror::After, .turn = At(Arrays::kBend, 4),
      .terms = {Add(ByColumn(Arrays::kPectoralWave), 1, 0, 1, RowBit(1)),
                Add(ByColumn(Arrays::kPectoralWave), 0, 1, 0, RowBit(1), -1)}}},
    {Parts::kPelvics,
     {.name = "pelvics", .mesh = MeshOf(g_Fish13Pelvic), .mirror = Mirror::After, .turn = At(Arrays::kBend, 4),
      .terms = {Add(ByColumn(Arrays::kPelvicWave), 0, 1, 0, RowBit(0), -1)}}},
    {Parts::kAnal,
     {.name = "anal", .mesh = MeshOf(g_Fish13Anal), .turn = ByMap(Arrays::kBend, kAnalHalfSteps),
      .terms = {AddY(ByMap(Arrays::kBodyWave, kAnalHalfSteps)), AddY(ByColumn(Arrays::kAnalWave), RowBit(1))}}},
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish13Tail), .turn = At(Arrays::kBend, 18),
      .terms = {AddY(ByColumn(Arrays::kTailWave), RowBit(0)), AddY(At(Arrays::kBodyWave, 19)),
                {.track = ByHand(TailPull), .x = 1, .rows = RowBit(0), .variants = VariantMask({2})}}}},
    {Parts::kEyes,
     {.name = "eyes", .mesh = MeshOf(g_Fish13Eye), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0)}},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

}  // namespace

// The segment count of 20 matches the bend and body-wave counts. The parts' fixed indices (bend
// 18, body wave 19, anal map up to half step 30) must stay below it. AliveRule::EmptyStrips makes
// the fish draw only empty strips once it is no longer alive.
constexpr FishClass kFishSpecies13 = {
    .name = "clown loach",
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
// Evaluated at compile time, so a description that fails CheckFishClass stops the build rather
// than misdrawing at run time.
static_assert(CheckFishClass(kFishSpecies13));

namespace {
// Built during static initialisation, this object registers CFishSpecies13 and its description
// under species number 11's neighbour key 13 before any fish is created.
const FishSpeciesRegistrar<CFishSpecies13> kRegistered(13, kFishSpecies13);
}  // namespace
