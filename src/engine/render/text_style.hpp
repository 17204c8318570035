#pragma once
#include <vector>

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

// How a block of text is set: size in pixels, weight, line alignment, line spacing, the width to
// wrap at (0: lines break only at line breaks) and the tab stops.
//
// Lines are broken with the font at `layoutSize` (0: at `pixelSize`), and `wrapWidth`, the tab
// stops and the tab width are measured at that size; the lines are then set at `pixelSize`,
// their tab stops scaled alike. A text laid out at its own size thus breaks into the same lines
// at whatever size it is shown.
//
// A "\t" moves on to the first stop past the text before it; past the last of `tabStops` (or
// with none) a stop stands every `tabWidth`.
struct TextStyle {
    static constexpr float kDefaultTabWidth = 64;

    int pixelSize = 24;
    bool bold = false;
    TextAlign align = TextAlign::UpperLeft;
    float lineSpacing = 1.0f;
    int wrapWidth = 0;
    int outline = 0;
    int layoutSize = 0;
    std::vector<float> tabStops;
    float tabWidth = kDefaultTabWidth;

    int layoutPixelSize() const { return layoutSize > 0 ? layoutSize : pixelSize; }

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
