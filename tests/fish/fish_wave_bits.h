// Wave numbers and phase steps held to the bit: a class stores each
// fraction of pi as one exact float, so a value one step off, or the same
// fraction in another spelling, is a different fish.
#pragma once
#include "fish/fish_model.h"
#include "platform/crt.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

// One block's values as the class stores them, typed as the shortest
// decimals that read back to them; a step of 0 is not checked.
struct WaveBits {
    int block = 0;
    float waveNumber = 0, step = 0;
};

inline void ExpectWaveBits(const CFishModel& fish, std::initializer_list<WaveBits> blocks, const std::string& what)
{
    for (const WaveBits& b : blocks) {
        const FishWave& w = fish.m_Wave[b.block];
        EXPECT_EQ(std::bit_cast<uint32_t>(w.waveNumber), std::bit_cast<uint32_t>(b.waveNumber))
            << what << ", block " << b.block << " wave number " << w.waveNumber;
        if (b.step != 0) {
            EXPECT_EQ(std::bit_cast<uint32_t>(w.phaseStep), std::bit_cast<uint32_t>(b.step))
                << what << ", block " << b.block << " phase step " << w.phaseStep;
        }
    }
}

// A fish of class Fish holds `atBirth`; after its first wander decision the
// template's swim style has stored its wave numbers alike (pi/12 0.26179937,
// pi/5 0.6283185, pi/16 0.19634953, each one float step below the nearest).
template <class Fish>
void ExpectWaveBitsAtBirthAndAfterAWanderDecision(std::initializer_list<WaveBits> atBirth)
{
    crt::srand(5);
    Fish fish;
    ExpectWaveBits(fish, atBirth, "at birth");
    fish.SetSwimBox(-50, 50, 3, -22, -75, -80);
    fish.m_nWanderTimer = 301;
    fish.m_fPos[2] = -100;  // clear of the z walls
    fish.Draw(0);
    ASSERT_LT(fish.m_nWanderTimer, 150) << "a wander decision";
    ExpectWaveBits(fish, {{0, 0.26179937f}, {3, 0.6283185f}, {5, 0.19634953f}}, "after the swim style");
}
