// The ocellate river stingray's mesh tables: each within its place with unit
// normals, the disc rigid round the tail root with its rim on rows 4 and 5.
#include "fish/fish_species20.h"
#include "fish/fish_species20_meshes.h"
#include "fish_mesh_checks.h"
#include "fish_test_util.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace fish_mesh_checks;

TEST(FishSpecies20Mesh, TablesLieWithinTheirPlacesWithUnitNormals)
{
    using namespace fish_mesh_checks;
    const TableExtents cases[] = {
        Extents("cap", g_Fish20Cap, {-0.451f, -0.439f}, {0.088f, 0.122f}, {-0.026f, -0.013f}, {0.025f, 0.025f},
                {1.622f, 1.622f}),
        Extents("body", g_Fish20Body, {-0.439f, 0.011f}, {0.0f, 0.22f}, {-0.08f, 0.043f}, {0.032f, 0.852f},
                {1.006f, 1.5f}),
        Extents("tail", g_Fish20Tail, {0.0f, 0.488f}, {-0.004f, 0.004f}, {-0.046f, -0.003f}, {0.871f, 0.929f},
                {1.007f, 1.667f}),
        Extents("keel", g_Fish20Keel, {-0.078f, 0.015f}, {-0.01f, 0.0f}, {-0.018f, 0.041f}, {0.701f, 0.982f},
                {1.814f, 1.994f}),
        Extents("lobe", g_Fish20Lobe, {-0.486f, -0.379f}, {-0.119f, -0.026f}, {-0.081f, -0.018f}, {0.486f, 0.688f},
                {1.816f, 1.991f}),
        Extents("eye", g_Fish20Eye, {-0.427f, -0.412f}, {-0.131f, -0.122f}, {-0.033f, -0.016f}, {0.874f, 0.994f},
                {1.678f, 1.803f}),
    };
    ExpectTablesWithinTheirExtents(cases);
    // The disc and the patch in front of it are stored on the +y half; the
    // pairs drawn again with y negated, and the keel, on the -y half.
    for (const FishVertex& p : g_Fish20Body[3])
        EXPECT_GT(p.y, 0.0f);
    ExpectOnTheMinusYHalf(g_Fish20Lobe, "lobe");
    ExpectOnTheMinusYHalf(g_Fish20Eye, "eye");
    ExpectOnTheMinusYHalf(g_Fish20Keel, "keel");
    // The eyes and the lobes face up, whichever half they are stored on.
    for (const FishVertex& p : g_Fish20Eye[0])
        EXPECT_GT(p.nz, 0.0f);
    for (const FishVertex& p : g_Fish20Lobe[4])
        EXPECT_GT(p.nz, 0.0f);
}

TEST(FishSpecies20Mesh, TheDiscIsRigidAroundTheTailRootAndTheRimIsRowsFourAndFive)
{
    // Every column of the disc turns with bend 0; the tail's root column turns
    // with it too, so it must stand on the turning axis, inside the disc's rear.
    for (int r = 0; r < 5; ++r) {
        EXPECT_NEAR(g_Fish20Tail[r][0].x, 0.0f, 1e-6) << r;
        EXPECT_LT(g_Fish20Tail[r][0].x, g_Fish20Body[0][12].x);
    }
    // The tail's columns run back in order; its ring closes.
    for (int c = 0; c + 1 < 10; ++c)
        EXPECT_LT(g_Fish20Tail[0][c].x, g_Fish20Tail[0][c + 1].x) << c;
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(g_Fish20Tail[0][c].y, g_Fish20Tail[4][c].y) << c;
        EXPECT_EQ(g_Fish20Tail[0][c].z, g_Fish20Tail[4][c].z) << c;
    }
    // The rim (rows 4 and 5, which ripple) is the disc's widest, and the two
    // rows keep close so that the ripple lifts an edge, not a flap.
    for (int c = 1; c < 12; ++c) {
        for (int r : {0, 1, 2, 3, 6, 7})
            EXPECT_LT(g_Fish20Body[r][c].y, g_Fish20Body[4][c].y) << "row " << r << " column " << c;
        EXPECT_LT(std::fabs(g_Fish20Body[4][c].z - g_Fish20Body[5][c].z), 0.01f) << c;
        EXPECT_GT(g_Fish20Body[0][c].z, g_Fish20Body[4][c].z) << "the back is above the rim";
        EXPECT_LT(g_Fish20Body[7][c].z, g_Fish20Body[5][c].z) << "the belly below it";
    }
    // The eyes' base ring lies below the back's skin (the drift lifts them
    // by up to 0.008), their apex above it.
    for (int k = 0; k < 5; ++k)
        EXPECT_LT(g_Fish20Eye[2][k].z + 0.008f, g_Fish20Eye[0][k].z) << k;
}

}  // namespace
