/*
 * Draws the collection screen's pictures as vector recipes and registers each under its name. A
 * recipe paints its shapes in the order they are added, so later ones cover earlier ones. The
 * sliced recipes are small tiles whose corners keep their shape when the picture is stretched.
 * defineInfoPictures also registers the menu pictures and pet portraits, so it must run before
 * these names are shown.
 */
#include "shop/info_pictures.hpp"

#include "engine/render/painter.hpp"
#include "engine/render/recipe.hpp"
#include "menu/menu_art.hpp"
#include "shop/pet_portraits.hpp"

namespace info_pictures {

using engine::Color;
using engine::Paint;
using engine::Recipe;
using menu_art::kShadow;

namespace {

// A quiet reading room at night: a deep blue wall, tall shelves of coloured books on both
// sides, a round window with the moon, and a rug on the floor.
Recipe backdrop() {
    Recipe r(180, 320);
    r.box({0, 0, 180, 320}).fill(Paint::vertical({44, 40, 86}, {22, 18, 44}));
    r.circle({90, 92}, 40).fill(Color{24, 22, 60}).outline(Color{120, 86, 54}, 5);
    r.circle({90, 92}, 36).fill(Paint::vertical({40, 50, 110}, {70, 60, 130}));
    r.circle({102, 80}, 11).fill(Color{250, 240, 200});
    // A disc close to the sky's colour, shifted up and left over the moon, leaves a crescent.
    r.circle({97, 77}, 10).fill(Color{46, 52, 112});
    // Multiplying and wrapping scatters the stars without random numbers, so the picture comes out
    // the same each time: star 3 has 69 % 52 = 17 and 51 % 50 = 1, which puts it at {81, 67}.
    for (int i = 0; i < 9; ++i) {
        float x = 64.0f + static_cast<float>((i * 23) % 52);
        float y = 66.0f + static_cast<float>((i * 17) % 50);
        r.circle({x, y}, 1.2f).fill(Color{255, 255, 230, 200});
    }
    const Color books[] = {{190, 70, 70},  {70, 130, 190}, {230, 190, 80},
                           {90, 170, 110}, {160, 90, 180}, {220, 130, 70}};
    for (float side : {0.0f, 146.0f}) {
        r.box({side, 20, 34, 270}).fill(Color{92, 58, 36}).outline(Color{58, 34, 22}, 2);
        for (int shelf = 0; shelf < 6; ++shelf) {
            float y = 30.0f + static_cast<float>(shelf) * 44.0f;
            r.box({side + 2, y + 36, 30, 4}).fill(Color{128, 84, 50});
            for (int b = 0; b < 5; ++b) {
                // Five neighbouring books take consecutive colours out of six, so none repeats on
                // a shelf. The right side is shifted by 3 so that it does not mirror the left.
                int pick = (shelf * 5 + b + (side > 0 ? 3 : 0)) % 6;
                float h = 24.0f + static_cast<float>((shelf + b * 3) % 4) * 3.0f;
                // Books stand on the board at y + 36 and grow upwards by 24 to 33, which stays
                // below the next board, 44 higher.
                r.box({side + 3 + static_cast<float>(b) * 6, y + 36 - h, 5, h})
                    .fill(books[pick])
                    .outline(Color{40, 24, 20, 160}, 0.8f);
            }
        }
    }
    r.ellipse({90, 300}, {74, 14}).fill(Paint::horizontal({120, 40, 60}, {160, 60, 80}));
    r.ellipse({90, 300}, {60, 9}).hollow(1.5f).fill(Color{240, 200, 110, 160});
    // The faint warm glow is added last so that it tints everything beneath it.
    r.ellipse({90, 150}, {70, 110}).fill(Color{255, 220, 150, 26}).soft(40);
    return r;
}

// A round golden button with a chevron pointing right; the left arrow shows it mirrored.
Recipe arrow(bool enabled) {
    Recipe r(96, 128);
    const Color body = enabled ? Color{250, 196, 70} : Color{150, 146, 156};
    // The rim is derived from the body colour, so both states keep the same contrast.
    const Color dark = brightness(body, 0.55f);
    r.ellipse({48, 68}, {40, 52}).fill(kShadow).soft(5);
    r.ellipse({46, 62}, {40, 52})
        .fill(Paint::vertical(brightness(body, 1.15f), brightness(body, 0.85f)))
        .outline(dark, 4);
    r.highlight({18, 18, 56, 30}, 14, enabled ? 110 : 50);
    r.polygon({{32, 30}, {70, 62}, {32, 94}, {28, 78}, {48, 62}, {28, 46}})
        .fill(enabled ? engine::kWhite : Color{220, 218, 226})
        .outline(dark, 3);
    return r;
}

Recipe pieceRow() {
    Recipe r(96, 64);
    r.roundedBox({2, 2, 92, 60}, 16)
        .fill(Paint::vertical({255, 252, 240}, {246, 232, 204}))
        .outline(Color{214, 186, 140}, 2);
    // The corner ends at 2 + 16 = 18, inside the border of 24, so stretching leaves the rounding
    // alone. The other sliced tiles follow the same rule.
    return r.slice({24, 24, 24, 24});
}

// A soft spotlight the armor stands in.
Recipe armorStage() {
    Recipe r(128, 128);
    // The light fades to zero opacity at the rim, so no edge shows on any background.
    r.circle({64, 64}, 62).fill(Paint::radial({255, 244, 200, 230}, {250, 214, 140, 0}));
    r.ellipse({64, 112}, {44, 10}).fill(Color{120, 80, 40, 90}).soft(4);
    return r;
}

Recipe bonusBand() {
    Recipe r(96, 64);
    r.roundedBox({2, 2, 92, 60}, 18)
        .fill(Paint::vertical({86, 60, 120}, {58, 38, 90}))
        .outline(menu_art::kGold, 3);
    r.highlight({10, 6, 76, 18}, 10, 60);
    return r.slice({26, 26, 26, 26});
}

Recipe entryCard() {
    Recipe r(128, 128);
    r.roundedBox({4, 8, 120, 116}, 28).fill(kShadow).soft(6);
    r.roundedBox({4, 4, 120, 116}, 26)
        .fill(Paint::vertical({108, 80, 160}, {70, 48, 116}))
        .outline(menu_art::kGold, 4);
    r.roundedBox({12, 12, 104, 100}, 20).hollow(2).fill(Color{255, 230, 160, 90});
    r.highlight({14, 10, 100, 34}, 16, 60);
    // A wider border than in the other tiles, because the corner of radius 26 starts at 4 and
    // reaches to 30.
    return r.slice({40, 40, 40, 40});
}

}  // namespace

void defineInfoPictures() {
    using engine::Painter;
    menu_art::defineMenuPictures();
    pet_portraits::definePetPortraits();
    Painter::define(kBackdrop, backdrop());
    Painter::define(kArrowEnable, arrow(true));
    Painter::define(kArrowDisable, arrow(false));
    Painter::define(kPieceRow, pieceRow());
    Painter::define(kArmorStage, armorStage());
    Painter::define(kBonusBand, bonusBand());
    Painter::define(kEntryCard, entryCard());
}

}  // namespace info_pictures
