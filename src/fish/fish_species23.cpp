// Species 23, the clownfish: its description. The template does the rest.
#include "fish/fish_species23.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species23_meshes.h"

namespace {

using namespace fishdef;
using namespace fishpi;
using Parts = CFishSpecies23::Parts;
using Arrays = CFishSpecies23::Arrays;
using Blocks = CFishSpecies23::Blocks;
// The two its description writes as rounded decimals.
constexpr float kPi12 = rounded::kPi12, kPi6 = rounded::kPi6;

// clang-format off
constexpr FishWave kWaves[] = {
    /* A  */ {0, 0, kPi12, 0.1f, kPi4},
    /* R1 */ {0, 0, 0, 0.003f, 0},
    /* R2 */ {0, 0, 0, 0.003f, 0},
    /* B  */ {0, 0, kPi16, 0.01f, kPi6},
    {},
    /* C  */ {0, 0, kPi16, 0.01f, kPi6},
    {},
    /* D  */ {0, 0, kPi16, 0.03f, kPi6},
    {},
    /* E  */ {0, 0, kPi16, 0.01f, kPi6},
    /* F  */ {0, 0, kPi10, 0.02f, kPi4},
};
// clang-format on
static_assert(std::size(kWaves) == Blocks::kCount);

// SetSwimStyle writes each row into the wave block it names. With a row's two flags set, the
// values they govern grow by 1.5 once the target speed reaches 0.05. The body and pectoral rows
// repeat blocks A and C of kWaves, so a slower target restores the description's values for those
// blocks. The spiny dorsal row gives block B values of its own (kPi5, 0.015, kPi8 against kPi16,
// 0.01, kPi6).
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi12, 0.1f, true, kPi4, true},
    {Blocks::kSpinyDorsalWave, kPi5, 0.015f, true, kPi8, true},
    {Blocks::kPectoralWave, kPi16, 0.01f, true, kPi6, true},
};

// A plain ramp generator on the ramp block. Both jaw arrays take their ramps from this one block,
// so the plan writes them one after the other.
constexpr WaveGen Ramp(int array)
{
    // Four values, one for each column of the jaw meshes, which are all four columns wide and read
    // their offsets by column.
    return {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = array, .count = 4};
}

// clang-format off
constexpr WaveGen kPlan[] = {
    Ramp(Arrays::kRamp),
    {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = Arrays::kToggleRamp, .count = 4, .toggleAfter = 50},
    {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 15},
    {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 15, .cadence = 3,
     .gain = 0.01f, .start = 5},
    Sine(Blocks::kTailWave, Arrays::kTailWave, 20),
    Sine(Blocks::kSpinyDorsalWave, Arrays::kSpinyDorsalWave, 14),
    Sine(Blocks::kAnalWave, Arrays::kAnalWave, 14),
    Sine(Blocks::kPelvicWave, Arrays::kPelvicWave, 8),
    Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 6),
    // Both ramps again, so both hold the ramp of the stroke flag as the toggle left it.
    Ramp(Arrays::kRamp),
    Ramp(Arrays::kToggleRamp),
};
// clang-format on

constexpr VariantScale kScales[] = {{5, 0.7f, 1, 1}, {6, 0.5f, 1, 0.7f}, {7, 0.4f, 0.8f, 0.4f}, {8, 0.8f, 0.8f, 0.9f}};

// The spiny dorsal fin turns with segment 8, leaning by the body wave's step
// from segment 6 to 8.
float DorsalTurn(const CFishModel&, const FishFrame& f, const GridPoint& p)
{
    // Column 0 takes the bend at segment 8, and each later column adds a fourteenth of the body
    // wave's step from segment 6 to 8. For example, with a step of 0.28, column 7 adds 0.14.
    return f[Arrays::kBend][8] + p.column * (f[Arrays::kBodyWave][8] - f[Arrays::kBodyWave][6]) / 14;
}

// The tail's root points sit at segments 12 (the outer two) and 13, its edge at 14.
int TailSegment(const GridPoint& p) { return p.row == 1 ? 14 : (p.column < 5 || p.column >= 15) ? 12 : 13; }
// The tail turns with the bend at the segments TailSegment picks. For example, row 0 column 16
// reads segment 12, and any edge point reads 14, the last of the 15 segments.
float TailTurn(const CFishModel&, const FishFrame& f, const GridPoint& p) { return f[Arrays::kBend][TailSegment(p)]; }
// The tail's root and edge sway sideways with the body wave at the same segments that set its
// turn, so the tail stays on the body's line.
float TailSway(const CFishModel&, const FishFrame& f, const GridPoint& p)
{
    // The body-wave entry for this point's segment, with the same mapping TailTurn uses.
    return f[Arrays::kBodyWave][TailSegment(p)];
}

// In variants 7 and 8, the spiny dorsal fin draws only its first five columns, with the range
// given as 0 and 5.
constexpr VariantLimit kFirstFiveColumns[] = {{VariantMask({7, 8}), 0, 5}};

// Paired fins: the second of each pair is the first's y-negated twin.
// clang-format off
constexpr GridPart kPectoral = {.name = "pectoral", .mesh = MeshOf(g_Fish23Pectoral), .turn = At(Arrays::kBend, 2),
                                .terms = {AddY(At(Arrays::kBodyWave, 2)),
                                          Add(ByColumn(Arrays::kPectoralWave), 4, 1, 2, RowBit(1))},
                                .hiddenInVariants = VariantMask({7})};
// The fin turns and sways with segment 7. Only its edge row (row 1) takes the pelvic sine. It is
// hidden in variants 6 and 7, and its twin, made by TwinOf, is hidden in the same variants.
constexpr GridPart kPelvic = {.name = "pelvic", .mesh = MeshOf(g_Fish23Pelvic), .turn = At(Arrays::kBend, 7),
                              .terms = {AddY(At(Arrays::kBodyWave, 7)), AddY(ByColumn(Arrays::kPelvicWave), RowBit(1))},
                              .hiddenInVariants = VariantMask({6, 7})};
// clang-format on
constexpr GridPart kEye = {.name = "eye",
                           .mesh = MeshOf(g_Fish23Eye),
                           .turn = At(Arrays::kBend, 0),
                           .terms = {Add(DriftValue(), 1, 0, 1)},
                           .hiddenInVariants = VariantMask({6})};

// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish23Body), .mirror = Mirror::Halves, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}, .emptyQuadsFirst = true}},
    {Parts::kUpperJaw,
     {.name = "upper jaw", .mesh = MeshOf(g_Fish23UpperJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kToggleRamp))}}},
    {Parts::kLowerJaw,
     {.name = "lower jaw", .mesh = MeshOf(g_Fish23LowerJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kRamp), kAllRows, -1)}}},
    {Parts::kSpinyDorsal,
     {.name = "spiny dorsal", .mesh = MeshOf(g_Fish23Dorsal), .turn = ByHand(DorsalTurn),
      .terms = {AddY(Lerp(Arrays::kBodyWave, 6, 8, 14), RowBit(0)),
                AddY(ByColumn(Arrays::kSpinyDorsalWave), RowBit(1))},
      .limits = kFirstFiveColumns}},
    {Parts::kSoftDorsal,
     {.name = "soft dorsal", .mesh = MeshOf(g_Fish23SoftDorsal), .turn = LerpMeans(Arrays::kBend, 9, 10, 11, 12, 9),
      .terms = {AddY(LerpMeans(Arrays::kBodyWave, 9, 10, 11, 12, 9))}, .hiddenInVariants = VariantMask({5, 6, 7})}},
    {Parts::kPectoral, kPectoral},
    {Parts::kPectoralTwin, TwinOf(kPectoral, "pectoral twin")},
    {Parts::kPelvic, kPelvic},
    {Parts::kPelvicTwin, TwinOf(kPelvic, "pelvic twin")},
    {Parts::kAnal,
     {.name = "anal", .mesh = MeshOf(g_Fish23Anal), .turn = Lerp(Arrays::kBend, 9, 10, 14),
      .terms = {AddY(Lerp(Arrays::kBodyWave, 9, 10, 14)), AddY(ByColumn(Arrays::kAnalWave), RowBit(1))}}},
    // The edge's sideways sway (sine F) is not scaled by the size; its lift is.
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish23Tail), .turn = ByHand(TailTurn),
      .terms = {AddY(ByHand(TailSway)),
                {.track = ByColumn(Arrays::kTailWave), .y = 1, .rows = RowBit(1), .scaled = false},
                AddZ(ByColumn(Arrays::kTailWave), RowBit(1))}}},
    {Parts::kEye, kEye},
    {Parts::kEyeTwin, TwinOf(kEye, "eye twin")},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

}  // namespace

// Fields left out take FishClass's defaults. The 15 segments match the 15-entry bend and body-wave
// generators and the tail edge's segment 14. UpdateHitBox multiplies bodyDims by the size, so a
// size of 10 gives a hit box 10 long and 2.778 high.
constexpr FishClass kFishSpecies23 = {
    .name = "clownfish",
    .segments = 15,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .speed = 0.05f,
    .bodyDims = {1.0f, 0.34605f, 0.2778f},
    .swimStyle = kSwimStyle,
    .plan = kPlan,
    .scales = kScales,
    .parts = kParts,
};
// Checked at compile time, so a description that fails CheckFishClass stops the build.
static_assert(CheckFishClass(kFishSpecies23));

namespace {
// A namespace-scope object, so it is constructed during static initialization. It hands the
// registrar the number 23 together with this description.
const FishSpeciesRegistrar<CFishSpecies23> kRegistered(23, kFishSpecies23);
}  // namespace
