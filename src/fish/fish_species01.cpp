// Species 1, the bristlenose pleco: its description. The template does the rest.
#include "fish/fish_species01.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species01_meshes.h"

#include <array>

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies01::Steps;
using Parts = CFishSpecies01::Parts;
using Arrays = CFishSpecies01::Arrays;
using Blocks = CFishSpecies01::Blocks;

constexpr FishWave kWaves[] = {
    /* W0  */ {0, 0, kPi16, 0.01f, kPi6},
    /* W1  */ {0, 0, 0, 0.005f, 0},
    /* W2  */ {0, 0, 0, 0.005f, 0},
    /* W3  */ {0, 0, kPi2, 0.01f, kPi6},
    /* W4  */ {0, 0, kPi2, 0.01f, kPi6},
    /* W5  */ {0, 0, kPi24, 0.05f, kPi8},
    /* W6  */ {0, 0, kPi24, 0.05f, kPi8},
    /* W7  */ {0, 0, kPi20, 0.01f, kPi8},
    /* W8  */ {0, 0, kPi2, 0.01f, kPi6},
    /* W9  */ {0, 0, kPi2, 0.01f, kPi6},
    /* W10 */ {0, 0, kPi8, 0.03f, kPi6},
};
static_assert(std::size(kWaves) == Blocks::kCount);

// clang-format off
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 14}},
    // Only its last entry moves, by a factor of 0: the body never waves.
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 14, .gain = 0.01f,
      .start = 13, .writesAmplitude = true}},
    {Steps::kReverseRamp,
     {.kind = WaveKind::ReverseRamp, .block = Blocks::kReverseRamp, .array = Arrays::kReverseRamp, .count = 4}},
    {Steps::kReverseRampToggle,
     {.kind = WaveKind::ReverseRamp, .block = Blocks::kToggleRamp, .array = Arrays::kToggleRamp, .count = 4,
      .toggleAfter = 20}},
    {Steps::kSineWave4, Sine(Blocks::kDorsalWave, Arrays::kDorsalWave, 4)},
    {Steps::kSineWave, Sine(Blocks::kAnalWave, Arrays::kAnalWave, 7)},
    {Steps::kSineWave5, Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 16, 2)},
    {Steps::kGrowingWave,
     {.kind = WaveKind::Growing, .block = Blocks::kPectoralSpineWave, .array = Arrays::kPectoralSpineWave, .count = 5,
      .gain = 0.01f, .writesAmplitude = true, .pinned = 1}},
    {Steps::kSineWave2, Sine(Blocks::kPelvicWave, Arrays::kPelvicWave, 4)},
    {Steps::kSineWave6, Sine(Blocks::kAdiposeWave, Arrays::kAdiposeWave, 5)},
    {Steps::kSineWave3, Sine(Blocks::kTailWave, Arrays::kTailWave, 20)},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// The pectoral fan: step c joins edge point c to root c / 2.
constexpr RowPair kFanStrip[] = {{0, 1, 1, 2}};

// clang-format off
constexpr GridPart kPectoral = {
    .name = "pectoral", .mesh = MeshOf(g_Fish01Pectoral), .turn = MeanOf(Arrays::kBend, 3, 4),
    .terms = {Add(ByColumn(Arrays::kPectoralWave), 1, 1, 0, RowBit(0))}, .strips = kFanStrip};
constexpr GridPart kEye = {
    .name = "eye", .mesh = MeshOf(g_Fish01Eye), .turn = MeanOf(Arrays::kBend, 1, 2),
    .terms = {Add(DriftValue(), 1, 0, 1)}};
// clang-format on

constexpr GridPart PectoralTwin()
{
    GridPart twin = TwinOf(kPectoral, "pectoral twin");
    // Out along x as on the first side, out along y on its own side.
    twin.terms[0] = {.track = ByColumn(Arrays::kPectoralWave), .x = 1, .rows = RowBit(0)};
    twin.terms[1] = {.track = ByColumn(Arrays::kPectoralWave), .y = 1, .rows = RowBit(0), .mirrorSign = -1};
    return twin;
}

// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish01Body), .mirror = Mirror::Halves, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    // The snout sinks with the ramps, most at its tip.
    {Parts::kSnoutUnder,
     {.name = "snout under", .mesh = MeshOf(g_Fish01SnoutUnder), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {{.track = ByColumn(Arrays::kReverseRamp), .z = -1}}}},
    {Parts::kSnoutTop,
     {.name = "snout top", .mesh = MeshOf(g_Fish01SnoutTop), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {{.track = ByColumn(Arrays::kToggleRamp), .z = -1}}}},
    {Parts::kDorsal,
     {.name = "dorsal", .mesh = MeshOf(g_Fish01Dorsal), .turn = ByColumn(Arrays::kBend, 4),
      .terms = {AddY(ByColumn(Arrays::kBodyWave, 4)), AddY(ByColumn(Arrays::kDorsalWave), RowBit(0))}}},
    {Parts::kAnal,
     {.name = "anal", .mesh = MeshOf(g_Fish01Anal), .turn = ByColumn(Arrays::kBend, 7),
      .terms = {AddY(ByColumn(Arrays::kBodyWave, 7)), AddY(ByColumn(Arrays::kAnalWave), RowBit(0))}}},
    {Parts::kPectoral, kPectoral},
    {Parts::kPectoralTwin, PectoralTwin()},
    // The spine's far end rises and spreads with the growing wave; its twin dips.
    {Parts::kPectoralSpine,
     {.name = "pectoral spine", .mesh = MeshOf(g_Fish01PectoralSpine), .turn = At(Arrays::kBend, 3),
      .terms = {Add(ByColumn(Arrays::kPectoralSpineWave), 0, 1, 1)}}},
    {Parts::kPectoralSpineTwin,
     {.name = "pectoral spine twin", .mesh = MeshOf(g_Fish01PectoralSpine), .mirror = Mirror::Twin,
      .turn = At(Arrays::kBend, 3),
      .terms = {{.track = ByColumn(Arrays::kPectoralSpineWave), .y = 1, .mirrorSign = -1},
                {.track = ByColumn(Arrays::kPectoralSpineWave), .z = -1}}}},
    // The edge swings as one, by the first entry of sine W8.
    {Parts::kPelvic,
     {.name = "pelvic", .mesh = MeshOf(g_Fish01Pelvic), .turn = ByColumn(Arrays::kBend, 6),
      .terms = {AddY(ByColumn(Arrays::kBodyWave, 6)), AddY(At(Arrays::kPelvicWave, 0), RowBit(1))}}},
    {Parts::kAdipose,
     {.name = "adipose", .mesh = MeshOf(g_Fish01Adipose), .turn = ByColumn(Arrays::kBend, 9),
      .terms = {AddY(ByColumn(Arrays::kBodyWave, 9)), AddY(ByColumn(Arrays::kAdiposeWave), RowBit(0))}}},
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish01Tail), .turn = At(Arrays::kBend, 13),
      .terms = {AddY(At(Arrays::kBodyWave, 13)), AddY(ByColumn(Arrays::kTailWave), RowBit(0))}}},
    {Parts::kEye, kEye},
    {Parts::kEyeTwin, TwinOf(kEye, "eye twin")},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

// Mode 4 flattens the pectoral fins; modes 5 and 6 shrink the whole fish
// (or only its height) and draw the body, snout, pectorals, tail and eyes.
constexpr DrawStep kMode4[] = {
    Part(Parts::kBody),          Part(Parts::kSnoutUnder),        Part(Parts::kSnoutTop),     Push(),
    Scale(1.0f, 0.5f, 0.5f),     Part(Parts::kPectoral),          Part(Parts::kPectoralTwin), Pop(),
    Part(Parts::kPectoralSpine), Part(Parts::kPectoralSpineTwin), Part(Parts::kTail),         Part(Parts::kEye),
    Part(Parts::kEyeTwin),
};
// The program of modes 5 and 6 after their scale.
constexpr std::array<DrawStep, 11> Shrunk(DrawStep scale)
{
    return {scale,
            Push(),
            Part(Parts::kBody),
            Part(Parts::kSnoutUnder),
            Part(Parts::kSnoutTop),
            Part(Parts::kPectoral),
            Part(Parts::kPectoralTwin),
            Part(Parts::kTail),
            Part(Parts::kEye),
            Part(Parts::kEyeTwin),
            Pop()};
}
constexpr auto kMode5 = Shrunk(Scale(0.5f, 0.5f, 0.5f));
constexpr auto kMode6 = Shrunk(Scale(1.0f, 1.0f, 0.5f));
constexpr VariantProgram kPrograms[] = {
    {VariantMask({4}), kMode4},
    {VariantMask({5}), kMode5},
    {VariantMask({6}), kMode6},
};

// What SetBodyDims writes beside the body dimensions.
// clang-format off
constexpr FishBoxStart kBoxStart = {
    {0.421837f, -0.421837f, 0.226844f, -0.226844f, 0.5f, -0.5f}, 0.421837f,
    {0.421837f, -0.000210825f, 0.0032344f, -0.421837f, 0.0f, -0.0483993f},
    {-0.0547885f, 0.226844f, 0.0125299f, -0.0547885f, -0.226844f, 0.0125299f}};
// clang-format on

}  // namespace

constexpr FishClass kFishSpecies01 = {
    .name = "bristlenose pleco",
    .segments = 14,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .speed = 0.1f,
    .bodyDims = {0.843674f, 1.0f, 0.453688f},
    .boxStart = &kBoxStart,
    .drift = true,
    .plan = kPlan,
    .parts = kParts,
    .programs = kPrograms,
    .degree = 0.01745329f,
    .wanders = false,
    .drawnVariants = VariantMask({0, 1, 2, 3, 4, 5, 6}),
    .otherVariantsDraw = false,
};
static_assert(CheckFishClass(kFishSpecies01));

namespace {
const FishSpeciesRegistrar<CFishSpecies01> kRegistered(1, kFishSpecies01);
}  // namespace
