#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/recipe.hpp"

namespace engine {

// Paints the game's pictures from recipes and keeps them by key ("brick/red", "ui/button").
// Game code defines every recipe at start-up. A picture comes from the pages baked at build
// time when they hold it for the same recipe (usePages), else it is painted, into memory, so
// painting needs no window and always gives the same pixels.
class Painter {
  public:
    // Built in: plain white (solid fills) and a soft round dot (particles).
    static constexpr const char* kWhite = "engine/white";
    static constexpr const char* kParticle = "engine/particle";

    // Defines or replaces the recipe of a key; a picture whose recipe changed is painted again
    // on next use, one defined again unchanged is kept.
    static void define(const std::string& key, Recipe recipe);
    // Defines the key unless it already has a recipe: picture sets that several screens share
    // are defined by whichever screen comes first.
    static void defineOnce(const std::string& key, Recipe recipe);
    static bool isDefined(const std::string& key);
    static std::vector<std::string> keys();
    // The recipe of a defined key; throws std::invalid_argument for an undefined one.
    static const Recipe& recipe(const std::string& key);

    // The picture of a key, painted on first use. A key never defined gives a magenta and black
    // checker, so the gap shows on screen, and one warning per key in the log.
    static const Picture& picture(const std::string& key);
    // A picture's size, slicing and version, without its pixels: cheap once it has been shown.
    struct Outline {
        int width = 0;
        int height = 0;
        Insets slice;
        std::uint64_t version = 0;
    };
    static Outline outline(const std::string& key);
    // Lets go of the pixels of a picture the baked pages can give again, once a renderer has
    // its own copy: picture() reads them back, under the same version. A picture painted here
    // is kept, as painting it again costs far more.
    static void letGo(const std::string& key);
    // Paints every defined picture not yet painted now, on every core, so that no frame pays
    // for painting later.
    static void paintAll();

    // What usePages found for the pictures defined and not yet painted.
    struct PageCheck {
        std::size_t baked = 0;     // the pages hold them for the same recipe
        std::size_t notBaked = 0;  // missing from the pages (or no pages at all)
        std::size_t changed = 0;   // baked from another recipe
        std::size_t pageLost = 0;  // their page is missing or cut short
        std::size_t painted = 0;   // painted now: all but the baked
    };
    // Takes later pictures from the pages baked into the folder, each page read when one of its
    // pictures is first asked for. Every defined picture the pages cannot give is painted now,
    // on every core, and one log line says how many and why. A page whose bytes turn out damaged
    // when read is painted then, in the same way.
    static PageCheck usePages(const std::filesystem::path& folder);

    // Paints a recipe without keeping it.
    static PixelBuffer paint(const Recipe& recipe);
    // Paints the recipes on every core; the pictures come back in the recipes' order.
    static std::vector<PixelBuffer> paintMany(const std::vector<const Recipe*>& recipes);
};

}  // namespace engine
