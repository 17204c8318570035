/*
 * Draws the shop's scenery, chests, reveal effects and icons as vector recipes and registers them
 * with the painter. The private functions each return one recipe, some of them varied by grade or
 * by chest state, and the define function at the end stores them under the keys the views ask for.
 * That function also defines the menu art and the goods pictures, so a single call prepares all
 * three groups. Nothing random is used: scattered details come from remainders, so a picture looks
 * the same each time it is defined.
 */
#include "shop/shop_pictures.hpp"

#include "data/grade_frame.hpp"
#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "shop/shop_goods_pictures.hpp"

namespace shop_pictures {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using menu_art::kShadow;

namespace {

// A vaulted treasure room: stone walls, an arch, torches and heaps of coins on the floor.
Recipe backdrop() {
    Recipe r(180, 320);
    r.box({0, 0, 180, 320}).fill(Paint::vertical({70, 48, 40}, {28, 18, 20}));
    // Twelve rows 22 apart reach down to y = 269, just above the coin heaps. Odd rows are shifted
    // by half a stone's step of 30, so the joints do not line up.
    for (int row = 0; row < 12; ++row) {
        float y = 8.0f + static_cast<float>(row) * 22.0f;
        float shift = (row % 2) ? 15.0f : 0.0f;
        for (int col = 0; col < 7; ++col) {
            // Starting at -10 lets even rows run off both sides: seven stones reach from -10 to
            // 197 on a canvas 180 wide.
            float x = shift + static_cast<float>(col) * 30.0f - 10.0f;
            r.roundedBox({x, y, 27, 19}, 3).fill(Color{98, 72, 60, 70});
        }
    }
    r.ellipse({90, 110}, {70, 90}).fill(Color{20, 12, 14, 150}).soft(10);
    // Each torch is a stick, a flame and a wide faint halo, placed 68 to either side of the
    // middle.
    for (float x : {22.0f, 158.0f}) {
        r.box({x - 3, 120, 6, 26}).fill(Color{90, 60, 34});
        r.ellipse({x, 114}, {8, 12}).fill(Color{255, 170, 60, 220}).soft(3);
        r.ellipse({x, 112}, {30, 30}).fill(Color{255, 170, 60, 40}).soft(24);
    }
    r.ellipse({40, 300}, {50, 20}).fill(Paint::vertical({250, 210, 90}, {170, 110, 30}));
    r.ellipse({150, 306}, {44, 16}).fill(Paint::vertical({250, 210, 90}, {170, 110, 30}));
    for (int i = 0; i < 14; ++i) {
        // The remainders scatter the coins over the floor in a fixed pattern. For i = 5, 185 % 160
        // = 25 gives x = 35 and 65 % 22 = 21 gives y = 313.
        float x = 10.0f + static_cast<float>((i * 37) % 160);
        float y = 292.0f + static_cast<float>((i * 13) % 22);
        r.circle({x, y}, 3).fill(Color{255, 236, 150, 200});
    }
    return r;
}

Recipe shelf() {
    Recipe r(96, 96);
    r.roundedBox({2, 4, 92, 90}, 20).fill(kShadow).soft(4);
    r.roundedBox({2, 2, 92, 88}, 20)
        .fill(Paint::vertical({122, 84, 52}, {84, 54, 34}))
        .outline(Color{52, 32, 20}, 3);
    r.highlight({6, 6, 84, 26}, 16, 50);
    // The margin of 30 encloses the rounded corner, which ends at 22, so a wide card stretches
    // only the plain middle.
    return r.slice({30, 30, 30, 30});
}

// A chest 160 wide: the body, the lid (raised when open) and the bands in the trim colour.
Recipe chest(Color wood, Color woodDark, Color trim, bool gems, bool open) {
    Recipe r(160, 140);
    r.ellipse({80, 128}, {70, 10}).fill(kShadow).soft(6);
    r.roundedBox({14, 62, 132, 66}, 8)
        .fill(Paint::vertical(wood, woodDark))
        .outline(Color{40, 24, 14}, 3);
    // The open lid covers y 8 to 44 and the body starts at 62, so the glow shows in the gap. The
    // lid's gradient is reversed to set its inside apart from the front. The wide halo comes after
    // the lid so that it also lights it.
    if (open) {
        r.ellipse({80, 64}, {60, 14}).fill(Color{255, 236, 160, 230}).soft(6);
        r.roundedBox({18, 8, 124, 36}, 14)
            .fill(Paint::vertical(woodDark, wood))
            .outline(Color{40, 24, 14}, 3);
        r.ellipse({80, 40}, {70, 50}).fill(Color{255, 240, 180, 70}).soft(30);
    } else {
        r.roundedBox({14, 28, 132, 40}, 18)
            .fill(Paint::vertical(wood, woodDark))
            .outline(Color{40, 24, 14}, 3);
    }
    for (float x : {34.0f, 118.0f}) {
        // Both forms end at y = 128, the foot of the body. A shut chest has bands running from the
        // lid at 28, an open one only from the body's edge at 62.
        r.box({x, open ? 62.0f : 28.0f, 10, open ? 66.0f : 100.0f}).fill(trim);
    }
    // Covers y 62 to 70 and so hides the seam of the shut lid, which ends at 68.
    r.box({14, 62, 132, 8}).fill(trim);
    r.roundedBox({68, 70, 24, 26}, 5).fill(trim).outline(Color{90, 60, 20}, 2);
    r.circle({80, 82}, 4).fill(Color{40, 24, 14});
    if (gems) {
        const Color jewels[] = {{230, 60, 90}, {80, 200, 240}, {120, 230, 120}, {200, 120, 240}};
        for (int i = 0; i < 4; ++i) {
            float x = 26.0f + static_cast<float>(i) * 36.0f;
            // The jewels sit on the lid while the chest is shut and move to the body when it
            // opens, because the lid is no longer at that height.
            float y = open ? 110.0f : 48.0f;
            r.polygon({{x, y - 7}, {x + 6, y}, {x, y + 7}, {x - 6, y}})
                .fill(jewels[i])
                .outline(Color{255, 255, 255, 160}, 1);
        }
    }
    return r;
}

// The look of the frame is left to paintGradeFrame; only the canvas size is chosen here.
Recipe frame(const std::string& grade) {
    Recipe r(128, 128);
    paintGradeFrame(r, grade);
    return r;
}

Recipe light(const std::string& grade) {
    const GradeColors& colors = gradeColors(grade);
    Recipe r(128, 128);
    // Copied before the alpha is changed, since the grade's colours are shared and constant. The
    // edge keeps the base colour at alpha 0, so the glow fades out without a visible rim.
    Color glow = colors.light;
    glow.a = 200;
    Color edge = colors.base;
    edge.a = 0;
    r.circle({64, 64}, 62).fill(Paint::radial(glow, edge));
    // Eight thin rays from the centre, four to the right and then four to the left, alternately 40
    // and 60 long. For i = 5 the ray goes left to x = 4 and ends between y = 56 and 64.
    for (int i = 0; i < 8; ++i) {
        float dx = (i % 2) ? 60.0f : 40.0f;
        float sign = (i < 4) ? 1.0f : -1.0f;
        r.polygon({{64, 64},
                   {64 + sign * dx, 64 + static_cast<float>(i % 4) * 16.0f - 24.0f},
                   {64 + sign * dx, 64 + static_cast<float>(i % 4) * 16.0f - 16.0f}})
            .fill(Color{255, 255, 255, 60});
    }
    return r;
}

Recipe blink() {
    Recipe r(64, 64);
    // A four-pointed star: the tips touch the canvas edges and the inner corners lie 6 from the
    // centre on both axes.
    r.polygon({{32, 0}, {38, 26}, {64, 32}, {38, 38}, {32, 64}, {26, 38}, {0, 32}, {26, 26}})
        .fill(Color{255, 255, 230, 230});
    r.circle({32, 32}, 14).fill(Color{255, 255, 255, 160}).soft(8);
    return r;
}

Recipe spread() {
    Recipe r(128, 128);
    r.circle({64, 64}, 60).fill(Paint::radial({255, 250, 210, 170}, {255, 220, 120, 0}));
    for (int i = 0; i < 10; ++i) {
        // Keeps the sparks between 10 and 117, so their tips stay on the canvas. For i = 3 the
        // spark is at (25, 103).
        float x = 10.0f + static_cast<float>((i * 41) % 108);
        float y = 10.0f + static_cast<float>((i * 67) % 108);
        r.polygon({{x, y - 6}, {x + 2, y}, {x, y + 6}, {x - 2, y}}).fill(Color{255, 255, 255, 210});
    }
    return r;
}

Recipe videoIcon() {
    Recipe r(48, 48);
    r.roundedBox({2, 6, 44, 36}, 8).fill(Color{220, 50, 60}).outline(Color{255, 255, 255}, 3);
    r.polygon({{18, 15}, {34, 24}, {18, 33}}).fill(Color{255, 255, 255});
    return r;
}

Recipe nameBand() {
    Recipe r(96, 48);
    r.roundedBox({0, 0, 96, 48}, 20).fill(Color{20, 12, 30, 190}).outline(Color{240, 200, 90}, 2);
    return r.slice({24, 20, 24, 20});
}

Recipe iconGold() {
    Recipe r(48, 48);
    r.circle({24, 24}, 20)
        .fill(Paint::vertical({255, 226, 110}, {200, 140, 30}))
        .outline(Color{120, 80, 10}, 2);
    r.text("G", {24, 24}, 22, true).fill(Color{120, 80, 10});
    return r;
}

Recipe iconGem() {
    Recipe r(48, 48);
    r.polygon({{24, 4}, {42, 18}, {24, 44}, {6, 18}})
        .fill(Paint::vertical({140, 230, 255}, {40, 120, 220}))
        .outline(Color{20, 60, 130}, 2);
    r.polygon({{24, 8}, {34, 18}, {24, 22}, {14, 18}}).fill(Color{255, 255, 255, 90});
    return r;
}

}  // namespace

// The key must be built the same way for defining and for showing, so both go through this
// function.
std::string framePicture(const std::string& grade) {
    return "shop/frame/" + grade;
}

std::string lightPicture(const std::string& grade) {
    return "shop/light/" + grade;
}

void defineShopPictures() {
    using engine::Painter;
    menu_art::defineMenuPictures();
    defineShopGoodsPictures();
    Painter::define(kBackdrop, backdrop());
    Painter::define(kShelf, shelf());
    // Each chest's shut and open pictures share one set of colours, so the chest does not change
    // its look on opening. The last two arguments are the jewels and the open state.
    const Color wood{150, 96, 50}, woodDark{96, 58, 30}, brass{236, 186, 70};
    const Color gemWood{96, 60, 150}, gemWoodDark{58, 34, 100}, silver{220, 226, 240};
    Painter::define(kGoldChest, chest(wood, woodDark, brass, false, false));
    Painter::define(kGoldChestOpen, chest(wood, woodDark, brass, false, true));
    Painter::define(kGemChest, chest(gemWood, gemWoodDark, silver, true, false));
    Painter::define(kGemChestOpen, chest(gemWood, gemWoodDark, silver, true, true));
    Painter::define(kVideoIcon, videoIcon());
    Painter::define(kBlink, blink());
    Painter::define(kSpread, spread());
    Painter::define(kNameBand, nameBand());
    Painter::define(kIconGold, iconGold());
    Painter::define(kIconGem, iconGem());
    // Only these five grades get a frame and a light; another grade would give a key without a
    // picture from here.
    for (const char* grade : {"1", "2", "3", "4", "5"}) {
        Painter::define(framePicture(grade), frame(grade));
        Painter::define(lightPicture(grade), light(grade));
    }
}

}  // namespace shop_pictures
