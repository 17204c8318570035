#pragma once
#include <array>
#include <string>

#include "engine/render/color.hpp"

// How a location's field is built and coloured: the floor, the side walls, the ground strip at
// the bottom, the shadows and two accents for its decorations.
struct LocationPalette {
    enum class WallStyle { Hedge, Blocks, Plates };

    std::string suffix;  // the terrain picture suffix: "Grass", "Forest", ... "Levi"
    engine::Color floorTop;
    engine::Color floorBottom;
    engine::Color floorPattern;
    WallStyle wall;
    engine::Color wallLight;
    engine::Color wallDark;
    engine::Color groundLip;
    engine::Color groundTop;
    engine::Color groundBottom;
    engine::Color pebble;
    engine::Color shadow;  // shadows are this colour, half seen through
    engine::Color accent;
    engine::Color accentSecond;
};

// The twelve palettes in the order of the terrain suffixes: Grass, Forest, River, Desert, Blaze,
// Snow, Bolt, Graveyard, Cave, Metal, Gaia, Levi.
const std::array<LocationPalette, 12>& locationPalettes();

// The palette of a terrain suffix; throws std::invalid_argument for any other text.
const LocationPalette& locationPalette(const std::string& suffix);
