#pragma once
#include <string>

#include "engine/render/color.hpp"
#include "engine/render/recipe.hpp"

// The colours of an item grade: "1" green, "2" blue, "3" red, "4" yellow, "5" purple.
struct GradeColors {
    engine::Color base;
    engine::Color light;
    engine::Color dark;
};

// Throws std::invalid_argument for a grade outside "1" to "5".
const GradeColors& gradeColors(const std::string& grade);

// The rounded frame of an icon in its grade colour, filling the whole square picture, with the
// grade's number of stars on a tab across its foot.
void paintGradeFrame(engine::Recipe& recipe, const std::string& grade);
// How far inside the edge of a frame `size` pixels wide its panel, where the item sits, begins.
float gradeFramePanelInset(int size);
// The frame's gloss, laid over the item once it is drawn.
void paintGradeFrameGloss(engine::Recipe& recipe);
