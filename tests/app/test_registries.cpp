// What the game has registered, all in one place: the fish species and
// kinds, the plant kinds and the scenery's set-up, the dialogs' commands and
// templates, and the fish pictures the game window loads because of them.
// Each registry is checked against what should be there, and each refuses a
// second entry for a key the same way. This program links the whole game and
// registers nothing of its own.
#include "fish/fish_registry.h"
#include "platform/dialog_template.h"
#include "scenery/plant_kinds.h"
#include "settings/tank_numbers.h"
#include "ui/dialog_commands.h"
#include "ui/fish_settings_dlg.h"
#include "ui/tool_ids.h"
#include "view/tank_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kSource = PV_TEST_DATA_DIR "/../../src";

// The numbers in the names of the files of `folder` that match `pattern`
// (its first group).
std::set<std::string> NamesOfFiles(const std::string& folder, const std::string& pattern)
{
    std::set<std::string> names;
    const std::regex re(pattern);
    for (const auto& entry : std::filesystem::directory_iterator(kSource + "/" + folder)) {
        std::smatch m;
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, m, re))
            names.insert(m[1]);
    }
    return names;
}

// The dialog ids (`enum { IDD = <id> }`) the dialog headers of src/ui declare.
std::vector<UINT> DialogIdsOfHeaders()
{
    std::vector<UINT> ids;
    const std::regex re(R"(enum\s*\{\s*IDD\s*=\s*(\d+)\s*\})");
    for (const std::string& stem : NamesOfFiles("ui", R"((\w+_dlg)\.h)")) {
        std::ifstream file(kSource + "/ui/" + stem + ".h");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::smatch m;
        if (std::regex_search(text, m, re))
            ids.push_back(static_cast<UINT>(std::stoul(m[1])));
    }
    return ids;
}

template <class T>
std::string Listed(const std::vector<T>& items)
{
    std::string text;
    for (const T& item : items) {
        if constexpr (std::is_convertible_v<T, std::string>)
            text += std::string(text.empty() ? "" : " ") + item;
        else
            text += (text.empty() ? "" : " ") + std::to_string(item);
    }
    return text;
}

TEST(Registries, WhatIsRegisteredIsWhatTheGameHas)
{
    // Fish species: one for each species file, under the index in its name,
    // wearing picture FISH_TEXTURE_ID_BASE + index.
    std::vector<int> species;
    std::set<std::string> speciesNames;
    for (const FishSpecies* s : RegisteredFishSpecies()) {
        species.push_back(s->index);
        speciesNames.insert((s->index < 10 ? "0" : "") + std::to_string(s->index));
        EXPECT_EQ(s->textureId, 10000 + s->index) << s->description->name;
        EXPECT_EQ(FindFishSpecies(s->index), s);
        ASSERT_NE(s->makeArray, nullptr);
    }
    EXPECT_EQ(speciesNames, NamesOfFiles("fish", R"(fish_species(\d\d)\.cpp)"));

    // Fish kinds: one for each kind file, named by its letter.
    std::vector<std::string> kinds;
    for (const FishKind* k : RegisteredFishKinds()) {
        kinds.push_back(k->name);
        EXPECT_GE(k->arrays, 1) << k->name;
    }
    std::set<std::string> kindFiles;
    for (const std::string& letter : NamesOfFiles("fish", R"(fish_kind_([a-z])\.cpp)"))
        kindFiles.insert(std::string(1, static_cast<char>(std::toupper(letter[0]))));
    EXPECT_EQ(std::set<std::string>(kinds.begin(), kinds.end()), kindFiles);

    // Plant kinds: every kind the settings count, once, in order.
    std::vector<int> plantKinds;
    for (const PlantKind& k : PlantKinds())
        plantKinds.push_back(k.kind);
    std::vector<int> everyKind;
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        everyKind.push_back(k);
    EXPECT_EQ(plantKinds, everyKind);
    std::vector<int> steps, lists;
    for (const ScenerySetUp& s : ScenerySetUps())
        steps.push_back(s.order);
    for (const SceneryList& l : SceneryLists())
        lists.push_back(l.slot);

    // The fish pictures the window loads: every species' own and every one a
    // plant kind wears (the boulders wear picture 9, which no species has yet).
    std::set<int> worn(species.begin(), species.end());
    for (const PlantKind& k : PlantKinds())
        if (k.texture.source == KindTexture::Fish)
            worn.insert(k.texture.index);
    const std::vector<int> pictures = FishPicturesInUse();
    EXPECT_EQ(std::set<int>(pictures.begin(), pictures.end()), worn);
    EXPECT_TRUE(std::is_sorted(pictures.begin(), pictures.end()));

    // The dialogs' commands: the five settings dialogs; all but the Plants
    // dialog leave the cannon mover as the tool.
    const std::vector<int> commands = RegisteredDialogCommands();
    EXPECT_EQ(commands, (std::vector<int>{ID_TOOL_FISH_SETTINGS, ID_TOOL_AQUARIUM_SETTINGS, ID_TOOL_MUSIC_SETTINGS,
                                          ID_TOOL_BACKGROUND_SETTINGS, ID_TOOL_PLANTS_SETTINGS}));
    for (int id : commands) {
        EXPECT_TRUE(IsDialogCommand(id));
        EXPECT_EQ(ToolAfterDialogCommand(id) == ToolAfterDialog::BarsTool, id == ID_TOOL_PLANTS_SETTINGS) << id;
    }
    for (int tool : {ID_TOOL_TOUCH, ID_TOOL_FEED, ID_TOOL_SHOOT, ID_TOOL_MOVE_CANNON, ID_TOOL_EXIT})
        EXPECT_FALSE(IsDialogCommand(tool)) << tool;

    // The templates: one for every dialog the game builds, each dialog
    // header naming its template's id.
    const std::vector<UINT> templates = RegisteredDialogTemplateIds();
    const std::vector<UINT> dialogIds = DialogIdsOfHeaders();
    EXPECT_GE(dialogIds.size(), 9u);
    for (UINT id : dialogIds)
        EXPECT_NE(FindDialogTemplate(id), nullptr) << id;

    std::printf(
        "fish species: %s\nfish kinds: %s\nplant kinds: %s\nscenery set-up steps: %s\n"
        "scenery lists: %s\nfish pictures loaded: %s\ndialog commands: %s\ndialog templates: %s\n",
        Listed(species).c_str(), Listed(kinds).c_str(), Listed(plantKinds).c_str(), Listed(steps).c_str(),
        Listed(lists).c_str(), Listed(pictures).c_str(), Listed(commands).c_str(), Listed(templates).c_str());
}

TEST(Registries, EachRefusesASecondEntryForAKeyTheSameWay)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_NE(FindFishSpecies(23), nullptr);
    ASSERT_FALSE(RegisteredFishKinds().empty());
    ASSERT_FALSE(PlantKinds().empty());
    ASSERT_FALSE(ScenerySetUps().empty());
    ASSERT_FALSE(SceneryLists().empty());
    struct Case {
        std::function<void()> registration;
        const char* message;
    };
    // The first key past each range.
    const std::string kSpeciesPastTheLast = "fish species " + std::to_string(FISH_SPECIES_COUNT) + " is outside";
    const std::string kKindPastTheLast = "plant kind " + std::to_string(PLANT_KIND_COUNT) + " is outside";
    const Case cases[] = {
        {[] { RegisterFishSpecies(*FindFishSpecies(23)); }, "fish species 23 registered twice"},
        {[] {
             FishSpecies s = *FindFishSpecies(23);
             s.index = FISH_SPECIES_COUNT;
             RegisterFishSpecies(s);
         },
         kSpeciesPastTheLast.c_str()},
        {[] {
             FishSpecies s = *FindFishSpecies(23);
             s.index = -1;
             RegisterFishSpecies(s);
         },
         "fish species -1 is outside"},
        {[] { RegisterFishKind(*RegisteredFishKinds().front()); }, "fish kind [A-Z] registered twice"},
        {[] { RegisterPlantKind(PlantKinds().front()); }, "plant kind 0 registered twice"},
        {[] {
             PlantKind k = PlantKinds().front();
             k.kind = PLANT_KIND_COUNT;
             RegisterPlantKind(k);
         },
         kKindPastTheLast.c_str()},
        {[] {
             PlantKind k = PlantKinds().front();
             k.texture = {KindTexture::Fish, FISH_SPECIES_COUNT};
             RegisterPlantKind(k);
         },
         "plant kind 0 wears a picture the game does not have"},
        {[] { RegisterScenerySetUp(ScenerySetUps().back()); }, "scenery set-up step [0-9]+ registered twice"},
        {[] { RegisterSceneryList(SceneryLists().front()); }, "scenery list [0-9]+ registered twice"},
        {[] {
             SceneryList l = SceneryLists().front();
             l.slot = kSceneListCount;
             RegisterSceneryList(l);
         },
         "scenery list [0-9]+ is outside"},
        {[] { RegisterDialogCommand(ID_TOOL_FISH_SETTINGS, [] {}); }, "dialog command 1034 registered twice"},
        {[] { RegisterDialogTemplate(*FindDialogTemplate(CFishSettingsDlg::IDD)); },
         "dialog template 102 registered twice"},
    };
    for (const Case& c : cases)
        EXPECT_DEATH(c.registration(), std::string("^parvolune: ") + c.message) << c.message;
    // Nothing was added here.
    EXPECT_EQ(FindFishSpecies(23)->index, 23);
}

}  // namespace
