// Species 2, the fancy guppy: its description. The template does the rest;
// the variants' shifts and stretches are data of the parts, and the fanned
// tails of variants 4 and 5 are their draw programs.
#include "fish/fish_species02.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species02_meshes.h"

#include <algorithm>

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies02::Steps;
using Parts = CFishSpecies02::Parts;
using Arrays = CFishSpecies02::Arrays;
using Blocks = CFishSpecies02::Blocks;

constexpr FishWave kWaves[] = {
    /* body wave */ {0, 0, kPi16, 0, kPi6},
    /* toggle    */ {0, 0, 0, 0.0f, 0},
    /* ramp      */ {0, 0, 0, 0.005f, 0},
    /* sine      */ {0, 0, kPi4, 0.02f, kPi6},
    /* sine 2    */ {0, 0, kPi24, 0.02f, kPi8},
    /* growing   */ {0, 0, kPi20, 0, kPi8},
    /* sine 3    */ {0, 0, kPi20, 0.03f, kPi12},
};
static_assert(std::size(kWaves) == Blocks::kCount);

// The growing wave's amplitude is not read; it stays 0.
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kDorsalWave, kPi4, 0.02f, true, kPi6, true},
    {Blocks::kPectoralWave, kPi24, 0.02f, true, kPi8, true},
    {Blocks::kPelvicWave, kPi20, 0.0f, false, kPi8, true},
    {Blocks::kTailWave, kPi10, 0.03f, true, kPi6, true},
};

// The tail's rays 22 to 25 sway as ray 21 does.
void HoldRays(CFishModel&, float* out, int n)
{
    if (n > 22)
        std::fill(out + 22, out + std::min(n, 26), out[21]);
}

void ClampHeading(CFishModel& fish) { fish.m_fHeading = std::clamp(fish.m_fHeading, -360.0f, 360.0f); }

// clang-format off
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 26}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 26, .cadence = 10,
      .gain = 0.0038461538f, .start = 13}},
    {Steps::kSineWave, Sine(Blocks::kDorsalWave, Arrays::kDorsalWave, 9, 1)},
    {Steps::kSineWave2, Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 12)},
    {Steps::kGrowingWave,
     {.kind = WaveKind::Growing, .block = Blocks::kPelvicWave, .array = Arrays::kPelvicWave, .count = 7, .cadence = 5,
      .gain = 0.01f, .pinned = 1}},
    {Steps::kSineWave3,
     {.kind = WaveKind::Sine, .block = Blocks::kTailWave, .array = Arrays::kTailWave, .count = 37, .cadence = 2,
      .gain = 0.5f, .post = HoldRays}},
    // Ramps falling toward the last entry, which is 0.
    {Steps::kReverseRamp,
     {.kind = WaveKind::ReverseRamp, .block = Blocks::kReverseRamp, .array = Arrays::kReverseRamp, .count = 6,
      .leaveLast = 1}},
    {Steps::kRampToggle,
     {.kind = WaveKind::ReverseRamp, .block = Blocks::kToggleRamp, .array = Arrays::kToggleRamp, .count = 4,
      .leaveLast = 1, .toggleAfter = 50}},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// A shift of some rows in some variants, times the size.
constexpr WaveTerm Shift(float x, float z, uint16_t rows, std::initializer_list<int> variants)
{
    return {.track = Const(1.0f), .x = x, .z = z, .rows = rows, .variants = VariantMask(variants)};
}
constexpr uint16_t kFirst = RowBit(0), kSecond = RowBit(1);

// Per-column factors of the tail's even and odd rays.
struct Alternate {
    float v[37] = {};
    constexpr Alternate(float even, float odd)
    {
        for (int c = 0; c < 37; ++c)
            v[c] = c % 2 ? odd : even;
    }
};
constexpr Alternate kEvenRays(1.0f, 0.0f);
constexpr Alternate kTwinSpread(-0.05f, -0.1f);

// The dorsal fin's columns 0 to 5 turn with segments 17 to 22, its trailing
// columns with segment 21, as the tail does (half steps of the bend array).
constexpr int8_t kDorsalSegments[] = {34, 36, 38, 40, 42, 44, 42, 42, 42};
constexpr int8_t kRearDorsalSegments[] = {36, 38, 40, 42, 44, 42, 42, 42};

constexpr VariantStretch kDorsalVariant7[] = {{VariantMask({7}), kAllRows, 0.8f, 1.0f, 0.6f}};
constexpr VariantStretch kTailVariant3[] = {{VariantMask({3}), kAllRows, 1.0f, 1.0f, 2.0f}};
constexpr VariantStretch kTwinVariant7[] = {{VariantMask({7}), kSecond, 1.0f, 1.0f, 0.5f}};
constexpr VariantPrimitive kTailAsLines[] = {{VariantMask({4, 5}), GL_LINES}};

// clang-format off
constexpr GridPart kPectoral = {.name = "pectoral", .mesh = MeshOf(g_Fish02Pectoral), .turn = At(Arrays::kBend, 12),
                                .terms = {Add(ByColumn(Arrays::kPectoralWave), 1, 1, 0, kSecond)},
                                .hiddenInVariants = VariantMask({5})};
constexpr GridPart kPelvic = {.name = "pelvic", .mesh = MeshOf(g_Fish02Pelvic), .turn = At(Arrays::kBend, 16),
                              .terms = {AddY(At(Arrays::kBodyWave, 16)), AddY(ByColumn(Arrays::kPelvicWave), kSecond),
                                        Shift(-0.1f, 0.0f, kAllRows, {5}), Shift(0.0f, 0.04f, kFirst, {5}),
                                        Shift(0.0f, -0.2f, kSecond, {5})}};
// clang-format on
// The second pelvic fin sways against the first.
constexpr GridPart PelvicTwin()
{
    GridPart twin = TwinOf(kPelvic, "pelvic twin");
    twin.terms[1].mirrorSign = -1.0f;
    twin.hiddenInVariants = VariantMask({5});
    return twin;
}
// clang-format off
constexpr GridPart kTail = {.name = "tail", .mesh = MeshOf(g_Fish02Tail), .turn = At(Arrays::kBend, 21),
                            .terms = {AddY(At(Arrays::kBodyWave, 21)), AddY(ByColumn(Arrays::kTailWave), kSecond),
                                      {.track = ByTable(kEvenRays.v, 0.05f), .x = 1, .rows = kSecond,
                                       .variants = VariantMask({3})},
                                      {.track = ByTable(kEvenRays.v, 0.1f), .x = 1, .rows = kSecond,
                                       .variants = VariantMask({4})}},
                            .primitives = kTailAsLines, .stretches = kTailVariant3,
                            .hiddenInVariants = VariantMask({7})};
constexpr GridPart kEye = {.name = "eye", .mesh = MeshOf(g_Fish02Eye), .turn = At(Arrays::kBend, 3),
                           .terms = {Add(DriftValue(), 1, 0, 1)},
                           .cap = {GL_QUADS, std::span<const FishVertex>(g_Fish02EyeCap[0])}};

// Indexed as the class names them: the body, then parts 1 to 12.
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish02Body), .mirror = Mirror::Halves, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}, .emptyQuadsFirst = true}},
    {Parts::kDorsal,
     {.name = "dorsal", .mesh = MeshOf(g_Fish02Dorsal), .turn = ByMap(Arrays::kBend, kDorsalSegments),
      .terms = {AddY(ByMap(Arrays::kBodyWave, kDorsalSegments)), AddY(ByColumn(Arrays::kDorsalWave), kSecond)},
      .stretches = kDorsalVariant7, .hiddenInVariants = VariantMask({4})}},
    {Parts::kRearDorsal,
     {.name = "rear dorsal", .mesh = ColumnsOf(g_Fish02Dorsal, 1, 8), .turn = ByMap(Arrays::kBend, kRearDorsalSegments),
      .terms = {AddY(ByMap(Arrays::kBodyWave, kRearDorsalSegments)), AddY(ByColumn(Arrays::kDorsalWave, 1), kFirst),
                Shift(0.0f, -0.1f, kFirst, {5}), Shift(0.0f, -0.5f, kSecond, {5}), Shift(0.0f, -0.2f, kFirst, {7}),
                Shift(0.0f, -0.31f, kSecond, {7})},
      .hiddenInVariants = ~0u, .hiddenInOtherVariants = true}},
    {Parts::kJaw,
     {.name = "jaw", .mesh = MeshOf(g_Fish02Jaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kReverseRamp), kAllRows, -1)}}},
    {Parts::kBrow,
     {.name = "brow", .mesh = MeshOf(g_Fish02Brow), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kToggleRamp))}}},
    {Parts::kPectoral, kPectoral},
    {Parts::kPectoralTwin, TwinOf(kPectoral, "pectoral twin")},
    {Parts::kPelvic, kPelvic},
    {Parts::kPelvicTwin, PelvicTwin()},
    {Parts::kTailTwin,
     {.name = "tail twin", .mesh = MeshOf(g_Fish02Tail), .turn = At(Arrays::kBend, 21),
      .terms = {AddY(At(Arrays::kBodyWave, 21)), AddY(ByColumn(Arrays::kTailWave), kSecond),
                {.track = ByTable(kTwinSpread.v), .x = 1, .rows = kSecond, .variants = VariantMask({5})},
                Shift(-0.1f, 0.0f, kSecond, {7})},
      .stretches = kTwinVariant7, .hiddenInVariants = ~0u, .hiddenInOtherVariants = true}},
    {Parts::kTail, kTail},
    {Parts::kEye, kEye},
    {Parts::kEyeTwin, TwinOf(kEye, "eye twin")},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

// Variant 4: no dorsal fin; the tail as rays, and six copies of it fanned
// round the body's axis at -30, 30, -60, 60, -90 and 90 degrees.
// clang-format off
constexpr DrawStep kFannedRays[] = {
    Part(Parts::kBody), Part(Parts::kJaw), Part(Parts::kBrow), Part(Parts::kPectoral), Part(Parts::kPectoralTwin),
    Part(Parts::kPelvic), Part(Parts::kPelvicTwin), Part(Parts::kTail),
    Push(), Rotate(-30, 0, 1, 0), Part(Parts::kTail), Rotate(60, 0, 1, 0), Part(Parts::kTail), Pop(),
    Push(), Rotate(-60, 0, 1, 0), Part(Parts::kTail), Rotate(120, 0, 1, 0), Part(Parts::kTail), Pop(),
    Push(), Rotate(-90, 0, 1, 0), Part(Parts::kTail), Rotate(180, 0, 1, 0), Part(Parts::kTail), Pop(),
    Part(Parts::kEye), Part(Parts::kEyeTwin),
};
// Variant 5: the rear dorsal stretched, no pectoral fins and one pelvic fin,
// the tail as rays with pairs of it and its twin at -15, 15, -30 and 30 degrees.
constexpr DrawStep kFannedPairs[] = {
    Part(Parts::kBody), Part(Parts::kDorsal), Push(), Scale(1.5f, 1, 1), Part(Parts::kRearDorsal), Pop(),
    Part(Parts::kJaw), Part(Parts::kBrow), Part(Parts::kPelvic), Part(Parts::kTail),
    Push(), Rotate(-15, 0, 1, 0), Part(Parts::kTail), Part(Parts::kTailTwin), Rotate(30, 0, 1, 0), Part(Parts::kTail),
    Part(Parts::kTailTwin), Pop(),
    Push(), Rotate(-30, 0, 1, 0), Part(Parts::kTail), Part(Parts::kTailTwin), Rotate(60, 0, 1, 0), Part(Parts::kTail),
    Part(Parts::kTailTwin), Pop(),
    Part(Parts::kEye), Part(Parts::kEyeTwin),
};
// Variant 7: the whole fish shorter and taller, the rear dorsal squeezed,
// the tail's twin in place of the tail.
constexpr DrawStep kSqueezed[] = {
    Scale(0.8f, 1, 1.5f), Part(Parts::kBody), Part(Parts::kDorsal), Push(), Scale(0.4f, 1, 1), Part(Parts::kRearDorsal),
    Pop(), Part(Parts::kJaw), Part(Parts::kBrow),
    Part(Parts::kPectoral), Part(Parts::kPectoralTwin), Part(Parts::kPelvic), Part(Parts::kPelvicTwin),
    Part(Parts::kTailTwin), Part(Parts::kEye), Part(Parts::kEyeTwin),
};
// clang-format on
constexpr VariantProgram kPrograms[] = {
    {VariantMask({4}), kFannedRays},
    {VariantMask({5}), kFannedPairs},
    {VariantMask({7}), kSqueezed},
};

// What SetBodyDims writes beside the body dimensions.
// clang-format off
constexpr FishBoxStart kBoxStart = {
    {0.5f, -0.5f, 0.119415f, -0.119415f, 0.305421f, -0.305421f}, -0.305421f,
    {0.5f, -0.0002507f, 0.0411381f, -0.5f, 0.0f, 0.049936f},
    {-0.258284f, 0.119415f, 0.0203473f, -0.258284f, -0.119415f, 0.0203473f}};
// clang-format on

}  // namespace

constexpr FishClass kFishSpecies02 = {
    .name = "fancy guppy",
    .segments = 26,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .speed = 0.1f,
    .bodyDims = {1.0f, 0.61084199f, 0.23883f},
    .boxStart = &kBoxStart,
    .swimStyle = kSwimStyle,
    .plan = kPlan,
    .parts = kParts,
    .programs = kPrograms,
    .beforePlan = ClampHeading,
};
static_assert(CheckFishClass(kFishSpecies02));

namespace {
const FishSpeciesRegistrar<CFishSpecies02> kRegistered(2, kFishSpecies02);
}  // namespace
