// Species 16, the figure-eight puffer: its description. The template does the rest.
#include "fish/fish_species16.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species16_meshes.h"

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies16::Steps;
using Parts = CFishSpecies16::Parts;
using Arrays = CFishSpecies16::Arrays;
using Blocks = CFishSpecies16::Blocks;

// One row per wave block, in the order Blocks names them: 0 drives the body wave, 3 the pectorals,
// 6 the pelvics, 8 the stalk fins and 10 the tail's edge. Rows 4, 5 and 9 start empty, and row 5
// gets its values only through the swim style.
constexpr FishWave kWaves[] = {
    /* 0  */ {0, 0, kPi12, 0.1f, kPi4},
    /* 1  */ {0, 0, 0, 0.003f, 0},
    /* 2  */ {0, 0, 0, 0.003f, 0},
    /* 3  */ {0, 0, kPi10, 0.02f, kPi6},
    /* 4  */ {},
    /* 5  */ {},
    /* 6  */ {0, 0, kPi10, 0.02f, kPi6},
    /* 7  */ {0, 0, kPi16, 0.03f, kPi6},
    /* 8  */ {0, 0, kPi10, 0.02f, kPi6},
    /* 9  */ {},
    /* 10 */ {0, 0, kPi10, 0.02f, kPi4},
};
// Adding a block to Blocks without a row here, or a row without a block, stops the build.
static_assert(std::size(kWaves) == Blocks::kCount);

// Each row names the block it sets: the body wave, the pectoral wave and spare block 5.
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi12, 0.1f, true, kPi4, true},
    {Blocks::kPectoralWave, kPi5, 0.015f, true, kPi8, true},
    {Blocks::kSpare5, kPi16, 0.01f, true, kPi6, true},
};

// Shared by the bend step and the class's segment count. The body wave's count of 23 is written
// out by hand, so it must change along with this value.
constexpr int kSegments = 23;

// clang-format off
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = kSegments}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 23, .cadence = 3,
      .gain = 0.005f, .start = 19, .writesAmplitude = true}},
    {Steps::kPectoralWave, Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 23)},
    {Steps::kSineWave, Sine(Blocks::kPelvicWave, Arrays::kPelvicWave, 19)},
    {Steps::kStalkWave, Sine(Blocks::kStalkWave, Arrays::kStalkWave, 10)},
    {Steps::kSineWave2, Sine(Blocks::kTailWave, Arrays::kTailWave, 35)},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// A fin's edge (row 0) moves sideways by its wave, negated with y in the
// copy, so the two halves of a pair open and close together.
constexpr WaveTerm EdgeWave(int array)
{
    // Only row 0, the edge, moves, so the root stays on the body. For a wave value of 0.02, the -y
    // fin's edge shifts +0.02 in y and the copy's shifts -0.02, so the pair spread apart together.
    return {.track = ByColumn(array), .y = 1, .rows = RowBit(0), .mirrorSign = -1};
}

// In mode 1 the tail's edge reaches 1.4 times as far back.
constexpr VariantStretch kTailStretched[] = {{.variants = VariantMask({1}), .rows = RowBit(0), .x = 1.4f}};

// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    // The tail stalk sways with the body wave, both halves the same way.
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish16Body), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    {Parts::kHead,
     {.name = "head", .mesh = MeshOf(g_Fish16Head), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0)}},
    {Parts::kMouth,
     {.name = "mouth", .mesh = MeshOf(g_Fish16Mouth), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0)}},
    {Parts::kPectorals,
     {.name = "pectorals", .mesh = MeshOf(g_Fish16Pectoral), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {EdgeWave(Arrays::kPectoralWave)}}},
    {Parts::kPelvics,
     {.name = "pelvics", .mesh = MeshOf(g_Fish16Pelvic), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {EdgeWave(Arrays::kPelvicWave)}}},
    {Parts::kStalkFins,
     {.name = "stalk fins", .mesh = MeshOf(g_Fish16StalkFin), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {EdgeWave(Arrays::kStalkWave)}}},
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish16Tail), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {EdgeWave(Arrays::kTailWave)}, .stretches = kTailStretched}},
    {Parts::kEyes,
     {.name = "eyes", .mesh = MeshOf(g_Fish16Eye), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0)}},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

}  // namespace

// Without programs, every mode draws the same parts in the same order. Mode 1 differs only by
// kTailStretched.
constexpr FishClass kFishSpecies16 = {
    .name = "figure-eight puffer",
    .segments = kSegments,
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
// A description that fails the template's checks stops the build instead of misdrawing at run
// time.
static_assert(CheckFishClass(kFishSpecies16));

namespace {
// kFishSpecies16 is constexpr, so it is already initialised when this registrar binds species 16
// to it during static initialisation.
const FishSpeciesRegistrar<CFishSpecies16> kRegistered(16, kFishSpecies16);
}  // namespace
