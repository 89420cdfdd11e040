// Species 6, the lyretail killifish: its description. The template does the
// rest; the fins far back on the body take the bend and sway of the segments
// they stand on, column by column.
#include "fish/fish_species06.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species06_meshes.h"

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies06::Steps;
using Parts = CFishSpecies06::Parts;
using Arrays = CFishSpecies06::Arrays;
using Blocks = CFishSpecies06::Blocks;
// The four its description writes otherwise: three rounded decimals and the float nearest pi / 32.
constexpr float kPi24 = rounded::kPi24, kPi12 = rounded::kPi12, kPi6 = rounded::kPi6, kPi32 = Nearest(32);

// clang-format off
constexpr FishWave kWaves[] = {
    /* body */ {0, 0, kPi12, 0, kPi4},
    /* T    */ {0, 0, 0, 0.003f, 0},
    /* R    */ {0, 0, 0, 0.003f, 0},
    /* S3   */ {0, 0, kPi5, 0.005f, kPi8},
    /* G1   */ {0, 0, kPi32, 0, kPi8},
    {},
    /* G2   */ {0, 0, kPi24, 0, kPi8},
    {},
    /* S1   */ {0, 0, kPi2, 0.02f, kPi6},
    /* S2   */ {0, 0, kPi4, 0.01f, kPi6},
    /*      */ {0, 0, kPi10, 0.02f, kPi4},
};
// clang-format on
static_assert(std::size(kWaves) == Blocks::kCount);

// Blocks 0 and 4 keep an amplitude of 0 (their generators do not read it).
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi12, 0.0f, false, kPi4, true},
    {Blocks::kDorsalWave, kPi5, 0.015f, true, kPi8, true},
    {Blocks::kPectoralWave, kPi32, 0.0f, false, kPi8, true},
};

// clang-format off
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kReverseRampToggle, SizedReverseRamp(Blocks::kToggleRamp, Arrays::kToggleRamp, 5, false, 2, 15, 10)},
    {Steps::kReverseRamp, SizedReverseRamp(Blocks::kReverseRamp, Arrays::kReverseRamp, 5, false, 2)},
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 9}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 9, .cadence = 3,
      .gain = 1.0f / 70, .start = 3, .timesSize = true}},
    {Steps::kSizedSineWave, TimesSize(Sine(Blocks::kDorsalWave, Arrays::kDorsalWave, 9))},
    {Steps::kGrowingWave, TimesSize(Growing(Blocks::kPectoralWave, Arrays::kPectoralWave, 6, 0.01f))},
    {Steps::kGrowingWave2, TimesSize(Growing(Blocks::kPelvicWave, Arrays::kPelvicWave, 5, 0.004f))},
    {Steps::kSineWave, TimesSize(Sine(Blocks::kAnalWave, Arrays::kAnalWave, 7))},
    {Steps::kSineWave2, TimesSize(Sine(Blocks::kTailWave, Arrays::kTailWave, 9))},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// The generators already multiply by the size: their offsets are added to
// the scaled points.

constexpr uint32_t kVariant3 = VariantMask({3});
constexpr VariantScale kScales[] = {{3, 0.8f, 1, 0.8f}};

// The segment each column of the rear fins stands on, in half segments
// (an odd value is the mean of its two neighbours): the bend and the body
// wave of that place.
constexpr int8_t kDorsalAt[] = {10, 11, 12, 12, 13, 13, 13, 14, 14};
constexpr int8_t kAnalAt[] = {8, 10, 10, 12, 13, 14, 14};
constexpr int8_t kTailAt[] = {14, 15, 16, 16, 16, 16, 16, 15, 14};

// Variant 3: the dorsal fin's edge rises toward its rear; the pectoral fins'
// lower edge stands out from the body, most at the root.
constexpr float kColumn[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr float kFromRoot[] = {6, 5, 4, 3, 2, 1};
// Variant 3: the tail's edge taller and further back.
constexpr VariantStretch kTallTail[] = {{kVariant3, RowBit(0), 1.0f, 1.0f, 1.5f}};

// clang-format off
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish06Body), .mirror = Mirror::Halves, .turn = ByColumn(Arrays::kBend),
      .terms = {AfterScale(AddY(ByColumn(Arrays::kBodyWave)))}}},
    {Parts::kUpperJaw,
     {.name = "upper jaw", .mesh = MeshOf(g_Fish06UpperJaw), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {AfterScale(AddZ(ByColumn(Arrays::kReverseRamp)))}, .emptyQuadsFirst = true}},
    {Parts::kLowerJaw,
     {.name = "lower jaw", .mesh = MeshOf(g_Fish06LowerJaw), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .terms = {AfterScale(AddZ(ByColumn(Arrays::kToggleRamp), kAllRows, -1))}, .emptyQuadsFirst = true}},
    {Parts::kDorsal,
     {.name = "dorsal", .mesh = MeshOf(g_Fish06Dorsal), .turn = ByMap(Arrays::kBend, kDorsalAt),
      .terms = {AfterScale(AddY(ByMap(Arrays::kBodyWave, kDorsalAt))),
                AfterScale(AddY(ByColumn(Arrays::kDorsalWave), RowBit(1))),
                {.track = ByTable(kColumn, 0.015f), .z = 1, .rows = RowBit(1), .variants = kVariant3}},
      .emptyQuadsFirst = true}},
    {Parts::kPectoral,
     {.name = "pectoral", .mesh = MeshOf(g_Fish06Pectoral), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 1),
      .terms = {AfterScale(AddZ(ByColumn(Arrays::kPectoralWave))),
                {.track = ByTable(kFromRoot, 0.01f), .y = 1, .rows = RowBit(1), .mirrorSign = -1,
                 .variants = kVariant3}},
      .emptyQuadsFirst = true}},
    // The pelvic fins' trailing edges open and close together.
    {Parts::kPelvic,
     {.name = "pelvic", .mesh = MeshOf(g_Fish06Pelvic), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 3),
      .terms = {{.track = ByColumn(Arrays::kPelvicWave), .y = -1, .rows = RowBit(1), .scaled = false,
                 .mirrorSign = -1}},
      .emptyQuadsFirst = true}},
    {Parts::kAnal,
     {.name = "anal", .mesh = MeshOf(g_Fish06Anal), .turn = ByMap(Arrays::kBend, kAnalAt),
      .terms = {AfterScale(AddY(ByMap(Arrays::kBodyWave, kAnalAt))),
                AfterScale(AddY(ByColumn(Arrays::kAnalWave), RowBit(1)))},
      .emptyQuadsFirst = true, .hiddenInVariants = kVariant3}},
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish06Tail), .turn = ByMap(Arrays::kBend, kTailAt),
      .terms = {AfterScale(AddY(ByMap(Arrays::kBodyWave, kTailAt))),
                AfterScale(AddY(ByColumn(Arrays::kTailWave), RowBit(0))),
                {.track = Const(0.05f), .x = 1, .rows = RowBit(0), .variants = kVariant3}},
      .stretches = kTallTail, .emptyQuadsFirst = true}},
    {Parts::kEye,
     {.name = "eye", .mesh = MeshOf(g_Fish06Eye), .mirror = Mirror::After, .turn = At(Arrays::kBend, 0),
      .emptyQuadsFirst = true}},
    {Parts::kGillCover,
     {.name = "gill cover", .mesh = MeshOf(g_Fish06Gill), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .emptyQuadsFirst = true}},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

}  // namespace

constexpr FishClass kFishSpecies06 = {
    .name = "lyretail killifish",
    .segments = 15,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .speed = 0.1f,
    .bodyDims = {1.0f, 0.36675f, 0.331898f},
    .drift = false,
    .swimStyle = kSwimStyle,
    .plan = kPlan,
    .scales = kScales,
    .parts = kParts,
};
static_assert(CheckFishClass(kFishSpecies06));

namespace {
const FishSpeciesRegistrar<CFishSpecies06> kRegistered(6, kFishSpecies06);
}  // namespace
