/*
 * Paints the recipe of every key the painter knows in one batch and hands the results to the page
 * writer. Keys, recipes and pixels are matched by index, and a baked entry only points at its
 * pixels, which must outlive the write.
 */
#include "engine/render/picture_bake.hpp"

#include <string>
#include <vector>

#include "engine/render/painter.hpp"
#include "engine/render/picture_pages.hpp"

namespace engine {

std::size_t bakeDefinedPictures(const std::filesystem::path& folder) {
    const std::vector<std::string> keys = Painter::keys();
    std::vector<const Recipe*> recipes;
    for (const std::string& key : keys) recipes.push_back(&Painter::recipe(key));
    const std::vector<PixelBuffer> pixels = Painter::paintMany(recipes);
    std::vector<PicturePages::Baked> baked;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        baked.push_back({keys[i], recipes[i]->fingerprint(), &pixels[i]});
    }
    PicturePages::write(folder, baked);
    return baked.size();
}

}  // namespace engine
