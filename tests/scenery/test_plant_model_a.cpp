// Plant model A without a GL context: its draw's random draws and arrays,
// what its stems and leaves send through the vertex recorder, and its part
// tables against their layouts, end points and bounds.
#include "platform/crt.h"
#include "scenery/plant_model_a.h"
#include "scenery/plant_model_a_meshes.h"
#include "scenery/ring_table.h"
#include "support/vertex_recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Filled into output arrays beforehand so that a test can tell which entries a call wrote and
// which it left as they were.
constexpr float kSentinel = -777.0f;

// ---- the draw ------------------------------------------------------------------

TEST(PlantModelA, EachVariantSendsItsPartSets)
{
    // A stem: 7 strips of 6 columns; a leaf of R rings: R - 1 strips of 5.
    constexpr size_t kStem = 7 * 12, kLeaf6 = 5 * 10, kLeaf7 = 6 * 10;
    // Each stem strip has 6 columns × 2 sides = 12 vertices, so a stem sends 84, a six-ring leaf 5
    // × 10 = 50 and a seven-ring leaf 60. The full set is 7 × 84 + 4 × 50 + 3 × 60 = 968 vertices
    // in 49 + 20 + 18 = 87 strips.
    constexpr size_t kFullSet = 7 * kStem + 4 * kLeaf6 + 3 * kLeaf7;  // leaves 1, 9, 14, 15; 10, 11, 13
    // The side set is 4 × 84 + 2 × 50 + 2 × 60 = 556 vertices in 28 + 10 + 12 = 50 strips, and
    // variant 1 expects two of them on top of one full set.
    constexpr size_t kSideSet = 4 * kStem + 2 * kLeaf6 + 2 * kLeaf7;  // leaves 14, 15; 12, 13
    struct Case {
        int variant;
        size_t strips, vertices;
    };
    // Only variants 0 and 1 are expected to send strips; 2 and -1 send none, which lets the later
    // tests call Draw(2) for its state changes alone.
    for (const Case& c :
         {Case{1, 2 * 50 + 87, 2 * kSideSet + kFullSet}, Case{0, 87, kFullSet}, Case{2, 0, 0}, Case{-1, 0, 0}}) {
        CPlantModelA a;
        VertexRecorder rec;
        a.Draw(c.variant);
        EXPECT_EQ(rec.primitives.size(), c.strips) << "variant " << c.variant;
        EXPECT_EQ(rec.VertexCount(), c.vertices) << "variant " << c.variant;
        // Every strip of every part, stem or leaf, is expected to be a quad strip.
        for (const auto& strip : rec.primitives)
            EXPECT_EQ(strip.mode, GLenum(GL_QUAD_STRIP));
    }
}

// Whether Draw takes a second value is decided by the first value modulo 10, and that second
// value's parity becomes m_nRandomFlag.
TEST(PlantModelA, DrawTakesOneRandomValueOrTwoOnAMultipleOfTen)
{
    // Seeds whose first value is, and is not, a multiple of ten.
    unsigned tens = 0, other = 0;
    // Walks seeds upward until one of each kind has been seen; the kind found first may be
    // overwritten by later seeds of the same kind, and any seed of that kind serves.
    for (unsigned seed = 1; tens == 0 || other == 0; ++seed) {
        crt::srand(seed);
        (crt::rand() % 10 == 0 ? tens : other) = seed;
    }
    for (unsigned seed : {tens, other}) {
        CPlantModelA a;
        crt::srand(seed);
        // The reference sequence is read first, then the generator is reseeded, so Draw starts
        // from exactly the state these three values came from.
        const int first = crt::rand(), second = crt::rand(), third = crt::rand();
        const bool twice = first % 10 == 0;
        crt::srand(seed);
        VertexRecorder rec;
        a.Draw(2);
        // If the first value was a multiple of ten, Draw used the first two values and the next
        // one out is the third; otherwise it used one and the next is the second.
        EXPECT_EQ(crt::rand(), twice ? third : second) << "seed " << seed;
        EXPECT_EQ(a.m_nRandomFlag, twice ? second % 2 : 1) << "seed " << seed;
    }
}

TEST(PlantModelA, PhaseMovesTwiceInThreeDraws)
{
    CPlantModelA a;
    a.m_fPhaseSpeed = 0.125f;
    VertexRecorder rec;
    // The phase starts at 5 and stays put on the first and fourth draws, moving 0.125 on the
    // others: 5, 5.125, 5.25, 5.25, 5.375, 5.5.
    const float expected[6] = {5.0f, 5.125f, 5.25f, 5.25f, 5.375f, 5.5f};
    for (float want : expected) {
        a.Draw(2);
        EXPECT_EQ(a.m_fSwayPhase, want);
    }
}

// ---- the sway and bend arrays -------------------------------------------------

TEST(PlantModelA, SwayKeepsColumnZeroAndStepsOnEveryThirdCall)
{
    CPlantModelA a;
    a.m_fPhaseSpeed = 0.25f;
    float out[8];
    for (int call = 1; call <= 6; ++call) {
        a.ComputeSway(out, 7);
        // Integer division gives the steps: calls 1 and 2 leave 5.0, calls 3 to 5 give 5.25 and
        // call 6 gives 5.5.
        EXPECT_EQ(a.m_fSwayPhase, 5.0f + 0.25f * (call / 3)) << "call " << call;
    }
    // Entry 0 is the sine of the phase like any other.
    EXPECT_FLOAT_EQ(out[0], std::sin(5.5f) * 0.005f);
    // Each column adds a quarter turn of 1.5707963 radians to the phase, with an amplitude of
    // 0.005, so column 3 is sin(5.5 + 4.712) × 0.005.
    EXPECT_FLOAT_EQ(out[3], std::sin(5.5f + 3 * 1.5707963f) * 0.005f);

    // With n = 0 nothing is written.
    std::fill(out, out + 8, kSentinel);
    // With n = 0 even entry 0 is left as it was.
    a.ComputeSway(out, 0);
    EXPECT_EQ(out[0], kSentinel);
}

TEST(PlantModelA, PhaseAboveTwoPiRestartsAtZeroBeforeTheSines)
{
    CPlantModelA a;
    a.m_fSwayPhase = 6.2f;
    a.m_fPhaseSpeed = 0.2f;
    // With the counter at 2 this call steps 6.2 + 0.2 = 6.4. That is above 2π, so the phase
    // restarts at 0, and the sines are then taken at c × π/2, giving 0, 0.005, 0, -0.005, 0.
    a.m_nSwayCounter = 2;  // this call steps
    float out[5];
    a.ComputeSway(out, 5);
    EXPECT_EQ(a.m_fSwayPhase, 0.0f);
    // Columns 0, 1, 3 and 4 lift by about 0, 0.005, -0.005 and 0.
    const float lifts[5] = {0.0f, 0.005f, 0.0f, -0.005f, 0.0f};
    for (int c = 0; c < 5; ++c)
        EXPECT_NEAR(out[c], lifts[c], 1e-8f) << "column " << c;

    // Exactly 2 pi stays.
    a.m_fSwayPhase = kPlantTwoPi;
    // A counter of 0 makes this call not step, so the only thing checked is that a phase of
    // exactly 2π is not restarted.
    a.m_nSwayCounter = 0;
    a.ComputeSway(out, 5);
    EXPECT_EQ(a.m_fSwayPhase, kPlantTwoPi);
}

// ComputeBend writes only for n of 7 or 29, and leaves every other size untouched, sentinel and
// all.
TEST(PlantModelA, BendSpreadsTheAngleOnlyOverItsOwnSizes)
{
    struct Case {
        int n;
        int first, last;  // the entries written
        // For n = 7, entry 6 expects 6 × 5/7 ≈ 4.286; for n = 29, entry 28 expects 28 × 25/29 ≈
        // 24.14.
        double perRing;   // degrees per ring for an angle of 5
    };
    const Case cases[] = {
        {7, 3, 6, 5.0 / 7},      // the first three rings of a side leaf stay straight
        {29, 0, 28, 25.0 / 29},  // five times the angle spread over 29
        {6, 0, -1, 0},          {0, 0, -1, 0}, {1, 0, -1, 0}, {30, 0, -1, 0},
    };
    for (const Case& c : cases) {
        float out[32];
        std::fill(out, out + 32, kSentinel);
        CPlantModelA::ComputeBend(out, c.n, 5.0f);
        for (int i = 0; i < 32; ++i) {
            if (i >= c.first && i <= c.last)
                EXPECT_NEAR(out[i], i * c.perRing, 1e-5) << "n " << c.n << " entry " << i;
            else
                EXPECT_EQ(out[i], kSentinel) << "n " << c.n << " entry " << i;
        }
    }
}

// ---- what the parts send -------------------------------------------------------

using Point3 = std::array<float, 3>;

// p turned by angle degrees about y, as glRotatef turns it.
Point3 TurnedAboutY(Point3 p, float degrees)
{
    // Turning about +y maps x to cos·x + sin·z and z to −sin·x + cos·z, with y unchanged.
    const double a = degrees * 3.14159265358979 / 180;
    return {static_cast<float>(std::cos(a) * p[0] + std::sin(a) * p[2]), p[1],
            static_cast<float>(-std::sin(a) * p[0] + std::cos(a) * p[2])};
}

void ExpectNear(const Point3& got, const Point3& want, const char* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << what << " axis " << i;
}

// Each point is scaled by 5 and lifted along z by its column's sway, except the midrib column 2.
// It is then turned about y by its own ring's bend, while normals and texture coordinates pass
// unchanged.
TEST(PlantModelA, LeafRingsBendAndColumnsButTheMidribLift)
{
    CPlantModelA a;
    const float bend[7] = {0.0f, 1.5f, -3.0f, 4.5f, 6.0f, 7.5f, 9.0f};
    const float sway[7] = {0.004f, -0.003f, 0.002f, 0.001f, -0.005f, 0.5f, 0.5f};
    VertexRecorder rec;
    a.DrawPart10(bend, sway);
    // Seven rings give six strips, each of 5 columns × 2 sides.
    ASSERT_EQ(rec.primitives.size(), 6u);
    for (int r = 0; r < 6; ++r) {
        const auto& strip = rec.primitives[r].vertices;
        ASSERT_EQ(strip.size(), 10u);
        for (int c = 0; c < 5; ++c) {
            for (int side = 0; side < 2; ++side) {
                // Side 0 reads ring r and side 1 ring r + 1, and the strip interleaves them per
                // column at index 2c + side.
                const PlantVertex& p = g_PlantModelAPart10[r + side][c];
                // Only sway entries 0 to 4 enter the expectations, one per column.
                const float lift = c == 2 ? 0.0f : sway[c];
                const Point3 want = TurnedAboutY({p.x * 5, p.y * 5, p.z * 5 + lift}, bend[r + side]);
                const RecordedVertex& v = strip[2 * c + side];
                ExpectNear(v.position, want, "position");
                EXPECT_EQ(v.normal, (std::array<float, 3>{p.nx, p.ny, p.nz}));  // never turned
                EXPECT_EQ(v.texCoord, (std::array<float, 2>{p.s, p.t}));
            }
        }
    }
}

TEST(PlantModelA, StemsSendTheirTableWhateverTheLeavesDid)
{
    CPlantModelA a;
    const float sway[7] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    for (float angle : {10.0f, -20.0f}) {
        const float bend[7] = {0, angle, angle, angle, angle, angle, angle};
        VertexRecorder rec;
        // Part 13 leaves the bend turned, and the two angles of opposite sign check that none of
        // it reaches the stem.
        a.DrawPart13(bend, sway);  // leaves the matrix turned
        // Clears the leaf's strips so that only those of part 5 are counted.
        rec.primitives.clear();
        a.DrawPart5();
        ASSERT_EQ(rec.primitives.size(), 7u);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 6; ++c)
                for (int side = 0; side < 2; ++side) {
                    const PlantVertex& p = g_PlantModelAPart5[r + side][c];
                    // Stem points come out only scaled by 5, with no sway and no turn.
                    EXPECT_EQ(rec.primitives[r].vertices[2 * c + side].position, (Point3{p.x * 5, p.y * 5, p.z * 5}));
                }
    }
}

// ---- the tables ----------------------------------------------------------------

struct Part {
    int number;
    RingTable rings;
    // Expected centres of the first and last ring, compared within 5e-4.
    Point3 base, tip;
    float width;
};

template <int R, int C>
Part Of(int number, const PlantVertex (&t)[R][C], Point3 base, Point3 tip, float width)
{
    // Only six-column tables are marked closed, and IsStem reads that mark back, so six columns
    // mean a stem and five mean a leaf.
    return {number, RingsOf(t, C == 6), base, tip, width};
}

// The parts as the plant's layout gives them: base and tip ring centres,
// and the largest distance between two points of one ring.
const std::vector<Part>& Parts()
{
    // Static so that the fifteen tables are wrapped once and shared by every test below.
    static const std::vector<Part> parts = {
        Of(1, g_PlantModelAPart1, {-0.136f, -0.005f, -0.150f}, {-0.396f, 0.178f, -0.105f}, 0.170f),
        Of(2, g_PlantModelAPart2, {0.035f, -0.109f, -0.283f}, {-0.234f, 0.056f, -0.146f}, 0.011f),
        Of(3, g_PlantModelAPart3, {0.035f, -0.109f, -0.283f}, {-0.104f, -0.295f, -0.207f}, 0.011f),
        Of(4, g_PlantModelAPart4, {0.035f, -0.109f, -0.283f}, {0.140f, -0.305f, -0.178f}, 0.011f),
        Of(5, g_PlantModelAPart5, {0.035f, -0.109f, -0.283f}, {0.281f, -0.051f, -0.189f}, 0.011f),
        Of(6, g_PlantModelAPart6, {0.034f, -0.108f, -0.273f}, {-0.075f, -0.013f, 0.069f}, 0.012f),
        Of(7, g_PlantModelAPart7, {0.034f, -0.108f, -0.273f}, {-0.153f, -0.223f, 0.040f}, 0.012f),
        Of(8, g_PlantModelAPart8, {0.034f, -0.108f, -0.273f}, {0.113f, -0.332f, -0.045f}, 0.012f),
        Of(9, g_PlantModelAPart9, {-0.042f, -0.212f, -0.209f}, {-0.145f, -0.388f, -0.202f}, 0.204f),
        Of(10, g_PlantModelAPart10, {0.093f, -0.219f, -0.201f}, {0.160f, -0.383f, -0.155f}, 0.197f),
        Of(11, g_PlantModelAPart11, {0.178f, -0.073f, -0.201f}, {0.400f, -0.045f, -0.171f}, 0.181f),
        Of(12, g_PlantModelAPart12, {0.083f, -0.007f, -0.078f}, {0.219f, 0.211f, 0.089f}, 0.235f),
        Of(13, g_PlantModelAPart13, {-0.015f, -0.063f, -0.011f}, {-0.182f, 0.041f, 0.263f}, 0.210f),
        Of(14, g_PlantModelAPart14, {-0.073f, -0.172f, -0.025f}, {-0.293f, -0.336f, 0.217f}, 0.161f),
        Of(15, g_PlantModelAPart15, {0.077f, -0.231f, -0.072f}, {0.182f, -0.474f, 0.066f}, 0.137f),
    };
    return parts;
}

bool IsStem(const Part& p) { return p.rings.closed; }

const PlantVertex& At(const Part& p, int ring, int column) { return p.rings.At(ring, column); }

Point3 Position(const PlantVertex& v) { return {v.x, v.y, v.z}; }

TEST(PlantModelATables, LayoutsEndPointsAndWidths)
{
    for (const Part& p : Parts()) {
        SCOPED_TRACE("part " + std::to_string(p.number));
        // Leaves 1, 9, 14 and 15 have six rings, the other leaves seven, and the stems eight.
        const bool sixRings = p.number == 1 || p.number == 9 || p.number == 14 || p.number == 15;
        const RingTable& t = p.rings;
        EXPECT_EQ(t.rings, IsStem(p) ? 8 : sixRings ? 6 : 7);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(t.Centre(0)[i], p.base[i], 5e-4f) << "base axis " << i;
            EXPECT_NEAR(t.Centre(t.rings - 1)[i], p.tip[i], 5e-4f) << "tip axis " << i;
        }
        EXPECT_NEAR(t.Widest(), p.width, 1e-3f);
        for (int r = 0; r < t.rings; ++r)
            for (int c = 0; c < t.columns; ++c) {
                const PlantVertex& v = At(p, r, c);
                // Every stored normal must be of unit length.
                EXPECT_NEAR(std::hypot(v.nx, v.ny, v.nz), 1.0f, 1e-4f) << "ring " << r << " column " << c;
            }
    }
}

TEST(PlantModelATables, WholePlantStaysInItsBox)
{
    const Point3 low = {-0.414f, -0.500f, -0.288f}, high = {0.427f, 0.232f, 0.288f};
    // Starting lo at 1 and hi at −1 works because every coordinate lies well within ±1.
    Point3 lo = {1, 1, 1}, hi = {-1, -1, -1};
    for (const Part& p : Parts())
        for (int k = 0; k < p.rings.rings * p.rings.columns; ++k)
            for (int i = 0; i < 3; ++i) {
                // The table is walked flat, rings × columns entries in a row.
                lo[i] = std::min(lo[i], Position(p.rings.table[k])[i]);
                hi[i] = std::max(hi[i], Position(p.rings.table[k])[i]);
            }
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(lo[i], low[i] - 1e-3f) << "axis " << i;
        EXPECT_LE(hi[i], high[i] + 1e-3f) << "axis " << i;
        // It fills most of it.
        EXPECT_LT(lo[i], low[i] + 0.03f) << "axis " << i;
        EXPECT_GT(hi[i], high[i] - 0.03f) << "axis " << i;
    }
}

TEST(PlantModelATables, StemsAreClosedTubesEndingInTheirTip)
{
    // The s values run around the ring, and column 5 repeats column 0's 0.9624 so that the texture
    // closes; t rises ring by ring.
    const float s[6] = {0.9624f, 0.8354f, 0.8672f, 0.8989f, 0.9307f, 0.9624f};
    const float t[7] = {1.6767f, 1.7275f, 1.7783f, 1.8291f, 1.8799f, 1.9306f, 1.9433f};
    for (const Part& p : Parts()) {
        if (!IsStem(p))
            continue;
        SCOPED_TRACE("part " + std::to_string(p.number));
        for (int r = 0; r < 7; ++r) {
            const PlantVertex &first = At(p, r, 0), &last = At(p, r, 5);
            // The last column repeats the first in position, normal and s, closing each ring into
            // a tube.
            EXPECT_EQ(Position(last), Position(first)) << "ring " << r;
            EXPECT_EQ(last.nx, first.nx);
            EXPECT_EQ(last.s, first.s);
            for (int c = 0; c < 6; ++c) {
                // Ring 0 runs the texture the other way round.
                EXPECT_FLOAT_EQ(At(p, r, c).s, r == 0 ? s[5 - c] : s[c]) << r << ", " << c;
                EXPECT_FLOAT_EQ(At(p, r, c).t, t[r]);
            }
        }
        // Ring 6 has narrowed to about 0.006 just before the tip.
        EXPECT_NEAR(p.rings.Width(6), 0.006f, 1e-3f);
        for (int c = 0; c < 6; ++c) {
            // Ring 7 is collapsed: all six columns sit on the tip, facing +z, with one texture
            // coordinate.
            const PlantVertex& v = At(p, 7, c);
            EXPECT_EQ(Position(v), p.tip);
            EXPECT_EQ((Point3{v.nx, v.ny, v.nz}), (Point3{0, 0, 1}));
            EXPECT_FLOAT_EQ(v.s, 0.8354f);
            EXPECT_FLOAT_EQ(v.t, 1.9624f);
        }
    }
}

TEST(PlantModelATables, LeavesAddressTheirPartOfThePicture)
{
    for (const Part& p : Parts()) {
        if (IsStem(p))
            continue;
        SCOPED_TRACE("part " + std::to_string(p.number));
        const int rings = p.rings.rings;
        for (int r = 0; r < rings; ++r) {
            // Column 2 is the midrib, at one fixed s on every ring of every leaf.
            EXPECT_FLOAT_EQ(At(p, r, 2).s, 0.7257f) << "midrib, ring " << r;
            for (int c = 0; c < 5; ++c) {
                const PlantVertex& v = At(p, r, c);
                // All leaf coordinates stay within the s range 0.506 to 0.945 and the t range
                // 1.006 to 1.667 of the texture.
                EXPECT_GE(v.s, 0.506f);
                EXPECT_LE(v.s, 0.945f);
                EXPECT_GE(v.t, 1.006f);
                EXPECT_LE(v.t, 1.667f);
                if (r > 0) {
                    EXPECT_GT(v.t, At(p, r - 1, c).t);  // t grows towards the tip
                }
            }
        }
        // The midrib starts near the bottom of the leaf's t range and reaches at least 1.48 at the
        // tip ring.
        EXPECT_LE(At(p, 0, 2).t, 1.022f);
        EXPECT_GE(At(p, rings - 1, 2).t, 1.48f);
    }
}

}  // namespace
