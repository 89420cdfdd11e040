// The generators a frame runs, in order: each step's kind, the array it
// fills and how many entries, and whether it is the ramp that toggles the
// stroke. A frame that runs them in another order fails.
#pragma once
#include "fish/fish_class.h"

#include <gtest/gtest.h>
#include <span>

struct PlanStep {
    WaveKind kind;
    int array, count;
    bool toggles;
};

template <class Fish>
void ExpectPlanInOrder(std::span<const PlanStep> order)
{
    const Fish fish;
    const auto& plan = fish.Class().plan;
    ASSERT_EQ(plan.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(plan[i].kind, order[i].kind) << "step " << i;
        EXPECT_EQ(plan[i].array, order[i].array) << "step " << i;
        EXPECT_EQ(plan[i].count, order[i].count) << "step " << i;
        EXPECT_EQ(plan[i].toggleAfter >= 0, order[i].toggles) << "step " << i;
    }
}
