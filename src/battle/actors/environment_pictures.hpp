#pragma once
#include <string>
#include <vector>

// One decoration of a location's environment group: a painted kind ("tree", "cloud", ...) at a
// place of the field (world units), drawn behind the walls or in front of the ground.
struct Decoration {
    const char* kind;
    float x;
    float y;
    float width;
    float height;
    bool flip = false;
    bool front = false;
};

// The decorations of a terrain suffix's environment group ("Grass" ... "Levi").
const std::vector<Decoration>& environmentDecorations(const std::string& suffix);

// The painter key of a location's decoration kind: "env/Grass/tree".
std::string decorationPictureKey(const std::string& suffix, const std::string& kind);

// Defines the picture of every decoration kind each location uses, in its colours, unless they
// are defined already.
void defineEnvironmentPictures();
