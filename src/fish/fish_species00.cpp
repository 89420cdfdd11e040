// Species 0, the telescope-eye goldfish: its description. The template does
// the rest.
#include "fish/fish_species00.h"

#include "fish/fish_pi.h"
#include "fish/fish_registry.h"
#include "fish/fish_species00_meshes.h"

namespace {

using namespace fishdef;
using namespace fishpi;
using Steps = CFishSpecies00::Steps;
using Parts = CFishSpecies00::Parts;
using Arrays = CFishSpecies00::Arrays;
using Blocks = CFishSpecies00::Blocks;

constexpr FishWave kWaves[] = {
    /* body  */ {0, 0, kPi16, 0.1f, kPi6},
    /* ramps */ {0, 0, 0, 0.01f, 0},
    /*       */ {0, 0, 0, 0.02f, 0},
    /* G2    */ {0, 0, kPi4, 0.5f, kPi6},
    /* S3    */ {0, 0, kPi24, 0.05f, kPi8},
    /*       */ {0, 0, kPi24, 0.05f, kPi8},
    /* G     */ {0, 0, kPi20, 0.001f, kPi8},
    /*       */ {0, 0, kPi16, 0.01f, kPi6},
    /* S2    */ {0, 0, kPi20, 0.001f, kPi8},
    /*       */ {0, 0, kPi4, 0.03f, kPi6},
    /* S     */ {0, 0, kPi4, 0.05f, kPi6},
    /*       */ {0, 0, kPi4, 0.05f, kPi6},
    /*       */ {0, 0, kPi2, 0.01f, kPi6},
    /*       */ {0, 0, kPi4, 0.03f, kPi6},
};
static_assert(std::size(kWaves) == Blocks::kCount);

// clang-format off
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi16, 0.05f, true, kPi6, true},
    {Blocks::kDorsalWave, kPi4, 0.02f, true, kPi4, true},
    {Blocks::kPectoralWave, kPi16, 0.01f, true, kPi6, true},
    {Blocks::kSpare5, kPi24, 0.05f, true, kPi8, true},
    {Blocks::kPelvicWave, kPi16, 0.01f, true, kPi6, true},
    {Blocks::kSpare7, kPi16, 0.01f, true, kPi6, true},
    {Blocks::kAnalWave, kPi2, 0.01f, true, kPi6, true},
    {Blocks::kSpare9, kPi4, 0.03f, true, kPi6, true},
};

// The order of the class's Draw (the header's generators name these steps).
// Both ramps read the slope of block 1 and zero their first entry; the last
// entry opens 1.3 times as far. The toggle ramp starts one step later and
// flips the stroke on every 52nd call.
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 17}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 17, .cadence = 2,
      .gain = 0.0125f, .start = 10}},
    {Steps::kGrowingWave2, Growing(Blocks::kDorsalWave, Arrays::kDorsalWave, 10, 0.01f)},
    {Steps::kSineWave3, Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 8, 2)},
    {Steps::kGrowingWave, Growing(Blocks::kPelvicWave, Arrays::kPelvicWave, 14, 0.01f)},
    {Steps::kSineWave2, Sine(Blocks::kAnalWave, Arrays::kAnalWave, 7, 5)},
    {Steps::kSineWave, Sine(Blocks::kTailWave, Arrays::kTailWave, 21, 2)},
    {Steps::kRamp,
     {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = Arrays::kRamp, .count = 3, .pinned = 1,
      .lastTimes = 1.3f}},
    {Steps::kRampToggle,
     {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = Arrays::kToggleRamp, .count = 3, .pinned = 1,
      .lastTimes = 1.3f, .shift = -1, .toggleAfter = 50}},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// The edge row of a two-row fin.
constexpr uint16_t kEdge = RowBit(1);

// Paired parts: the tables hold the left side, the twin draws the right.
// clang-format off
constexpr GridPart kEye = {.name = "eye", .mesh = MeshOf(g_Fish00Eye), .turn = MeanOf(Arrays::kBend, 2, 3),
                           .terms = {Add(DriftValue(), 1, 0, 1)},
                           .cap = {GL_POLYGON, std::span<const FishVertex>(g_Fish00EyeCap[0])}};
constexpr GridPart kPectoral = {.name = "pectoral", .mesh = MeshOf(g_Fish00Pectoral),
                                .turn = ByColumn(Arrays::kBend, 6),
                                .terms = {Add(ByColumn(Arrays::kPectoralWave), 1, 1, 0, kEdge)}};
// clang-format on
// The pelvic fins beat in and out together: the wave turns with the side.
constexpr GridPart Pelvic(const char* name, Mirror mirror)
{
    // clang-format off
    return {.name = name, .mesh = MeshOf(g_Fish00Pelvic), .mirror = mirror, .turn = At(Arrays::kBend, 8),
            .terms = {{.track = ByColumn(Arrays::kPelvicWave), .y = 1, .rows = kEdge, .mirrorSign = -1,
                       .toColumn = 10}}};
    // clang-format on
}
constexpr GridPart Anal(const char* name, Mirror mirror)
{
    // clang-format off
    return {.name = name, .mesh = MeshOf(g_Fish00Anal), .mirror = mirror, .turn = At(Arrays::kBend, 11),
            .terms = {AddY(At(Arrays::kBodyWave, 11)),
                      {.track = ByColumn(Arrays::kAnalWave), .y = 1, .rows = kEdge, .mirrorSign = -1}}};
    // clang-format on
}
// clang-format off
constexpr GridPart kTail = {.name = "tail", .mesh = MeshOf(g_Fish00Tail), .turn = At(Arrays::kBend, 16),
                            .terms = {AddY(At(Arrays::kBodyWave, 15)),
                                      Add(ByColumn(Arrays::kTailWave), 1, 1, 0, kEdge)}};

constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish00Body), .mirror = Mirror::Halves, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    {Parts::kLowerJaw,
     {.name = "lower jaw", .mesh = MeshOf(g_Fish00LowerJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kRamp), kAllRows, -1)}}},
    {Parts::kUpperJaw,
     {.name = "upper jaw", .mesh = MeshOf(g_Fish00UpperJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kToggleRamp))}}},
    {Parts::kEye, kEye},
    {Parts::kEyeTwin, TwinOf(kEye, "eye twin")},
    // The dorsal fin's edge ripples by growing wave 2, not scaled by the size.
    {Parts::kDorsal,
     {.name = "dorsal", .mesh = MeshOf(g_Fish00Dorsal), .turn = ByColumn(Arrays::kBend, 6),
      .terms = {AddY(ByColumn(Arrays::kBodyWave, 6)),
                {.track = ByColumn(Arrays::kDorsalWave), .y = 1, .rows = kEdge, .scaled = false}}}},
    {Parts::kPectoral, kPectoral},
    {Parts::kPectoralTwin, TwinOf(kPectoral, "pectoral twin")},
    {Parts::kPelvic, Pelvic("pelvic", Mirror::None)},
    {Parts::kPelvicTwin, Pelvic("pelvic twin", Mirror::Twin)},
    {Parts::kAnal, Anal("anal", Mirror::None)},
    {Parts::kAnalTwin, Anal("anal twin", Mirror::Twin)},
    {Parts::kTail, kTail},
    {Parts::kTailTwin, TwinOf(kTail, "tail twin")},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

// What SetBodyDims writes beside the body dimensions.
// clang-format off
constexpr FishBoxStart kBoxStart = {
    {0.5f, -0.5f, 0.347902f, -0.347902f, 0.364323f, -0.364323f}, -0.364323f,
    {0.5f, -0.0769169f, 0.200032f, -0.5f, 0.0f, -0.0548701f},
    {0.276867f, 0.347902f, -0.175651f, 0.276867f, -0.347902f, -0.175651f}};
// clang-format on

}  // namespace

// clang-format off
constexpr FishClass kFishSpecies00 = {
    .name = "telescope-eye goldfish",
    .segments = 17,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .size = 5,
    .speed = 0.1f,
    .bodyDims = {1.0f, 0.728646f, 0.695804f},
    .boxStart = &kBoxStart,
    .swimStyle = kSwimStyle,
    .plan = kPlan,
    .parts = kParts,
    .skipsWhenHit = true,
    // The body turns as one piece: 10 degrees a step toward 180, 1 toward 0;
    // once there, the segments settle 2 degrees a frame.
    .bend = {.stepBySize = true, .noWanderStep = 10.0f, .wallStepIsTarget = true, .lag = 0.0f, .settleStep = 2.0f,
             .noWanderSettleStep = 10.0f},
};
// clang-format on
static_assert(CheckFishClass(kFishSpecies00));

namespace {
const FishSpeciesRegistrar<CFishSpecies00> kRegistered(0, kFishSpecies00);
}  // namespace
