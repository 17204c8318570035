#pragma once

namespace engine {

// Where text sits in its box: the row (upper, middle, lower) and the column.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
inline float horizontalFraction(TextAlign a) {
    int column = static_cast<int>(a) % 3;
    return static_cast<float>(column) * 0.5f;
}
// 0 for upper, 0.5 for middle, 1 for lower.
inline float verticalFraction(TextAlign a) {
    int row = static_cast<int>(a) / 3;
    return static_cast<float>(row) * 0.5f;
}

// How a block of text is set: size in pixels, weight, line alignment, line spacing, and the
// width to wrap at (0: lines break only at line breaks).
struct TextStyle {
    int pixelSize = 24;
    bool bold = false;
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1.0f;
    int wrapWidth = 0;
    int outline = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
