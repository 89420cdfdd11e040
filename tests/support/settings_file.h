// Writes a settings file with chosen fish and plant counts into
// configHome/parvolune/Quenmarl.ini, for tests that start the tank.
#pragma once
#include "settings/tank_numbers.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <utility>

// Writes one "Fish<k>=<count>" line for each k from 0 to FISH_SPECIES_COUNT - 1, then one
// "Plants<k>=<count>" line for each plant kind, so every key is present. It returns false only
// when the file cannot be opened or fclose reports a failure.
inline bool WriteCountsFile(const std::string& configHome, std::initializer_list<std::pair<int, int>> fish,
                            std::initializer_list<std::pair<int, int>> plants)
{
    // The mkdir results are ignored, so folders that already exist are fine; any other failure
    // shows up as fopen failing.
    mkdir(configHome.c_str(), 0700);
    const std::string folder = configHome + "/parvolune";
    mkdir(folder.c_str(), 0700);
    FILE* ini = std::fopen((folder + "/Quenmarl.ini").c_str(), "wb");
    if (!ini)
        return false;
    // The first pair with key k wins, and a key that is not listed gets 0, so {{2, 5}} writes
    // Fish2=5 and zero for every other fish.
    auto countOf = [](std::initializer_list<std::pair<int, int>> list, int k) {
        for (const auto& [key, count] : list)
            if (key == k)
                return count;
        return 0;
    };
    // Sections and lines end in CRLF.
    std::fputs("[Fish Number]\r\n", ini);
    for (int k = 0; k < FISH_SPECIES_COUNT; ++k)
        std::fprintf(ini, "Fish%d=%d\r\n", k, countOf(fish, k));
    std::fputs("[Plants Number]\r\n", ini);
    for (int k = 0; k < PLANT_KIND_COUNT; ++k)
        std::fprintf(ini, "Plants%d=%d\r\n", k, countOf(plants, k));
    return std::fclose(ini) == 0;
}
