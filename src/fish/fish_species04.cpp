// Species 4, the oscar: its description. The template does the rest; the
// edge profiles of modes 3 and 4 are written beside it.
#include "fish/fish_species04.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species04_meshes.h"

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies04::Steps;
using Parts = CFishSpecies04::Parts;
using Arrays = CFishSpecies04::Arrays;
using Blocks = CFishSpecies04::Blocks;

// clang-format off
constexpr FishWave kWaves[] = {
    /* body     */ {0, 0, kPi16, 0.01f, kPi6},
    /* toggle   */ {0, 0, 0, 0.01f, 0},
    /* reverse  */ {0, 0, 0, 0.005f, 0},
    /* dorsal   */ {0, 0, kPi16, 0.03f, kPi6},
    /* pectoral */ {0, 0, kPi24, 0.05f, kPi8},
    {},
    /* pelvic   */ {0, 0, kPi20, 0.01f, kPi8},
    {},
    /* anal     */ {0, 0, kPi16, 0.03f, kPi6},
    /* tail     */ {0, 0, kPi8, 0.03f, kPi6},
};
// clang-format on
static_assert(std::size(kWaves) == Blocks::kCount);

// The pitch, the toggle's counter and the wander timer.
constexpr RandDraw kDraws[] = {
    {RandDraw::kPitch, 45},
    {RandDraw::kCounter, 15, Blocks::kToggleRamp},
    {RandDraw::kWanderTimer, 200},
};

// The body wave's phase step keeps its rate; every other rate takes the factor.
// clang-format off
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi16, 0.01f, true, kPi6, false},
    {Blocks::kDorsalWave, kPi16, 0.03f, true, kPi6, true},
    {Blocks::kPectoralWave, kPi24, 0.05f, true, kPi8, true},
    {Blocks::kPelvicWave, kPi20, 0.01f, true, kPi8, true},
    {Blocks::kAnalWave, kPi16, 0.03f, true, kPi6, true},
    {Blocks::kTailWave, kPi8, 0.03f, true, kPi6, true},
};

constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 18}},
    // Still up to segment 9, then (i - 10) x 0.01 x 0.5 x sin.
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 18, .cadence = 5,
      .gain = 0.01f, .start = 10, .writesAmplitude = true}},
    // (n - i) x 0.005, its first entry 0.
    {Steps::kReverseRamp,
     {.kind = WaveKind::ReverseRamp, .block = Blocks::kReverseRamp, .array = Arrays::kReverseRamp, .count = 4,
      .pinned = 1}},
    // i x 0.01; the stroke flips on every 22nd call.
    {Steps::kRampToggle,
     {.kind = WaveKind::Ramp, .block = Blocks::kToggleRamp, .array = Arrays::kToggleRamp, .count = 3,
      .toggleAfter = 20}},
    {Steps::kTemplateSineWave, Sine(Blocks::kDorsalWave, Arrays::kDorsalWave, 13)},
    {Steps::kPinnedWave,
     {.kind = WaveKind::Sine, .block = Blocks::kPectoralWave, .array = Arrays::kPectoralWave, .count = 21,
                          .cadence = 2, .pinned = 1}},
    {Steps::kGrowingWave,
     {.kind = WaveKind::Growing, .block = Blocks::kPelvicWave, .array = Arrays::kPelvicWave, .count = 8, .cadence = 5,
      .gain = 0.01f, .writesAmplitude = true, .pinned = 1}},
    {Steps::kSineWave, Sine(Blocks::kAnalWave, Arrays::kAnalWave, 9)},
    {Steps::kSineWave2, Sine(Blocks::kTailWave, Arrays::kTailWave, 27)},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

constexpr VariantScale kScales[] = {{4, 1.2f, 1, 1}};

// Mode 4: the dorsal edge falls from front to back, every other of its first
// seven columns 0.03 lower.
float DorsalEdgeMode4(const CFishModel&, const FishFrame&, const GridPoint& p)
{
    const int j = p.column;
    const float d = j < 7 ? static_cast<float>(j % 2) * 0.03f : 0.0f;
    return (13 - j) * 0.01f - 0.05f - d;
}

// The tail edge's columns counted from the nearer end.
int FromNearerEnd(int j) { return j < 13 ? j : 27 - j; }
// Mode 3 draws the edge out toward its middle, mode 4 in, but for two points out.
float TailEdgeMode3(const CFishModel&, const FishFrame&, const GridPoint& p) { return FromNearerEnd(p.column) * 0.01f; }
float TailEdgeMode4(const CFishModel&, const FishFrame&, const GridPoint& p)
{
    return p.column == 4 || p.column == 22 ? 0.08f : -0.008f * FromNearerEnd(p.column);
}

// Paired fins: the second of each pair is the first's y-negated twin. The
// pectoral's edge swings back and out (out on either side); the pelvic's
// toward the midline on either side.
constexpr RowPair kSharedRoots[] = {{.a = 0, .b = 1, .divA = 3}};
// clang-format off
constexpr GridPart kPectoral = {
    .name = "pectoral", .mesh = MeshOf(g_Fish04Pectoral), .turn = At(Arrays::kBend, 8),
    .terms = {Add(ByColumn(Arrays::kPectoralWave), 1, 0, 0, RowBit(1)),
              Add(ByColumn(Arrays::kPectoralWave), 0, -1, 0, RowBit(1), -1)},
    .strips = kSharedRoots};
// clang-format on
constexpr VariantLimit kShortInMode4[] = {{VariantMask({4}), 0, 6}};
// clang-format off
constexpr GridPart kPelvic = {.name = "pelvic", .mesh = MeshOf(g_Fish04Pelvic), .turn = MeanOf(Arrays::kBend, 7, 8),
                              .terms = {Add(ByColumn(Arrays::kPelvicWave), 0, 1, 0, kAllRows, -1)},
                              .limits = kShortInMode4};
// clang-format on
// The eye's centre points each serve two columns; the eyes drift with the fish.
constexpr RowPair kEyeStrips[] = {{.a = 0, .b = 1, .divA = 2}, {.a = 1, .b = 2}};
constexpr GridPart kEye = {.name = "eye",
                           .mesh = MeshOf(g_Fish04Eye),
                           .turn = At(Arrays::kBend, 3),
                           .terms = {Add(DriftValue(), 1, 0, 1)},
                           .strips = kEyeStrips};

// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish04Body), .mirror = Mirror::Halves, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    {Parts::kLowerJaw,
     {.name = "lower jaw", .mesh = MeshOf(g_Fish04LowerJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kReverseRamp), kAllRows, -1)}}},
    {Parts::kUpperJaw,
     {.name = "upper jaw", .mesh = MeshOf(g_Fish04UpperJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kToggleRamp))}}},
    // Columns 0 to 7 over segments 8 to 15, the rest with segment 16; the
    // rear of the root sways with the edge.
    {Parts::kDorsal,
     {.name = "dorsal", .mesh = MeshOf(g_Fish04Dorsal), .turn = ByColumnUpTo(Arrays::kBend, 8, 16),
      .terms = {AddY(ByColumnUpTo(Arrays::kBodyWave, 8, 16)),
                {.track = ByColumn(Arrays::kDorsalWave), .y = 1, .rows = RowBit(0), .fromColumn = 8},
                AddY(ByColumn(Arrays::kDorsalWave), RowBit(1)), AddZ(Const(-0.02f)),
                {.track = ByHand(DorsalEdgeMode4), .z = 1, .rows = RowBit(1), .variants = VariantMask({4})}}}},
    {Parts::kPectoral, kPectoral},
    {Parts::kPectoralTwin, TwinOf(kPectoral, "pectoral twin")},
    {Parts::kPelvic, kPelvic},
    {Parts::kPelvicTwin, TwinOf(kPelvic, "pelvic twin")},
    // Columns 0 to 4 over segments 11 to 15, the rest with segment 16.
    {Parts::kAnal,
     {.name = "anal", .mesh = MeshOf(g_Fish04Anal), .turn = ByColumnUpTo(Arrays::kBend, 11, 16),
      .terms = {AddY(ByColumnUpTo(Arrays::kBodyWave, 11, 16)),
                {.track = ByColumn(Arrays::kAnalWave), .y = 1, .rows = RowBit(0), .fromColumn = 5},
                AddY(ByColumn(Arrays::kAnalWave), RowBit(1)), AddZ(Const(0.02f))}}},
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish04Tail), .turn = At(Arrays::kBend, 17),
      .terms = {AddY(At(Arrays::kBodyWave, 17)), AddY(ByColumn(Arrays::kTailWave), RowBit(1)),
                {.track = ByHand(TailEdgeMode3), .x = 1, .rows = RowBit(1), .variants = VariantMask({3})},
                {.track = ByHand(TailEdgeMode4), .x = 1, .rows = RowBit(1), .variants = VariantMask({4})}},
      .strips = kSharedRoots}},
    {Parts::kEye, kEye},
    {Parts::kEyeTwin, TwinOf(kEye, "eye twin")},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

// What SetBodyDims writes beside the body dimensions.
// clang-format off
constexpr FishBoxStart kBoxStart = {
    {0.5f, -0.5f, 0.220586f, -0.220586f, 0.296635f, -0.296635f}, -0.296635f,
    {0.5f, -0.0002507f, 0.0262413f, -0.5f, 0.0f, -0.0152966f},
    {-0.0856485f, 0.220586f, 0.0774834f, -0.0856485f, -0.220586f, 0.0774834f}};
// clang-format on

}  // namespace

constexpr FishClass kFishSpecies04 = {
    .name = "oscar",
    .segments = 18,
    .waves = kWaves,
    .draws = kDraws,
    .speed = 0.1f,
    .bodyDims = {1.0f, 0.59327f, 0.441172f},
    .boxStart = &kBoxStart,
    .swimStyle = kSwimStyle,
    .plan = kPlan,
    .scales = kScales,
    .parts = kParts,
    .swimStyleDraws = false,
};
static_assert(CheckFishClass(kFishSpecies04));

namespace {
const FishSpeciesRegistrar<CFishSpecies04> kRegistered(4, kFishSpecies04);
}  // namespace
