// A body grid whose first column closes the head on a ring of its own (slanted
// or bowed along the body) instead of one section: the jaws it carries can
// start where the head does while the whole column still turns as one.
#pragma once
#include "gen_fish_build.h"

namespace fishkit {

// The body grid, with column 0's row at theta standing at u = ringU(theta).
template <class RingU>
Grid BodyWithHeadRing(const BodyShape& body, const Segments& segments, GridSize size, const Region& skin, RingU ringU)
{
    Grid g = BodyGrid(body, segments, size, skin);
    for (int r = 0; r < size.rows; ++r) {
        const float theta = RowTheta(r, size.rows);
        g[r][0] = BodyPoint(body, skin, ringU(theta), theta);
    }
    return g;
}

}  // namespace fishkit
