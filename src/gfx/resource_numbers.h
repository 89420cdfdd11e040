// The numbers of the built-in pictures and music among the executable's
// resources (restored by resource_file.h). The fish and plant pictures are
// numbered from the bases in settings/tank_numbers.h.
// The build reads this file too (res/resources.cmake): keep each number on a
// line of its own, in the form `constexpr int NAME = <decimal>;`.
#pragma once

// The back-wall pictures "BackGround0" .. "BackGround3", one per floor style.
constexpr int BACKGROUND0_RESOURCE = 154;
constexpr int BACKGROUND1_RESOURCE = 155;
constexpr int BACKGROUND2_RESOURCE = 261;
constexpr int BACKGROUND3_RESOURCE = 263;
constexpr int BACKGROUND_RESOURCES[4] = {BACKGROUND0_RESOURCE, BACKGROUND1_RESOURCE, BACKGROUND2_RESOURCE,
                                         BACKGROUND3_RESOURCE};

// The bubble sprites "Particle1" and "Particle2".
constexpr int PARTICLE1_RESOURCE = 166;
constexpr int PARTICLE2_RESOURCE = 308;

// The built-in music "Music".
constexpr int MUSIC_RESOURCE = 227;

// Pictures asked for that the resource set does not hold: their textures
// stay without an image.
constexpr int LIGHT_RAY_RESOURCE = 164;   // "GuangXian", for the bubbles and the floor sheet
constexpr int WATER_RESOURCE = 165;       // "Water", the floor sheet's
constexpr int LIGHT_SPOT_RESOURCE = 262;  // "guangban0", the floor sheet's
