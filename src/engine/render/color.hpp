#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// A colour of four 8-bit channels, alpha not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // Channel by channel product, as a tint darkens a picture.
    friend constexpr Color operator*(Color x, Color y) {
        auto mul = [](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>((p * q + 127) / 255);
        };
        return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;

    // The colour a fraction t of the way from x to y, every channel moved by the same t.
    static Color lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(
                static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t + 0.5f);
        };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
};

// Lighter towards white by a positive amount, darker towards black by a negative one (0 to 1);
// the alpha stays.
inline Color shade(Color c, float amount) {
    Color target = amount >= 0 ? Color{255, 255, 255, c.a} : Color{0, 0, 0, c.a};
    return Color::lerp(c, target, amount >= 0 ? amount : -amount);
}

// Every channel times f (above 1 lightens, below 1 darkens), capped at full brightness; the
// alpha stays.
inline Color brightness(Color c, float f) {
    auto scale = [f](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
    };
    return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
