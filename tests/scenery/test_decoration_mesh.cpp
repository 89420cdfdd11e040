// The display-listed decorations and the static mesh without a GL context:
// their tables, what their meshes send, and the placement the scene set-up
// draws for them.
#include "platform/crt.h"
#include "scenery/decoration_mesh_a.h"
#include "scenery/decoration_mesh_a_meshes.h"
#include "scenery/decoration_mesh_b.h"
#include "scenery/decoration_mesh_b_meshes.h"
#include "scenery/plant_kinds.h"
#include "scenery/static_mesh.h"
#include "scenery/tank_scenery.h"
#include "settings/tank_numbers.h"
#include "support/vertex_recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vec3 = std::array<float, 3>;

// Vector helpers for the winding and length checks below; they take raw table rows (three floats
// each) so the tables can be read without copying them into Vec3 first.
Vec3 Minus(const float* a, const float* b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
// Right-handed cross product: for a face wound a, b, c, Cross(b - a, c - a) points to the side
// from which the corners run counter-clockwise.
Vec3 Cross(Vec3 a, Vec3 b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
float Dot(Vec3 a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Both meshes' tables are read once at start-up and shared by every test; each face row holds nine
// shorts: three position indices, then three normal indices, then three texture-coordinate
// indices.
const IndexedTriangles kBoulder = CDecorationMeshA::MeshTables();
const IndexedTriangles kDriftwood = CDecorationMeshB::MeshTables();

// Each of the nine indices of a face is checked against the count of its own table, so a normal
// index that is valid only as a position index still fails.
TEST(DecorationMeshes, TablesHaveTheirSizesAndEveryFaceIndexesInsideThem)
{
    EXPECT_EQ(kBoulder.faceCount, 1120);
    EXPECT_EQ(kBoulder.positionCount, 853);
    EXPECT_EQ(kBoulder.normalCount, 1084);
    EXPECT_EQ(kBoulder.texCoordCount, 48);
    EXPECT_EQ(kDriftwood.faceCount, 15419);
    const std::pair<const char*, IndexedTriangles> meshes[] = {{"decoration A", kBoulder},
                                                               {"decoration B", kDriftwood}};
    for (const auto& [name, t] : meshes) {
        for (int f = 0; f < t.faceCount; ++f)
            for (int k = 0; k < 3; ++k) {
                EXPECT_GE(t.faces[f][k], 0) << name << " face " << f;
                EXPECT_LT(t.faces[f][k], t.positionCount) << name << " face " << f;
                EXPECT_GE(t.faces[f][3 + k], 0) << name << " face " << f;
                EXPECT_LT(t.faces[f][3 + k], t.normalCount) << name << " face " << f;
                EXPECT_GE(t.faces[f][6 + k], 0) << name << " face " << f;
                EXPECT_LT(t.faces[f][6 + k], t.texCoordCount) << name << " face " << f;
            }
        // A normal's length is the square root of its dot product with itself; rounding in the
        // tables is allowed up to 1e-3.
        for (int n = 0; n < t.normalCount; ++n)
            EXPECT_NEAR(std::sqrt(Dot({t.normals[n][0], t.normals[n][1], t.normals[n][2]}, t.normals[n])), 1.0f, 1e-3f)
                << name << " normal " << n;
    }
}

TEST(DecorationMeshes, BoulderFitsItsBoxAndHoldsTheTellingRows)
{
    const float half[3] = {0.5f, 0.415f, 0.285f};
    // The bounds start inverted at 1 and -1, so the first position read replaces both; every
    // half-extent is at most 0.5, so these starting values cannot remain.
    float low[3] = {1, 1, 1}, high[3] = {-1, -1, -1};
    for (int p = 0; p < 853; ++p)
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], g_DecorationAPositions[p][i]);
            high[i] = std::max(high[i], g_DecorationAPositions[p][i]);
        }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], -half[i], 5e-4f) << "axis " << i;
        EXPECT_NEAR(high[i], half[i], 5e-4f) << "axis " << i;
    }
    // Exact equality with float literals: the table rows must hold exactly these single-precision
    // values.
    EXPECT_EQ((Vec3{g_DecorationAPositions[0][0], g_DecorationAPositions[0][1], g_DecorationAPositions[0][2]}),
              (Vec3{0.1232f, 0.3977f, -0.2854f}));
    EXPECT_EQ((Vec3{g_DecorationANormals[0][0], g_DecorationANormals[0][1], g_DecorationANormals[0][2]}),
              (Vec3{0.3989f, -0.6945f, -0.5988f}));
    EXPECT_EQ((std::array<float, 2>{g_DecorationATexCoords[0][0], g_DecorationATexCoords[0][1]}),
              (std::array<float, 2>{0.7648f, 1.1816f}));
    // Face 0 joins positions 2, 3, 0 with normals 0, 1, 2 and texture coordinates 0, 1, 2.
    const std::vector<short> face0(g_DecorationAFaces[0], g_DecorationAFaces[0] + 9);
    EXPECT_EQ(face0, (std::vector<short>{2, 3, 0, 0, 1, 2, 0, 1, 2}));
    // The coordinates lie in the picture rectangle the decoration paints.
    for (int k = 0; k < 48; ++k) {
        EXPECT_GE(g_DecorationATexCoords[k][0], 0.693f - 1e-6f) << k;
        EXPECT_LE(g_DecorationATexCoords[k][0], 0.765f) << k;
        EXPECT_GE(g_DecorationATexCoords[k][1], 1.1816f - 1e-6f) << k;
        EXPECT_LE(g_DecorationATexCoords[k][1], 1.765f + 1e-6f) << k;
    }
}

// Every edge of a closed stone is shared by exactly two faces, once each way.
TEST(DecorationMeshes, BoulderIsClosedAndItsNormalsFaceOut)
{
    // Counting directed edges: a count of 2 means two faces run along the same edge the same way,
    // and a missing reverse edge means a hole or a boundary.
    std::map<std::pair<int, int>, int> edges;
    for (int f = 0; f < 1120; ++f)
        for (int k = 0; k < 3; ++k)
            ++edges[{g_DecorationAFaces[f][k], g_DecorationAFaces[f][(k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        EXPECT_EQ(count, 1) << edge.first << "-" << edge.second;
        EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
    // Corner normals on the side the face's winding faces (but face 0's first
    // corner, whose normal is a given row).
    int against = 0;
    for (int f = 0; f < 1120; ++f) {
        const short* face = g_DecorationAFaces[f];
        // Face normal from winding; a corner normal whose dot product with it is zero or below
        // lies flat or points inward.
        const Vec3 winding = Cross(Minus(g_DecorationAPositions[face[1]], g_DecorationAPositions[face[0]]),
                                   Minus(g_DecorationAPositions[face[2]], g_DecorationAPositions[face[0]]));
        for (int k = 0; k < 3; ++k)
            against += Dot(winding, g_DecorationANormals[face[3 + k]]) <= 0;
    }
    // Face 0's first corner is the one corner allowed to point against its face's winding.
    EXPECT_LE(against, 1);
}

TEST(DecorationMeshes, DrawMeshSendsEveryFaceScaled)
{
    struct Case {
        const char* name;
        IndexedTriangles tables;
        std::unique_ptr<CDecorationMesh> object;
        void (*draw)(CDecorationMesh&);
    };
    Case cases[] = {
        {"A", kBoulder, std::make_unique<CDecorationMeshA>(),
         [](CDecorationMesh& d) { static_cast<CDecorationMeshA&>(d).DrawMesh(); }},
        {"B", kDriftwood, std::make_unique<CDecorationMeshB>(),
         [](CDecorationMesh& d) { static_cast<CDecorationMeshB&>(d).DrawMesh(); }},
    };
    for (Case& c : cases) {
        // Built with scale and turns of 10; the set-up's values replace them.
        EXPECT_EQ(c.object->m_fScale[0], 10.0f);
        EXPECT_EQ(c.object->m_fRotation[2], 10.0f);
        // Different factors on each axis reveal a swapped axis: a position (0.1, 0.2, 0.3) must
        // arrive as (0.2, 0.6, 1.2), while normals and texture coordinates arrive unscaled.
        c.object->m_fScale[0] = 2;
        c.object->m_fScale[1] = 3;
        c.object->m_fScale[2] = 4;
        VertexRecorder rec;
        c.draw(*c.object);
        ASSERT_EQ(rec.primitives.size(), 1u) << c.name;
        EXPECT_EQ(rec.primitives[0].mode, GLenum(GL_TRIANGLES));
        const auto& v = rec.primitives[0].vertices;
        ASSERT_EQ(v.size(), size_t(c.tables.faceCount) * 3) << c.name;
        // Only every 97th face is compared (0, 97, 194, ...); vertex 3 * f + k is corner k of face
        // f because a single triangle list keeps the faces in table order.
        for (int f = 0; f < c.tables.faceCount; f += 97)
            for (int k = 0; k < 3; ++k) {
                const short* face = c.tables.faces[f];
                const float* p = c.tables.positions[face[k]];
                const float* n = c.tables.normals[face[3 + k]];
                const float* t = c.tables.texCoords[face[6 + k]];
                const RecordedVertex& got = v[3 * f + k];
                EXPECT_EQ(got.position, (Vec3{p[0] * 2, p[1] * 3, p[2] * 4})) << c.name << " face " << f;
                EXPECT_EQ(got.normal, (Vec3{n[0], n[1], n[2]})) << c.name << " face " << f;
                EXPECT_EQ(got.texCoord, (std::array<float, 2>{t[0], t[1]})) << c.name << " face " << f;
            }
    }
}

TEST(StaticMesh, EachListHoldsItsFacesAsDegenerateTrianglesAtTheOrigin)
{
    CStaticMesh mesh;
    // Each build method with its expected face count; 901, 840 and 820 faces mean 2703, 2520 and
    // 2460 vertices, all of them at the origin.
    const std::pair<GLuint (CStaticMesh::*)(), size_t> lists[] = {
        {&CStaticMesh::BuildList1, 901}, {&CStaticMesh::BuildList2, 840}, {&CStaticMesh::BuildList3, 820}};
    for (const auto& [build, faces] : lists) {
        VertexRecorder rec;
        (mesh.*build)();
        ASSERT_EQ(rec.primitives.size(), 1u);
        EXPECT_EQ(rec.VertexCount(), 3 * faces);
        for (const RecordedVertex& v : rec.primitives[0].vertices)
            ASSERT_EQ(v.position, (Vec3{0, 0, 0}));
    }
}

// The set-up's placement of the decorations, with the draws worked out
// from a known start of the random sequence.
class DecorationSetUp : public ::testing::Test {
protected:
    // Every set-up step of the given order is run, reseeded just before, so its random draws start
    // at the seed's first value.
    void Run(int order, int seed)
    {
        for (const ScenerySetUp& step : ScenerySetUps())
            if (step.order == order) {
                crt::srand(seed);
                step.run(context);
            }
    }
    // Replays the first count values of the sequence for a seed; with the same seed as Run, r[i]
    // is the i-th value the step draws.
    static std::vector<int> Draws(int seed, int count)
    {
        crt::srand(seed);
        std::vector<int> r;
        for (int i = 0; i < count; ++i)
            r.push_back(crt::rand());
        return r;
    }

    VertexRecorder recorder;
    std::unique_ptr<CTankScenery> scenery = std::make_unique<CTankScenery>();
    // The scene bounds handed to the set-up; the expected spots below are fixed, whatever the
    // seed.
    float bounds[6] = {-50, 50, 30, -22, -50, 0};
    GLuint texPlant[PLANT_TEXTURE_COUNT] = {}, texFish[FISH_SPECIES_COUNT] = {}, lists[kSceneListCount] = {};
    SceneryContext context{*scenery, bounds, texPlant, texFish, lists};
};

TEST_F(DecorationSetUp, DecorationATakesSizesAndTurnsWhoseSignAnEarlierDrawDecides)
{
    for (const int seed : {1, 2, 3, 4, 5, 6}) {
        const std::vector<int> r = Draws(seed, 9);
        // One rotation: the parity of the sign draw decides the sign. For example r[3] = 4 (even)
        // with r[4] = 23 gives -(23 % 10) = -3; an odd sign draw would give +3.
        auto turn = [&](int sign, int value, int n) {
            return static_cast<float>(r[sign] % 2 == 0 ? -(r[value] % n) : r[value] % n);
        };
        // Draws 0 to 2 give the sizes, each 15.5, 15.4 or 15.05 plus a value from 0 to 4; draws 3
        // to 8 give the three rotations, and the third is limited to below 5.
        const float want[6] = {static_cast<float>(15.5 + r[0] % 5),
                               static_cast<float>(15.4 + r[1] % 5),
                               static_cast<float>(15.05 + r[2] % 5),
                               turn(3, 4, 10),
                               turn(5, 6, 10),
                               turn(7, 8, 5)};
        Run(10, seed);
        const CDecorationMeshA& a = scenery->m_DecorationMeshA;
        // The six placement values are expected to be the three sizes followed by the three
        // rotations, copied into scale and rotation.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(a.m_fPlacement[i], want[i]) << "seed " << seed << " value " << i;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a.m_fScale[i], want[i]);
            EXPECT_EQ(a.m_fRotation[i], want[3 + i]);
        }
        EXPECT_EQ((Vec3{scenery->m_fSpotDecorA[0], scenery->m_fSpotDecorA[1], scenery->m_fSpotDecorA[2]}),
                  (Vec3{37, 8, -25}));
    }
}

TEST_F(DecorationSetUp, DecorationBTakesSizesAndNoTurn)
{
    const std::vector<int> r = Draws(3, 3);
    Run(11, 3);
    const CDecorationMeshB& b = scenery->m_DecorationMeshB;
    // Only three draws are consumed: the sizes use base 10.5, 10.4 and 10.05, and every rotation
    // is expected to be zero.
    const float want[6] = {static_cast<float>(10.5 + r[0] % 5),
                           static_cast<float>(10.4 + r[1] % 5),
                           static_cast<float>(10.05 + r[2] % 5),
                           0,
                           0,
                           0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(b.m_fPlacement[i], want[i]) << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b.m_fScale[i], want[i]);
        EXPECT_EQ(b.m_fRotation[i], 0.0f);
    }
    EXPECT_EQ((Vec3{scenery->m_fSpotDecorB[0], scenery->m_fSpotDecorB[1], scenery->m_fSpotDecorB[2]}),
              (Vec3{-55, 5, -40}));
}

}  // namespace
