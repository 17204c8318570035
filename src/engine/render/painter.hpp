#pragma once
#include <string>
#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/recipe.hpp"

namespace engine {

// Paints the game's pictures from recipes and keeps them by key ("brick/red", "ui/button").
// Game code defines every recipe at start-up; a picture is painted on first use (or all at
// once by paintAll) into memory, so painting needs no window and always gives the same pixels.
class Painter {
  public:
    // Built in: plain white (solid fills) and a soft round dot (particles).
    static constexpr const char* kWhite = "engine/white";
    static constexpr const char* kParticle = "engine/particle";

    // Defines or replaces the recipe of a key; a replaced picture is painted again on next use.
    static void define(const std::string& key, Recipe recipe);
    // Defines the key unless it already has a recipe: picture sets that several screens share
    // are defined by whichever screen comes first.
    static void defineOnce(const std::string& key, Recipe recipe);
    static bool isDefined(const std::string& key);
    static std::vector<std::string> keys();

    // The picture of a key, painted on first use. A key never defined gives a magenta and black
    // checker, so the gap shows on screen, and one warning per key in the log.
    static const Picture& picture(const std::string& key);
    // Paints every defined picture now, so that no frame pays for painting later.
    static void paintAll();

    // Paints a recipe without keeping it.
    static PixelBuffer paint(const Recipe& recipe);
};

}  // namespace engine
