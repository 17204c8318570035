#include "engine/render/text_render.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/font_library.hpp"

namespace engine {

namespace {

int widthOf(TTF_Font* font, const std::string& s) {
    int w = 0;
    int h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Length in bytes of the UTF-8 character that starts at i.
std::size_t charLength(const std::string& s, std::size_t i) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80           ? 1
                    : (c >> 5) == 0x6  ? 2
                    : (c >> 4) == 0xE  ? 3
                    : (c >> 3) == 0x1E ? 4
                                       : 1;
    return std::min(n, s.size() - i);
}

void wrapParagraph(const std::string& paragraph, TTF_Font* font, int wrapWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    while (i <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', i);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(i, end - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (widthOf(font, candidate) <= wrapWidth || (line.empty() && word.empty())) {
            line = candidate;
        } else {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            // A word wider than a whole line is cut between characters.
            std::string piece;
            for (std::size_t k = 0; k < word.size();) {
                std::size_t n = charLength(word, k);
                std::string next = piece + word.substr(k, n);
                if (!piece.empty() && widthOf(font, next) > wrapWidth) {
                    lines.push_back(piece);
                    piece = word.substr(k, n);
                } else {
                    piece = next;
                }
                k += n;
            }
            line = piece;
        }
        i = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> layoutLines(const std::string& text, TTF_Font* font, int wrapWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (wrapWidth > 0 && font) {
            wrapParagraph(paragraph, font, wrapWidth, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

PixelBuffer renderText(const std::string& text, const TextStyle& style) {
    if (text.empty()) return {};
    TTF_Font* font = FontLibrary::instance().font(style.pixelSize, style.bold, style.outline);
    if (!font) return {};
    std::vector<std::string> lines = layoutLines(text, font, style.wrapWidth);
    int lineHeight = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) *
                                                  std::max(style.lineSpacing, 0.1f)));
    // Each line as rendered: its surface may be larger than the font's metrics say (outlines).
    std::vector<SDL_Surface*> rendered(lines.size(), nullptr);
    int width = 0;
    int lastHeight = TTF_FontHeight(font);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty()) continue;
        SDL_Surface* raw = TTF_RenderUTF8_Blended(font, lines[n].c_str(), {255, 255, 255, 255});
        if (!raw) continue;
        rendered[n] = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!rendered[n]) continue;
        width = std::max(width, rendered[n]->w);
        if (n + 1 == lines.size()) lastHeight = std::max(lastHeight, rendered[n]->h);
    }
    int height = lineHeight * static_cast<int>(lines.size() - 1) + lastHeight;
    PixelBuffer block;
    if (width > 0 && height > 0) {
        // Clear white, so that filtering at the glyph edges blends towards white, not black.
        block = PixelBuffer(width, height, kWhite.withAlpha(0));
    }
    float column = horizontalFraction(style.align);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        SDL_Surface* line = rendered[n];
        if (!line) continue;
        if (!block.empty()) {
            int x0 = static_cast<int>(std::lround(static_cast<float>(width - line->w) * column));
            int y0 = lineHeight * static_cast<int>(n);
            const auto* pixels = static_cast<const std::uint8_t*>(line->pixels);
            for (int y = 0; y < line->h; ++y) {
                for (int x = 0; x < line->w; ++x) {
                    std::uint8_t a = pixels[y * line->pitch + x * 4 + 3];
                    if (a) block.blend(x0 + x, y0 + y, kWhite.withAlpha(a), 1.0f);
                }
            }
        }
        SDL_FreeSurface(line);
    }
    return block;
}

}  // namespace engine
