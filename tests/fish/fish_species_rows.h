// The row of one species in the checks every species shares
// (test_fish_every_species.cpp): what the species' own test file says of
// it, found by its class's description. A species' test file gives its row
// with one static object:
//   const SpeciesRow& kRow = RegisterSpeciesRow(kFishSpecies19, {.shapes = kShapes, ...});
#pragma once
#include "fish/fish_class.h"
#include "fish_test_util.h"

#include <map>
#include <span>
#include <vector>

struct SpeciesRow {
    // Every part of the class in drawing order, as the first frame sends it,
    // and how it lays them out (the empty quads, the parts it draws).
    std::span<const PartShape> shapes{};
    PartLayout layout{};
    // What a fish whose m_bAlive is clear sends.
    AliveRule notAlive = AliveRule::Ignored;
    // Draw sets the colour to white before its parts (else it sets none).
    bool setsWhite = false;
    // The blocks of waves whose offsets do not grow with the size.
    std::vector<int> unscaledBlocks{};
};

struct RegisteredSpeciesRow {
    SpeciesRow row;
    int registrations = 0;
};

inline std::map<const FishClass*, RegisteredSpeciesRow>& SpeciesRows()
{
    static std::map<const FishClass*, RegisteredSpeciesRow> rows;
    return rows;
}

// Keeps `row` for the class `description` describes; a second row for one
// class is counted, and the shared checks refuse it.
inline const SpeciesRow& RegisterSpeciesRow(const FishClass& description, SpeciesRow row)
{
    RegisteredSpeciesRow& kept = SpeciesRows()[&description];
    if (kept.registrations++ == 0)
        kept.row = std::move(row);
    return kept.row;
}
