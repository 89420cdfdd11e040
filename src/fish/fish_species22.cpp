// Species 22, the dwarf gourami: its description. The template does the rest.
#include "fish/fish_species22.h"

#include "fish/fish_registry.h"
#include "fish/fish_species22_meshes.h"
#include "gfx/matrix.h"

namespace {

using namespace fishdef;
using Steps = CFishSpecies22::Steps;
using Parts = CFishSpecies22::Parts;
using Arrays = CFishSpecies22::Arrays;
using Blocks = CFishSpecies22::Blocks;

// pi / 14, pi / 2, pi / 24, pi / 20, pi / 4, pi / 6 and pi / 8 as the class stores them.
constexpr float kPi14 = 0.22439946f, kPi2 = 1.5707963f, kPi24 = 0.13089968f, kPi20 = 0.15707962f;
constexpr float kPi4 = 0.78539813f, kPi6 = 0.5235987f, kPi8 = 0.39269906f;

// One entry per wave block, in Blocks order, named by the step that drives it (S or G for sine or
// growing, then the step's count; S5 feeds the five spiny dorsal columns). The toggle block comes
// before the plain ramp here, while Arrays lists the ramp first. The last three numbers of each
// non-ramp entry match its row in kSwimStyle below.
constexpr FishWave kWaves[] = {
    /* body   */ {0, 0, kPi14, 0.01f, kPi6},
    /* toggle */ {0, 0, 0, 0.003f, 0},
    /* ramp   */ {0, 0, 0, 0.003f, 0},
    /* S5     */ {0, 0, kPi2, 0.01f, kPi6},
    /* S7     */ {0, 0, kPi2, 0.01f, kPi6},
    /* S14    */ {0, 0, kPi24, 0.05f, kPi8},
    /* G7     */ {0, 0, kPi20, 0.01f, kPi8},
    /* S11    */ {0, 0, kPi2, 0.01f, kPi6},
    /* S9     */ {0, 0, kPi4, 0.03f, kPi6},
};
// Ties the table to the nine blocks, so adding a block without a wave entry fails to compile.
static_assert(std::size(kWaves) == Blocks::kCount);

// Every block but the ramps' gets its birth values back, times m.
// clang-format off
constexpr SwimStyleRow kSwimStyle[] = {
    {Blocks::kBodyWave, kPi14, 0.01f, true, kPi6, true},
    {Blocks::kSpinyDorsalWave, kPi2, 0.01f, true, kPi6, true},
    {Blocks::kSoftDorsalWave, kPi2, 0.01f, true, kPi6, true},
    {Blocks::kPectoralWave, kPi24, 0.05f, true, kPi8, true},
    {Blocks::kFeelerWave, kPi20, 0.01f, true, kPi8, true},
    {Blocks::kAnalWave, kPi2, 0.01f, true, kPi6, true},
    {Blocks::kTailWave, kPi4, 0.03f, true, kPi6, true},
};

// Entries may stand in any order; InNamedOrder places each at its Steps slot. The bend and the
// body wave both cover 14 entries, one per segment. The plain ramp feeds the lower jaw (negated in
// z), and the toggled ramp feeds the upper jaw. The soft dorsal and pectoral sines pass a 2, as
// does the feeler's growing wave through its cadence; the other sines leave it out.
constexpr Named<WaveGen> kNamedPlan[] = {
    {Steps::kBend, {.kind = WaveKind::Bend, .array = Arrays::kBend, .count = 14}},
    {Steps::kBodyWave,
     {.kind = WaveKind::BodyWave, .block = Blocks::kBodyWave, .array = Arrays::kBodyWave, .count = 14, .gain = 0.01f,
      .start = 10, .writesAmplitude = true}},
    {Steps::kRamp, {.kind = WaveKind::Ramp, .block = Blocks::kRamp, .array = Arrays::kRamp, .count = 4}},
    // Flips the stroke flag on every 22nd call.
    {Steps::kRampToggle,
     {.kind = WaveKind::Ramp, .block = Blocks::kToggleRamp, .array = Arrays::kToggleRamp, .count = 4,
      .toggleAfter = 20}},
    {Steps::kTemplateSineWave, Sine(Blocks::kSpinyDorsalWave, Arrays::kSpinyDorsalWave, 5)},
    {Steps::kSineWave, Sine(Blocks::kSoftDorsalWave, Arrays::kSoftDorsalWave, 7, 2)},
    {Steps::kSineWave2, Sine(Blocks::kPectoralWave, Arrays::kPectoralWave, 14, 2)},
    {Steps::kGrowingWave,
     {.kind = WaveKind::Growing, .block = Blocks::kFeelerWave, .array = Arrays::kFeelerWave, .count = 7, .cadence = 2,
      .gain = 0.004f, .writesAmplitude = true}},
    {Steps::kSineWave3, Sine(Blocks::kAnalWave, Arrays::kAnalWave, 11)},
    {Steps::kSineWave4, Sine(Blocks::kTailWave, Arrays::kTailWave, 9)},
};
// clang-format on
constexpr auto kPlan = InNamedOrder<Steps::kCount>(kNamedPlan);

// Half steps of the segments the columns of the midline fins take (2k:
// segment k, 2k + 1: the mean of k and k + 1).
constexpr int8_t kSpinyDorsalSegments[] = {9, 10, 12, 14, 15};
// Seven half steps for the seven soft dorsal columns. For example, 15 is the mean of segments 7
// and 8, 16 is segment 8, and 26 is segment 13, the last of the 14.
constexpr int8_t kSoftDorsalSegments[] = {15, 16, 18, 20, 22, 24, 26};
// Eleven entries, one per anal wave column. 18 and 23 each appear twice, so two neighbouring
// columns share segment 9, and two share the mean of 11 and 12.
constexpr int8_t kAnalSegments[] = {15, 16, 17, 18, 18, 20, 22, 23, 23, 24, 26};

// Row 0 is left out, so the anal fin's row 0 sways with the body wave alone, and rows 1 to 4 add
// the fin's own wave.
constexpr uint16_t kAnalOuterRows = RowBit(1) | RowBit(2) | RowBit(3) | RowBit(4);

// The pupil's strip sends each column's pair twice.
constexpr RowPair kEachColumnTwice[] = {{0, 1, 2, 2, 1}};

// Paired parts: the second of each is the first's y-negated twin. The
// pectoral's edge swings out and back with the same sign on both sides; the
// feelers' sway is negated with y.
constexpr GridPart kPectoral = {.name = "pectoral",
                                .mesh = MeshOf(g_Fish22Pectoral),
                                .turn = At(Arrays::kBend, 4),
                                .terms = {Add(ByColumn(Arrays::kPectoralWave), 1, 1, 0, RowBit(1))}};
// The whole feeler turns with bend entry 5. Each column takes its entry of the feeler's growing
// wave.
constexpr GridPart kFeeler = {.name = "feeler",
                              .mesh = MeshOf(g_Fish22Feeler),
                              .turn = At(Arrays::kBend, 5),
                              .terms = {Add(ByColumn(Arrays::kFeelerWave), 0, 1, 0, kAllRows, -1)}};
// Turns with bend entry 1 and takes the same drift term as the eye ring, so pupil and ring move as
// one. Its strip covers 10 columns.
constexpr GridPart kPupil = {.name = "pupil",
                             .mesh = MeshOf(g_Fish22Pupil),
                             .turn = At(Arrays::kBend, 1),
                             .terms = {Add(DriftValue(), 1, 0, 1)},
                             .strips = kEachColumnTwice,
                             .columns = 10};
// Same turn and drift as kPupil; the two are drawn back to back.
constexpr GridPart kEyeRing = {.name = "eye ring",
                               .mesh = MeshOf(g_Fish22EyeRing),
                               .turn = At(Arrays::kBend, 1),
                               .terms = {Add(DriftValue(), 1, 0, 1)}};
// clang-format off
constexpr GridPart kAnal = {.name = "anal", .mesh = MeshOf(g_Fish22Anal), .turn = ByMap(Arrays::kBend, kAnalSegments),
                            .terms = {AddY(ByMap(Arrays::kBodyWave, kAnalSegments)),
                                      AddY(ByColumn(Arrays::kAnalWave), kAnalOuterRows)}};

// Order here need not follow Parts; InNamedOrder places each entry at its slot. kAnalAgain reuses
// the kAnal description, so the fin is drawn a second time, identically, after the eyes. The tail
// stalk and the tail both take body wave entry 13, so they follow the body's last segment; only
// the tail's row 1 adds the tail wave.
constexpr Named<GridPart> kNamedParts[] = {
    {Parts::kBody,
     {.name = "body", .mesh = MeshOf(g_Fish22Body), .mirror = Mirror::Halves, .turn = ByColumn(Arrays::kBend),
      .terms = {AddY(ByColumn(Arrays::kBodyWave))}}},
    {Parts::kUpperJaw,
     {.name = "upper jaw", .mesh = MeshOf(g_Fish22UpperJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kToggleRamp))}}},
    {Parts::kLowerJaw,
     {.name = "lower jaw", .mesh = MeshOf(g_Fish22LowerJaw), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 0),
      .terms = {AddZ(ByColumn(Arrays::kRamp), kAllRows, -1)}}},
    {Parts::kSpinyDorsal,
     {.name = "spiny dorsal", .mesh = MeshOf(g_Fish22SpinyDorsal), .turn = ByMap(Arrays::kBend, kSpinyDorsalSegments),
      .terms = {AddY(ByColumn(Arrays::kSpinyDorsalWave), RowBit(1))}}},
    {Parts::kSoftDorsal,
     {.name = "soft dorsal", .mesh = MeshOf(g_Fish22SoftDorsal), .turn = ByMap(Arrays::kBend, kSoftDorsalSegments),
      .terms = {AddY(ByMap(Arrays::kBodyWave, kSoftDorsalSegments)),
                AddY(ByColumn(Arrays::kSoftDorsalWave), RowBit(1))}}},
    {Parts::kPectoral, kPectoral},
    {Parts::kPectoralTwin, TwinOf(kPectoral, "pectoral twin")},
    {Parts::kFeeler, kFeeler},
    {Parts::kFeelerTwin, TwinOf(kFeeler, "feeler twin")},
    {Parts::kAnal, kAnal},
    {Parts::kTailStalk,
     {.name = "tail stalk", .mesh = MeshOf(g_Fish22TailStalk), .mirror = Mirror::Halves, .turn = At(Arrays::kBend, 13),
      .terms = {AddY(At(Arrays::kBodyWave, 13))}}},
    {Parts::kTail,
     {.name = "tail", .mesh = MeshOf(g_Fish22Tail), .turn = At(Arrays::kBend, 13),
      .terms = {AddY(At(Arrays::kBodyWave, 13)), AddY(ByColumn(Arrays::kTailWave), RowBit(1))}}},
    {Parts::kPupil, kPupil},
    {Parts::kEyeRing, kEyeRing},
    {Parts::kPupilTwin, TwinOf(kPupil, "pupil twin")},
    {Parts::kEyeRingTwin, TwinOf(kEyeRing, "eye ring twin")},
    {Parts::kAnalAgain, kAnal},
};
// clang-format on
constexpr auto kParts = InNamedOrder<Parts::kCount>(kNamedParts);

// What SetBodyDims writes beside the body dimensions.
// clang-format off
constexpr FishBoxStart kBoxStart = {
    {0.5f, -0.5f, 0.190224007f, -0.190224007f, 0.175193995f, -0.175193995f}, -0.175193995f,
    {0.5f, -0.000249600009f, 0.0561098009f, -0.5f, -0.0213904008f, 0.0107397996f},
    {-0.0929056033f, 0.190224007f, 0.0301284008f, -0.0929056033f, -0.190224007f, 0.0301284008f}};
// clang-format on

}  // namespace

// The 14 segments match the 14 entries of the bend and body wave steps. With swimStyleDraws false,
// the swim style takes no random number, as the header states.
constexpr FishClass kFishSpecies22 = {
    .name = "dwarf gourami",
    .segments = 14,
    .waves = kWaves,
    .draws = kTemplateDraws,
    .speed = 0.1f,
    .bodyDims = {1.0f, 0.35038799f, 0.380448014f},
    .boxStart = &kBoxStart,
    .swimStyle = kSwimStyle,
    .plan = kPlan,
    .parts = kParts,
    .degree = kRadiansPerDegree,
    .degreeInDouble = true,
    .swimStyleDraws = false,
};
// Any description that CheckFishClass rejects stops the build instead of failing at run time.
static_assert(CheckFishClass(kFishSpecies22));

namespace {
// Built during static initialization, this object ties id 22 to CFishSpecies22 and its
// description.
const FishSpeciesRegistrar<CFishSpecies22> kRegistered(22, kFishSpecies22);
}  // namespace
