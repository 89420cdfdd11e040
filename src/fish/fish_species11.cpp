// Species 11, the cuckoo catfish: its description. The template does the rest.
#include "fish/fish_species11.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species11_meshes.h"

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies11::Steps;
using Parts = CFishSpecies11::Parts;
using Arrays = CFishSpecies11::Arrays;
using Blocks = CFishSpecies11::Blocks;
constexpr float kPi12 = rounded::kPi12, kPi6 = rounded::kPi6;  // as its description writes them

constexpr FishWave kWaves[] = {
    /* W0  */ {0, 0, kPi12, 0.1f, kPi4},
    /* W1  */ {0, 0, 0, 0.003f, 0},
    /* W2  */ {0, 0, 0, 0.003f, 0},
    /* W3  */ {0, 0, kPi16, 0.01f, kPi6},
    /* W4  */ {},
    /* W5  */ {0, 0, kPi16, 0.01f, kPi6},
    /* W6  */ {},
    /* W7  */ {0, 0, kPi16, 0.03f, kPi6},
    /* W8  */ {},
    /* W9  */ {0, 0, kPi16, 0.01f, kPi6},
    /* W10 */ {0, 0, kPi10, 0.02f, kPi4},
    /* W11 */ {0, 0, kPi10, 0.02f, kPi4},
};
static_assert(std::size(kWaves) == Blocks::kCount);

constexpr WaveGen Ramp(int array, int count)
{
    return {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = array, .count = count};
}
constexpr WaveGen RampToggle(int array, int count)
{
    return {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = array, .count = count, .toggleAfter = 50};
}

// clang-format off
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kRamp, Ramp(Arrays::kRamp, 6)},
    {Steps::kRampToggle, RampToggle(Arrays::kToggleRamp, 6)},
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 17}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 17, .cadence = 3,
      .gain = 0.01f, .start = 5, .writesAmplitude = true}},
    {Steps::kSineWave, Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 12)},
    {Steps::kSineWave2, Sine(Blocks::kPelvicWave, Arrays::kPelvicWave, 13)},
    {Steps::kSineWave5, Sine(Blocks::kAdiposeWave, Arrays::kAdiposeWave, 19)},
    {Steps::kSineWave3, Sine(Blocks::kTailWave, Arrays::kTailWave, 25)},
    {Steps::kSineWave4, Sine(Blocks::kBarbelWave, Arrays::kBarbelWave, 6)},
    // Again: the first four entries of both ramps, as the stroke flag now stands.
    {Steps::kRampAgain, Ramp(Arrays::kRamp, 4)},
    {Steps::kRampToggleAgain, RampToggle(Arrays::kToggleRamp, 4)},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// The adipose fin's column c turns and sways with segment 7 + c / 2.
constexpr int8_t kAdiposeSegments[] = {14, 14, 16, 16, 18, 18, 20, 20, 22, 22, 24, 24, 26, 26, 28, 28, 30, 30, 32};

// The paired parts draw their +y half, then the same strips with y negated.
// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish11Body), .mirror = Mirror::After, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    {Parts::kUpperJaw,
     {.name = "upper jaw", .mesh = MeshOf(g_Fish11UpperJaw), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kToggleRamp))}}},
    {Parts::kLowerJaw,
     {.name = "lower jaw", .mesh = MeshOf(g_Fish11LowerJaw), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {{.track = ByColumn(Arrays::kRamp), .z = -1, .toColumn = 4}}}},
    {Parts::kDorsal, {.name = "dorsal", .mesh = MeshOf(g_Fish11Dorsal), .turn = At(Arrays::kBend, 5)}},
    // The edge row follows sine W4, which stays zero.
    {Parts::kPectoral,
     {.name = "pectoral", .mesh = MeshOf(g_Fish11Pectoral), .mirror = Mirror::After, .turn = At(Arrays::kBend, 3),
      .terms = {Add(ByColumn(Arrays::kPectoralWave), 1, 1, 0, RowBit(0))}}},
    // The edges flap out and in together, twice sine W7.
    {Parts::kPelvic,
     {.name = "pelvic", .mesh = MeshOf(g_Fish11Pelvic), .mirror = Mirror::After, .turn = At(Arrays::kBend, 6),
      .terms = {{.track = ByColumn(Arrays::kPelvicWave), .y = 2, .rows = RowBit(0), .mirrorSign = -1}}}},
    {Parts::kAdipose,
     {.name = "adipose", .mesh = MeshOf(g_Fish11Adipose), .turn = ByMap(Arrays::kBend, kAdiposeSegments),
      .terms = {AddY(ByMap(Arrays::kBodyWave, kAdiposeSegments)), AddY(ByColumn(Arrays::kAdiposeWave), RowBit(1))}}},
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish11Tail), .turn = At(Arrays::kBend, 16),
      .terms = {AddY(At(Arrays::kBodyWave, 15), RowBit(0)), AddY(ByColumn(Arrays::kTailWave), RowBit(0)),
                AddY(At(Arrays::kBodyWave, 16), RowBit(1))}}},
    {Parts::kEye, {.name = "eye", .mesh = MeshOf(g_Fish11Eye), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0)}},
    // Sine W11 moves the barbels up and out, both sides alike.
    {Parts::kBarbel,
     {.name = "barbel", .mesh = MeshOf(g_Fish11Barbel), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {{.track = ByColumn(Arrays::kBarbelWave), .y = 1, .mirrorSign = -1},
                AddZ(ByColumn(Arrays::kBarbelWave))}}},
    {Parts::kChinBarbel,
     {.name = "chin barbel", .mesh = MeshOf(g_Fish11ChinBarbel), .mirror = Mirror::After,
      .turn = At(Arrays::kBend, 0)}},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

}  // namespace

constexpr FishClass kFishSpecies11 = {
    .name = "cuckoo catfish",
    .segments = 17,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .speed = 0.05f,
    .bodyDims = {1.0f, 0.34605f, 0.2778f},
    .boxStart = &kTemplateBoxStart,
    .drift = false,
    .plan = kPlan,
    .parts = kParts,
    .tilt = FishTilt::None,
    .wanders = false,
    .alive = AliveRule::Nothing,
};
static_assert(CheckFishClass(kFishSpecies11));

namespace {
const FishSpeciesRegistrar<CFishSpecies11> kRegistered(11, kFishSpecies11);
}  // namespace
