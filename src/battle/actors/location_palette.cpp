/*
 * Keeps one fixed table with the colours and wall style of twelve locations, and looks a row up by
 * its suffix. locationPalettes owns the table and hands out a reference to it; locationPalette
 * scans that same table and returns a reference to the matching row, or throws when none matches.
 * Rows are const and are not copied on the way out, so callers share the same data.
 */
#include "battle/actors/location_palette.hpp"

#include <stdexcept>

namespace {

using engine::Color;
using Wall = LocationPalette::WallStyle;

}  // namespace

// The reference stays valid until static objects are destroyed at program exit, because the table
// is a static local. A caller may therefore keep it, or a reference to one row, without copying.
const std::array<LocationPalette, 12>& locationPalettes() {
    // Built on the first call and reused afterwards. Each row fills the fields of LocationPalette
    // by position, so the order must follow the struct's: in the Grass row 34, 64, 36 is the
    // shadow and the two colours after it are the accents. Two swapped colours still compile,
    // since only the suffix and the wall style have types of their own. A thirteenth row needs the
    // 12 raised here and in the declaration, or it does not compile.
    static const std::array<LocationPalette, 12> kPalettes{{
        {"Grass", Color{156, 208, 118}, Color{118, 180, 90}, Color{140, 196, 104}, Wall::Hedge,
         Color{98, 164, 80}, Color{58, 116, 60}, Color{132, 198, 86}, Color{152, 112, 72},
         Color{112, 80, 54}, Color{186, 164, 128}, Color{34, 64, 36}, Color{244, 124, 148},
         Color{252, 222, 96}},
        {"Forest", Color{104, 158, 96}, Color{72, 124, 76}, Color{92, 146, 88}, Wall::Hedge,
         Color{54, 112, 66}, Color{30, 74, 46}, Color{88, 146, 72}, Color{110, 86, 62},
         Color{78, 60, 46}, Color{150, 132, 108}, Color{18, 40, 26}, Color{204, 72, 72},
         Color{236, 214, 150}},
        {"River", Color{132, 200, 222}, Color{92, 160, 200}, Color{166, 222, 238}, Wall::Blocks,
         Color{168, 170, 156}, Color{112, 116, 108}, Color{226, 206, 150}, Color{198, 166, 112},
         Color{150, 120, 82}, Color{238, 226, 196}, Color{30, 60, 90}, Color{96, 170, 96},
         Color{250, 250, 250}},
        {"Desert", Color{240, 218, 164}, Color{222, 190, 130}, Color{230, 204, 146}, Wall::Blocks,
         Color{214, 172, 112}, Color{164, 124, 78}, Color{236, 206, 146}, Color{200, 160, 104},
         Color{160, 120, 78}, Color{246, 232, 196}, Color{96, 66, 36}, Color{112, 164, 92},
         Color{232, 120, 80}},
        {"Blaze", Color{96, 44, 42}, Color{58, 28, 30}, Color{150, 60, 40}, Wall::Blocks,
         Color{86, 62, 60}, Color{44, 32, 34}, Color{240, 128, 44}, Color{70, 48, 46},
         Color{40, 26, 28}, Color{250, 180, 80}, Color{20, 6, 6}, Color{252, 154, 52},
         Color{255, 220, 120}},
        {"Snow", Color{234, 242, 250}, Color{200, 220, 238}, Color{246, 250, 255}, Wall::Blocks,
         Color{190, 216, 240}, Color{138, 178, 214}, Color{252, 253, 255}, Color{198, 216, 234},
         Color{150, 176, 204}, Color{255, 255, 255}, Color{50, 80, 120}, Color{70, 128, 96},
         Color{228, 96, 84}},
        {"Bolt", Color{78, 78, 100}, Color{48, 48, 70}, Color{96, 96, 124}, Wall::Blocks,
         Color{206, 184, 86}, Color{150, 128, 52}, Color{224, 204, 102}, Color{70, 66, 80},
         Color{42, 40, 54}, Color{250, 236, 140}, Color{16, 16, 30}, Color{255, 230, 90},
         Color{170, 200, 255}},
        {"Graveyard", Color{96, 108, 98}, Color{62, 72, 70}, Color{84, 96, 88}, Wall::Blocks,
         Color{108, 108, 120}, Color{70, 70, 84}, Color{92, 112, 80}, Color{78, 70, 62},
         Color{50, 44, 42}, Color{140, 136, 128}, Color{14, 18, 22}, Color{196, 204, 187},
         Color{244, 236, 180}},
        {"Cave", Color{96, 86, 98}, Color{60, 54, 66}, Color{110, 98, 114}, Wall::Blocks,
         Color{118, 106, 106}, Color{78, 70, 76}, Color{132, 118, 110}, Color{96, 84, 80},
         Color{60, 52, 52}, Color{150, 140, 136}, Color{16, 12, 20}, Color{164, 118, 214},
         Color{120, 210, 230}},
        {"Metal", Color{156, 162, 170}, Color{120, 126, 136}, Color{170, 176, 184}, Wall::Plates,
         Color{178, 184, 192}, Color{118, 124, 134}, Color{196, 200, 206}, Color{112, 118, 128},
         Color{78, 82, 92}, Color{220, 224, 230}, Color{30, 34, 42}, Color{236, 184, 64},
         Color{96, 180, 220}},
        {"Gaia", Color{136, 176, 104}, Color{92, 142, 80}, Color{120, 166, 92}, Wall::Hedge,
         Color{66, 138, 76}, Color{40, 92, 52}, Color{118, 176, 86}, Color{116, 94, 62},
         Color{80, 62, 44}, Color{170, 150, 110}, Color{20, 46, 26}, Color{90, 206, 128},
         Color{220, 240, 120}},
        {"Levi", Color{44, 88, 148}, Color{24, 52, 104}, Color{70, 120, 180}, Wall::Blocks,
         Color{84, 114, 156}, Color{50, 72, 112}, Color{206, 186, 140}, Color{150, 132, 100},
         Color{100, 88, 70}, Color{230, 214, 176}, Color{6, 16, 40}, Color{240, 124, 124},
         Color{170, 230, 250}},
    }};
    return kPalettes;
}

// The match is exact and case-sensitive: "River" finds the third row, while "river" or an empty
// text finds none and throws.
const LocationPalette& locationPalette(const std::string& suffix) {
    for (const LocationPalette& palette : locationPalettes()) {
        if (palette.suffix == suffix) return palette;
    }
    // Reached only after every row has been compared; there is no default palette, so the message
    // quotes the text that failed.
    throw std::invalid_argument("no field palette for \"" + suffix + "\"");
}
