// The checks every species shares, run once over every species class, each
// with its row (fish_species_rows.h, given by the species' own test file): the
// first frame sends every part in the class's order as the row lays them out;
// a fish no longer alive sends what its rule says and swims on as one alive;
// a larger fish is the same fish scaled. The list of classes is the species
// table's, in index order, made by the build from the species files.
#include "fish/fish_registry.h"
#include "every_species_classes.h"  // the species classes, from the species files
#include "fish_species_rows.h"
#include "fish_test_util.h"
#include "support/vertex_recorder.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using EverySpeciesClass = testing::Types<PV_EVERY_SPECIES_CLASS>;

// The description of each class of the list, in its order.
template <class... Fish>
std::vector<const FishClass*> DescriptionsOf(testing::Types<Fish...>)
{
    return {&Fish().Class()...};
}

// Class k of the list is species k of the table, and the table has no other.
TEST(EverySpeciesList, IsTheSpeciesTableInIndexOrder)
{
    const std::vector<const FishClass*> listed = DescriptionsOf(EverySpeciesClass());
    const std::vector<const FishSpecies*> registered = RegisteredFishSpecies();
    ASSERT_EQ(listed.size(), registered.size());
    for (size_t k = 0; k < listed.size(); ++k) {
        const FishSpecies* species = FindFishSpecies(static_cast<int>(k));
        ASSERT_NE(species, nullptr) << k;
        EXPECT_EQ(species->description, listed[k]) << "species " << k << " is " << species->description->name;
    }
}

template <class Fish>
class EverySpecies : public FishSpeciesTest<Fish> {
protected:
    // The class's one row.
    const SpeciesRow& Row()
    {
        const auto found = SpeciesRows().find(&this->fish.Class());
        if (found == SpeciesRows().end()) {
            ADD_FAILURE() << this->fish.Class().name << " has no row";
            static const SpeciesRow kNone;
            return kNone;
        }
        EXPECT_EQ(found->second.registrations, 1) << this->fish.Class().name << ": one row";
        return found->second.row;
    }
    // One Draw in the class's form from srand(seed): what it sent.
    std::vector<RecordedPrimitive> Frame(Fish& fish, unsigned seed)
    {
        this->recorder.primitives.clear();
        crt::srand(seed);
        DrawInItsForm(fish);
        return this->recorder.primitives;
    }
};

struct SpeciesName {
    template <class Fish>
    static std::string GetName(int k)
    {
        return (k < 10 ? "Species0" : "Species") + std::to_string(k);
    }
};
TYPED_TEST_SUITE(EverySpecies, EverySpeciesClass, SpeciesName);

TYPED_TEST(EverySpecies, TheFirstFrameSendsEveryPartInOrderAsItsRowLaysThemOut)
{
    const SpeciesRow& row = this->Row();
    ASSERT_EQ(row.shapes.size(), this->fish.Class().parts.size()) << "a shape for every part";
    DrawInItsForm(this->fish);
    ExpectPartsLaidOut(this->recorder, this->fish, row.shapes, row.layout, "the first frame");
    if (row.setsWhite) {
        ASSERT_EQ(this->recorder.colors.size(), 1u);
        EXPECT_EQ(this->recorder.colors[0], (std::array<float, 3>{1, 1, 1}));
    } else {
        EXPECT_TRUE(this->recorder.colors.empty()) << "no colour change";
    }
}

// Beside a fish alive, drawn from the same random sequence: the one whose
// m_bAlive is clear sends what its rule says, and moves, waves, turns and
// boxes as the live one does.
TYPED_TEST(EverySpecies, AFishNoLongerAliveSendsWhatItsRuleSaysAndSwimsOnAsOneAlive)
{
    const SpeciesRow& row = this->Row();
    auto& live = this->fish;
    live.m_fPos[0] = 10;
    TypeParam dead = live;
    dead.m_bAlive = 0;
    const std::vector<RecordedPrimitive> alive = this->Frame(live, 3);
    const std::vector<RecordedPrimitive> sent = this->Frame(dead, 3);
    switch (row.notAlive) {
    case AliveRule::Ignored:
        ASSERT_EQ(sent.size(), alive.size());
        for (size_t s = 0; s < sent.size(); ++s) {
            EXPECT_EQ(sent[s].mode, alive[s].mode) << s;
            ASSERT_EQ(sent[s].vertices.size(), alive[s].vertices.size()) << s;
            for (size_t v = 0; v < sent[s].vertices.size(); ++v)
                EXPECT_EQ(sent[s].vertices[v].position, alive[s].vertices[v].position) << s << " " << v;
        }
        break;
    case AliveRule::EmptyStrips: {
        PartLayout empty = row.layout;
        empty.emptyStrips = true;
        ExpectPartsLaidOut(this->recorder, dead, row.shapes, empty, "not alive");
        EXPECT_EQ(sent.size(), alive.size()) << "every strip opened and closed";
        break;
    }
    case AliveRule::Nothing: EXPECT_TRUE(sent.empty()); break;
    }
    EXPECT_LT(dead.m_fPos[0], 10.0f) << "heading 0: toward falling x";
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dead.m_fPos[k], live.m_fPos[k]) << k;
        EXPECT_EQ(dead.m_fFrontCorner[k], live.m_fFrontCorner[k]) << k;
        EXPECT_EQ(dead.m_fBackCorner[k], live.m_fBackCorner[k]) << k;
    }
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(dead.m_fHitBox[k], live.m_fHitBox[k]) << k;
    for (int b = 0; b < kFishMaxWaves; ++b) {
        EXPECT_EQ(dead.m_Wave[b].phase, live.m_Wave[b].phase) << "block " << b;
        EXPECT_EQ(dead.m_Wave[b].counter, live.m_Wave[b].counter) << "block " << b;
    }
    for (int i = 0; i < kFishMaxSegments; ++i)
        EXPECT_EQ(dead.m_nBendAngle[i], live.m_nBendAngle[i]) << "segment " << i;
    EXPECT_EQ(dead.m_fHeading, live.m_fHeading);
    EXPECT_EQ(dead.m_bStroke, live.m_bStroke);
    EXPECT_EQ(dead.m_fDrift, live.m_fDrift);
}

// With the mouth open, its waves and a turn under way, the fish drawn at
// size 8 and at size 4 is the fish at its own size scaled, each vertex with
// its normal and texture coordinate; waves whose offsets keep their size are
// stilled first.
TYPED_TEST(EverySpecies, ALargerOrSmallerFishIsTheSameFishScaled)
{
    const SpeciesRow& row = this->Row();
    auto& fish = this->fish;
    fish.m_bStroke = 0;
    fish.m_nTargetHeading = 180;
    for (int frame = 0; frame < 12; ++frame)
        DrawInItsForm(fish);
    for (int b : row.unscaledBlocks)
        fish.m_Wave[b] = {};
    for (int size : {8, 4}) {
        SCOPED_TRACE(size);
        ExpectDrawnLargerInEveryCoordinate(this->recorder, fish, size);
    }
}

}  // namespace
