// Lays every item icon, battle-field picture and armor figure out on one sheet, written as
// "item_pictures_sheet.png" in the working folder (the test build folder under ctest), so the art
// can be looked at as a whole.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/armor_set_table.hpp"
#include "data/item_catalogue.hpp"
#include "data/item_master_data.hpp"
#include "data/item_pictures.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/pixel_buffer.hpp"
#include "engine/render/text_render.hpp"

namespace {

using engine::Color;
using engine::PixelBuffer;

// All sizes are in pixels. A cell is 150 wide, with armor figures getting the taller height, and
// the caption strip of kLabel lies below the cell, so a normal row takes 166.
constexpr int kCell = 150;
constexpr int kTallCell = 210;
constexpr int kColumns = 12;
constexpr int kLabel = 16;

// Copies a picture over the sheet, its top-left corner at (x, y).
void stamp(PixelBuffer& sheet, const PixelBuffer& picture, int x, int y) {
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            Color c = picture.at(px, py);
            // The picture's alpha goes in as the blend weight while the colour is passed at alpha
            // 255, so transparency is handed over once: an alpha of 51 gives a weight of 0.2.
            // Clear pixels are skipped.
            if (c.a) sheet.blend(x + px, y + py, c.withAlpha(255), static_cast<float>(c.a) / 255);
        }
    }
}

// Only the alpha of the rendered text is read, as a stencil for the given colour, so whatever
// colour the text style has makes no difference.
void label(PixelBuffer& sheet, const std::string& text, int x, int y, Color color) {
    engine::TextStyle style;
    style.pixelSize = 12;
    PixelBuffer mask = engine::renderText(text, style);
    for (int py = 0; py < mask.height(); ++py) {
        for (int px = 0; px < mask.width(); ++px) {
            float a = static_cast<float>(mask.at(px, py).a) / 255;
            if (a > 0) sheet.blend(x + px, y + py, color, a);
        }
    }
}

// A key to fetch the picture from the Painter, and the text printed under it.
struct Entry {
    std::string key;
    std::string caption;
};

// One block of cells under a heading, each picture centred in its cell above its caption.
int drawBlock(PixelBuffer& sheet, const std::string& heading, const std::vector<Entry>& entries,
              int top, int cellHeight = kCell) {
    label(sheet, heading, 12, top + 6, Color{255, 236, 170});
    top += 28;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Fills the block row by row. Entry 14 lands in column 2 of row 1, so with normal cells
        // its corner is at x 310 and 166 below the top of the first row.
        int col = static_cast<int>(i) % kColumns;
        int row = static_cast<int>(i) / kColumns;
        int x = 10 + col * kCell;
        int y = top + row * (cellHeight + kLabel);
        const PixelBuffer& pixels = engine::Painter::picture(entries[i].key).pixels;
        stamp(sheet, pixels, x + (kCell - pixels.width()) / 2,
              y + (cellHeight - pixels.height()) / 2);
        label(sheet, entries[i].caption, x + 6, y + cellHeight, Color{220, 226, 240});
    }
    // Rounds up so that a partly filled last row gets its space: 31 entries need 3 rows. The
    // returned value is where the next block's heading area starts, after a gap of 8.
    int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    return top + rows * (cellHeight + kLabel) + 8;
}

// Returns void because the ASSERT macros leave the function with a plain return. Such a failure
// ends only this function, and the calling test goes on after it.
void savePng(const PixelBuffer& pixels, const std::string& path) {
    // The surface borrows the pixels instead of copying them, so the buffer must outlive it, and
    // freeing the surface leaves the buffer alone. The const_cast is there because SDL asks for a
    // non-const pointer; saving only reads. RGBA32 means the bytes lie in the order red, green,
    // blue, alpha on every platform.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.data()), pixels.width(), pixels.height(), 32,
        pixels.pitch(), SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    int failed = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is checked, since a failing ASSERT would return first and leak it.
    SDL_FreeSurface(surface);
    ASSERT_EQ(failed, 0) << IMG_GetError();
}

}  // namespace

TEST(ItemPictureSheet, AllItemAndArmorPicturesGoOnOneSheet) {
    // Must come before any drawing, as drawBlock() fetches the pictures by the keys defined here.
    registerItemPictures();
    std::vector<Entry> shields, balls, souls, armors;
    for (const Item& item : itemCatalogue()) {
        std::string icon = ItemMasterData::itemPictureKey(item.id, "icon");
        std::string upper = ItemMasterData::itemPictureKey(item.id, "upper");
        std::string name = std::to_string(item.id) + " " + item.name;
        // Cuts long captions to 22 characters, the last one a dot, to keep them from running into
        // the next cell.
        if (name.size() > 22) name = name.substr(0, 21) + ".";
        auto& list = item.type == "shield" ? shields : item.type == "ball" ? balls : souls;
        list.push_back({icon, name});
        // A second cell is added only where the battle picture differs; otherwise the same picture
        // would appear twice.
        if (upper != icon) list.push_back({upper, "  (battle field)"});
    }
    for (const ArmorSet& set : armorSetTable()) {
        armors.push_back({ItemMasterData::armorPictureKey(set.key), set.key});
    }
    auto rowsOf = [](std::size_t n) { return static_cast<int>((n + kColumns - 1) / kColumns); };
    // Has to match what drawBlock() uses up: 28 for a heading and 8 for the gap make the 36
    // counted for each of the four blocks. Rows are rounded up as they are there, so 28 armor
    // entries take 3 rows of 226. Changing the spacing in one place means changing it in both.
    int height =
        4 * 36 +
        (rowsOf(shields.size()) + rowsOf(balls.size()) + rowsOf(souls.size())) * (kCell + kLabel) +
        rowsOf(armors.size()) * (kTallCell + kLabel) + 20;
    PixelBuffer sheet(20 + kColumns * kCell, height, Color{38, 44, 62});
    int top = 4;
    // Each call returns the top for the next block, so the blocks follow one another whatever
    // their number of rows.
    top = drawBlock(sheet, "Shields", shields, top);
    top = drawBlock(sheet, "Balls", balls, top);
    top = drawBlock(sheet, "Souls", souls, top);
    drawBlock(sheet, "Armor", armors, top, kTallCell);

    const std::string path = (std::filesystem::current_path() / "item_pictures_sheet.png").string();
    savePng(sheet, path);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::cout << "item picture sheet: " << path << "\n";
}
