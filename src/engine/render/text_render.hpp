#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/render/pixel_buffer.hpp"
#include "engine/render/text_style.hpp"

namespace engine {

// Splits text into lines at line breaks and, with a wrap width above 0, between words; a word
// too long for a line is split between characters.
std::vector<std::string> layoutLines(const std::string& text, TTF_Font* font, int wrapWidth);

// The text set in white on clear: as wide as its longest line, each line placed by the
// style's column. Empty when the text is empty or the font is missing.
PixelBuffer renderText(const std::string& text, const TextStyle& style);

}  // namespace engine
