// Close looks at the pectoral fins of the guppy, the ram, the batfish and the
// peacock bass against the flank they grow from (fish_close_up_fixture.h).
// Set PV_FISH_CLOSE_PNG to a file name to keep the pictures.
#include "fish/fish_meshes.h"
#include "fish/fish_species02_meshes.h"
#include "fish/fish_species05_meshes.h"
#include "fish/fish_species19_meshes.h"
#include "fish/fish_species24_meshes.h"
#include "gl/fish_close_up_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

class FishCloseUpTest : public FishCloseUpFixture {
protected:
    FishCloseUpTest() : FishCloseUpFixture({2, 5, 19, 24}) {}
};

// A pectoral fin against the flank it grows from: tinted by it (the flank
// shows through the membrane) rather than a pale patch, darker at its fleshy
// base and lighter toward its edge, its rays and membrane not one flat colour.
TEST_F(FishCloseUpTest, PectoralFinsAreTintedByTheFlankDarkerAtTheBaseLighterAtTheEdge)
{
    struct Fin {
        const char* name;
        int species;
        FishMesh fin, body;
    } fins[] = {{"guppy", 2, MeshOf(g_Fish02Pectoral), MeshOf(g_Fish02Body)},
                {"ram", 5, MeshOf(g_Fish05Pectoral), MeshOf(g_Fish05Body)},
                {"batfish", 19, MeshOf(g_Fish19Pectoral), MeshOf(g_Fish19Body)},
                {"peacock bass", 24, MeshOf(g_Fish24Pectoral), MeshOf(g_Fish24Body)}};
    for (const Fin& f : fins) {
        SCOPED_TRACE(f.name);
        const Picture picture(Texture(f.species));
        // The fin's root: its points closest to the fish's midline (the
        // pectorals splay out from the flank).
        const int points = f.fin.rows * f.fin.columns;
        double inner = 1e9, outer = -1e9;
        for (int k = 0; k < points; ++k) {
            inner = std::min(inner, double(std::fabs(f.fin.points[k].y)));
            outer = std::max(outer, double(std::fabs(f.fin.points[k].y)));
        }
        ASSERT_GT(outer - inner, 0.02) << "the fin stands out from the flank";
        std::vector<const FishVertex*> roots;
        for (int k = 0; k < points; ++k)
            if (std::fabs(f.fin.points[k].y) < inner + 0.25 * (outer - inner))
                roots.push_back(&f.fin.points[k]);
        auto fromRoot = [&](double x, double y, double z) {
            double d = 1e9;
            for (const FishVertex* q : roots)
                d = std::min(d, std::hypot(x - q->x, y - q->y, z - q->z));
            return d;
        };
        double reach = 0;
        for (int k = 0; k < points; ++k)
            reach = std::max(reach, fromRoot(f.fin.points[k].x, f.fin.points[k].y, f.fin.points[k].z));
        // Points over the fin, each quad sampled at a 4 x 4 grid: how far out
        // from the root (0 .. 1) and the picture there.
        auto point = [&](int r, int c) -> const FishVertex& { return f.fin.points[r * f.fin.columns + c]; };
        std::vector<Colour> base, edge, all;
        for (int r = 0; r + 1 < f.fin.rows; ++r)
            for (int c = 0; c + 1 < f.fin.columns; ++c)
                for (double u : {0.125, 0.375, 0.625, 0.875})
                    for (double v : {0.125, 0.375, 0.625, 0.875}) {
                        auto mix = [&](auto get) {
                            return (1 - v) * ((1 - u) * get(point(r, c)) + u * get(point(r, c + 1))) +
                                   v * ((1 - u) * get(point(r + 1, c)) + u * get(point(r + 1, c + 1)));
                        };
                        const double out = fromRoot(mix([](const FishVertex& q) { return q.x; }),
                                                    mix([](const FishVertex& q) { return q.y; }),
                                                    mix([](const FishVertex& q) { return q.z; })) /
                                           reach;
                        const Colour col = picture.At(mix([](const FishVertex& q) { return q.s; }),
                                                      mix([](const FishVertex& q) { return q.t; }));
                        all.push_back(col);
                        if (out < 0.3)
                            base.push_back(col);
                        else if (out > 0.7)
                            edge.push_back(col);
                    }
        ASSERT_FALSE(base.empty());
        ASSERT_FALSE(edge.empty());
        // The flank where the fin roots: round the body's four points nearest to the fin's innermost point.
        const FishVertex* root = roots.front();
        for (const FishVertex* q : roots)
            if (std::fabs(q->y) < std::fabs(root->y))
                root = q;
        std::vector<const FishVertex*> near;
        for (int k = 0; k < f.body.rows * f.body.columns; ++k)
            near.push_back(&f.body.points[k]);
        auto distance = [&](const FishVertex* q) { return std::hypot(q->x - root->x, q->y - root->y, q->z - root->z); };
        std::partial_sort(near.begin(), near.begin() + 4, near.end(),
                          [&](const FishVertex* a, const FishVertex* b) { return distance(a) < distance(b); });
        std::vector<Colour> flankAround;
        for (int k = 0; k < 4; ++k)
            flankAround.push_back(picture.Around(near[k]->s, near[k]->t, 7));
        const Colour flank = Mean(flankAround), fin = Mean(all);

        EXPECT_GT(LumOf(edge), LumOf(base) + 10) << "lighter toward the edge than at the base";
        EXPECT_LT(fin.Lum(), flank.Lum() * 1.2 + 12)
            << "no pale patch on the flank: " << fin.Lum() << " against " << flank.Lum();
        // Tinted like the flank: the share of each channel near the flank's (where the flank has a colour to give).
        if (flank.Lum() > 60) {
            const double fs = fin.r + fin.g + fin.b, ks = flank.r + flank.g + flank.b;
            EXPECT_LT(std::hypot(fin.r / fs - flank.r / ks, fin.g / fs - flank.g / ks, fin.b / fs - flank.b / ks), 0.06)
                << "tinted like the flank";
        }
        double spread = 0;
        for (const Colour& c : all)
            spread += std::fabs(c.Lum() - fin.Lum()) / all.size();
        EXPECT_GT(spread, 4.0) << "rays and membrane, not one flat colour";
    }
}

}  // namespace
