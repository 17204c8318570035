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

// A piece of a line between tabs and where it starts and ends, in pixels of the font it was
// measured with.
struct Segment {
    std::string text;
    float x = 0;
    float end = 0;
};

// The first tab stop past x; stops are in the style's layout units, `scale` pixels each.
float nextStop(float x, const TextStyle& style, float scale) {
    constexpr float kPast = 0.01f;
    float last = 0;
    for (float stop : style.tabStops) {
        float at = stop * scale;
        if (at > x + kPast) return at;
        last = std::max(last, at);
    }
    float step = std::max(style.tabWidth, 1.0f) * scale;
    return last + (std::floor((x - last + kPast) / step) + 1) * step;
}

// The line cut at its tabs, each piece placed where the tabs move it. Measuring and drawing
// both place text this way, so a measured line is drawn as wide as it was measured.
std::vector<Segment> placeSegments(const std::string& line, TTF_Font* font, const TextStyle& style,
                                   float scale) {
    std::vector<Segment> segments;
    float x = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        std::string piece =
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        float end = x + static_cast<float>(widthOf(font, piece));
        segments.push_back({piece, x, end});
        if (tab == std::string::npos) break;
        x = nextStop(end, style, scale);
        start = tab + 1;
    }
    return segments;
}

int lineWidth(const std::string& line, TTF_Font* font, const TextStyle& style, float scale) {
    if (line.find('\t') == std::string::npos) return widthOf(font, line);
    // A tab at the end still moves the pen: the line reaches its stop.
    return static_cast<int>(std::ceil(placeSegments(line, font, style, scale).back().end));
}

void wrapParagraph(const std::string& paragraph, TTF_Font* font, const TextStyle& style,
                   std::vector<std::string>& lines) {
    auto width = [&](const std::string& s) { return lineWidth(s, font, style, 1); };
    int wrapWidth = style.wrapWidth;
    std::string line;
    std::size_t i = 0;
    while (i <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', i);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(i, end - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (width(candidate) <= wrapWidth || (line.empty() && word.empty())) {
            line = candidate;
        } else {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            // A word wider than a whole line is cut between characters.
            std::string piece;
            for (std::size_t k = 0; k < word.size();) {
                std::size_t n = charLength(word, k);
                std::string next = piece + word.substr(k, n);
                if (!piece.empty() && width(next) > wrapWidth) {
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

std::vector<std::string> layoutLines(const std::string& text, TTF_Font* font,
                                     const TextStyle& style) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (style.wrapWidth > 0 && font) {
            wrapParagraph(paragraph, font, style, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> layoutText(const std::string& text, const TextStyle& style) {
    if (text.empty()) return {};
    TTF_Font* font =
        FontLibrary::instance().font(style.layoutPixelSize(), style.bold, style.outline);
    if (!font) return {};
    return layoutLines(text, font, style);
}

PixelBuffer renderText(const std::string& text, const TextStyle& style) {
    if (text.empty()) return {};
    TTF_Font* font = FontLibrary::instance().font(style.pixelSize, style.bold, style.outline);
    if (!font) return {};
    std::vector<std::string> lines = layoutText(text, style);
    float scale = static_cast<float>(style.pixelSize) / static_cast<float>(style.layoutPixelSize());
    int lineHeight = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) *
                                                  std::max(style.lineSpacing, 0.1f)));
    // Each piece of each line as rendered: its surface may be larger than the font's metrics say
    // (outlines).
    struct Piece {
        SDL_Surface* surface;
        int x;
    };
    std::vector<std::vector<Piece>> rendered(lines.size());
    std::vector<int> widths(lines.size(), 0);
    int width = 0;
    int lastHeight = TTF_FontHeight(font);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        for (const Segment& segment : placeSegments(lines[n], font, style, scale)) {
            if (segment.text.empty()) continue;
            SDL_Surface* raw =
                TTF_RenderUTF8_Blended(font, segment.text.c_str(), {255, 255, 255, 255});
            if (!raw) continue;
            SDL_Surface* piece = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
            if (!piece) continue;
            int x = static_cast<int>(std::lround(segment.x));
            rendered[n].push_back({piece, x});
            widths[n] = std::max(widths[n], x + piece->w);
            if (n + 1 == lines.size()) lastHeight = std::max(lastHeight, piece->h);
        }
        width = std::max(width, widths[n]);
    }
    int height = lineHeight * static_cast<int>(lines.size() - 1) + lastHeight;
    PixelBuffer block;
    if (width > 0 && height > 0) {
        // Clear white, so that filtering at the glyph edges blends towards white, not black.
        block = PixelBuffer(width, height, kWhite.withAlpha(0));
    }
    float column = horizontalFraction(style.align);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        int x0 = static_cast<int>(std::lround(static_cast<float>(width - widths[n]) * column));
        int y0 = lineHeight * static_cast<int>(n);
        for (const Piece& piece : rendered[n]) {
            if (!block.empty()) {
                const auto* pixels = static_cast<const std::uint8_t*>(piece.surface->pixels);
                for (int y = 0; y < piece.surface->h; ++y) {
                    for (int x = 0; x < piece.surface->w; ++x) {
                        std::uint8_t a = pixels[y * piece.surface->pitch + x * 4 + 3];
                        if (a) block.blend(x0 + piece.x + x, y0 + y, kWhite.withAlpha(a), 1.0f);
                    }
                }
            }
            SDL_FreeSurface(piece.surface);
        }
    }
    return block;
}

}  // namespace engine
