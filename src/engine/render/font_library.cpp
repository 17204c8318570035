/*
 * Opens fonts on demand and caches them by size, weight and outline, starting the font engine at
 * the first request. The cache owns the fonts, so a pointer it gave out is good only until the
 * files are changed or the library is destroyed.
 */
#include "engine/render/font_library.hpp"

#include <algorithm>

#include "engine/platform/log.hpp"

namespace engine {

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while the font engine is still up.
    closeAll();
    if (initialised_) TTF_Quit();
}

void FontLibrary::closeAll() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    fonts_.clear();
}

void FontLibrary::setFontFiles(std::string regular, std::string bold) {
    closeAll();
    // Lets a file that failed before be reported again.
    reported_.clear();
    regular_ = std::move(regular);
    bold_ = std::move(bold);
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    auto key = std::make_tuple(pixelSize, bold, outline);
    auto found = fonts_.find(key);
    // May be a stored nullptr: a file that failed to open is not tried again for the same key
    // until setFontFiles empties the cache.
    if (found != fonts_.end()) return found->second;
    if (!initialised_) {
        if (TTF_Init() != 0) {
            logger().error("text cannot be drawn: the font engine did not start: {}",
                           TTF_GetError());
            return nullptr;
        }
        initialised_ = true;
    }
    const std::string& file = bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        if (reported_.insert(file).second) {
            logger().error("font '{}' cannot be opened ({}); its text is left out", file,
                           TTF_GetError());
        }
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    fonts_[key] = font;
    return font;
}

}  // namespace engine
