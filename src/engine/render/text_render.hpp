#pragma once
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/render/pixel_buffer.hpp"
#include "engine/render/text_style.hpp"

namespace engine {

// Splits text into lines at line breaks and, with the style's wrap width above 0, between words
// (a tab counts as far as it moves the line); a word too long for a line is split between
// characters. Measured with `font`, whatever its size.
std::vector<std::string> layoutLines(const std::string& text, TTF_Font* font,
                                     const TextStyle& style);
// The lines of the text as the style breaks them, with the font at its layout size; none when
// the font is missing.
std::vector<std::string> layoutText(const std::string& text, const TextStyle& style);

// The text set in white on clear: as wide as its longest line, each line placed by the
// style's column, each tab moving on to its stop. Empty when the text is empty or the font is
// missing.
PixelBuffer renderText(const std::string& text, const TextStyle& style);

}  // namespace engine
