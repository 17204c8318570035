/*
 * Builds the painting recipes for the world map's background, a band per location and a cap above
 * the last one, and registers them with the painter by name. defineBandPictures calls bandRecipe,
 * which takes a palette from paletteFor and layers ground, landmarks, road and decorations in that
 * order, since later shapes cover earlier ones. Placement is worked out in band units with y
 * upwards, the drawing functions take picture pixels with y downwards, and px converts between
 * them. Randomness is seeded by the location number, so a location keeps its layout from run to
 * run.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "world/world_locations.hpp"
#include "world/world_map_layout.hpp"
#include "world/world_pictures.hpp"

namespace world_pictures {

using engine::brightness;
using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;
using world_map_layout::kBandHeight;

namespace {

// The two rivers of the river band, between rows of stages.
constexpr float kRiverLow = 522;
// Both heights feed the river landmarks in paletteFor and the planks from bridgeMarks, so a river
// and its bridge move together.
constexpr float kRiverHigh = 1482;

// Bands are painted at half size and drawn at full size.
constexpr float kScale = 0.5f;
constexpr int kPictureWidth = static_cast<int>(world_map_layout::kWidth * kScale);
constexpr int kPictureHeight = static_cast<int>(kBandHeight * kScale);

// A band-space point (x from the middle, y up from the band's bottom) in picture pixels.
Vec2 px(Vec2 band) {
    // Adding half the width moves x = 0 to the picture's middle, and y is subtracted because
    // picture rows count downwards. A point 100 units higher in the band lands 50 pixels nearer
    // the top.
    return {(band.x + world_map_layout::kWidth / 2) * kScale, (kBandHeight - band.y) * kScale};
}

using Decoration = std::function<void(Recipe&, Vec2 at, float size)>;

// A large feature of a location, painted before the road and the small decorations, which keep
// out of the box around it (half extents in band units).
struct Landmark {
    Vec2 at;
    // {110, 80} around {20, 1162} covers x from -90 to 130 and y from 1082 to 1242.
    Vec2 clear;
    std::function<void(Recipe&, Vec2 at)> draw;
};

// How a location looks: its ground, its road, its landmarks and what grows or stands beside the
// road.
struct Palette {
    // paletteFor fills the members by position, so their order here must match the braces there.
    Color groundTop;
    Color groundBottom;
    Color road;
    Color roadEdge;
    // Must not be empty, as scatterDecorations indexes it without a check. An entry listed twice
    // is picked about twice as often.
    std::vector<Decoration> decorations;
    std::vector<Landmark> landmarks;
};

// A small deterministic random source, so every run paints the same landscape.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float next() {
        // A linear congruential step, with the wrap of unsigned arithmetic as its modulus. The low
        // bits of such a generator repeat quickly, so the next line drops eight and divides the
        // other 24 by 2^24, which a float holds exactly and which keeps the result below 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float between(float a, float b) { return a + (b - a) * next(); }

  private:
    std::uint32_t state_;
};

// Projects p onto the line through a and b and clamps the position t, so a point beyond an end is
// measured to that end. With a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3, becomes 1, and the
// distance is 5.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float lengthSq = ab.x * ab.x + ab.y * ab.y;
    // Equal ends would divide by zero; t = 0 measures to a instead.
    float t = lengthSq > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSq : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return (p - (a + ab * t)).length();
}

// The road through a band in band space: from the previous band's last stage, through the twenty
// stages, to the next band's first stage.
std::vector<Vec2> roadPoints(int location) {
    std::vector<Vec2> points;
    float base = world_map_layout::bandBottom(location);
    auto local = [base](Vec2 p) { return Vec2{p.x, p.y - base}; };
    // The first location has no neighbour below. Elsewhere the segment from this stage to stage 1
    // is also the last segment of the lower band's road, so the two paintings meet at the seam.
    // The last location likewise has no point above it.
    if (location > 1) points.push_back(local(world_map_layout::stagePoint(location - 1, 20)));
    for (int s = 1; s <= kStagesPerLocation; ++s) {
        points.push_back(local(world_map_layout::stagePoint(location, s)));
    }
    if (location < kWorldLocationCount) {
        points.push_back(local(world_map_layout::stagePoint(location + 1, 1)));
    }
    return points;
}

float distanceToRoad(Vec2 p, const std::vector<Vec2>& road) {
    // A road with fewer than two points has no segment and leaves this huge value, so nothing
    // counts as near.
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        best = std::min(best, distanceToSegment(p, road[i], road[i + 1]));
    }
    return best;
}

void paintRoad(Recipe& r, const std::vector<Vec2>& road, const Palette& p) {
    // Each width is stroked along the whole road before the next, narrower one. Finishing one
    // segment at a time would let its wide edge cover the surface of the previous segment at their
    // joint. In pixels the widths are 37, 31 and 23, which leaves a 4-pixel edge on both sides of
    // the surface.
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        menu_art::stroke(r, px(road[i]), px(road[i + 1]), 74 * kScale,
                         brightness(p.roadEdge, 0.8f).withAlpha(120));
    }
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        menu_art::stroke(r, px(road[i]), px(road[i + 1]), 62 * kScale, p.roadEdge);
    }
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        menu_art::stroke(r, px(road[i]), px(road[i + 1]), 46 * kScale, p.road);
    }
    // Pebbles along the road's middle.
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        // The pebbles sit at a quarter, half and three quarters of a segment, which leaves the
        // stage points bare.
        for (int k = 1; k < 4; ++k) {
            float t = static_cast<float>(k) / 4;
            Vec2 at = px(road[i] + (road[i + 1] - road[i]) * t);
            r.circle(at, 2.5f).fill(brightness(p.road, 0.85f));
        }
    }
}

bool nearLandmark(Vec2 p, const Palette& palette) {
    for (const Landmark& l : palette.landmarks) {
        // This tests a decoration's centre, not its outline, so the clear box has to include room
        // for its size.
        if (std::fabs(p.x - l.at.x) < l.clear.x && std::fabs(p.y - l.at.y) < l.clear.y) return true;
    }
    return false;
}

// Draws random points, keeps those clear of the road, the landmarks and one another, and paints
// them from back to front. Rejected points use up random numbers too, so changing a limit, a
// landmark or a stage position rearranges the location's other decorations.
void scatterDecorations(Recipe& r, const std::vector<Vec2>& road, const Palette& p, int location) {
    Scatter random(static_cast<std::uint32_t>(location) * 7919u);
    std::vector<Vec2> placed;
    // The cap on attempts ends the search when 44 decorations do not fit; the band then gets
    // fewer.
    for (int attempt = 0; attempt < 500 && placed.size() < 44; ++attempt) {
        // Braces guarantee that x is drawn before y. In ordinary call arguments the order would be
        // unspecified, and the layout could differ between builds.
        Vec2 at{random.between(-340, 340), random.between(40, kBandHeight - 40)};
        // The distance is taken from the road's centre line. The widest stroke reaches 37 units to
        // the side, so at least 63 remain up to the decoration's centre.
        if (distanceToRoad(at, road) < 100 || nearLandmark(at, p)) continue;
        bool crowded = false;
        for (Vec2 other : placed) crowded = crowded || (at - other).length() < 84;
        if (crowded) continue;
        placed.push_back(at);
    }
    // Farther (higher) first, so nearer things overlap them.
    std::sort(placed.begin(), placed.end(), [](Vec2 a, Vec2 b) { return a.y > b.y; });
    for (Vec2 at : placed) {
        // The factor 0.999 holds the index below the list's size: with five entries the product
        // stays under 4.995 and the cast gives 0 to 4.
        const Decoration& d = p.decorations[static_cast<std::size_t>(
            random.next() * 0.999f * static_cast<float>(p.decorations.size()))];
        d(r, px(at), random.between(60, 96) * kScale);
    }
}

// Decorations, drawn centred on `at` (picture pixels) at about `s` pixels across.
void bush(Recipe& r, Vec2 at, float s, Color c) {
    // The shadow goes in first so that the leaves cover its upper part, and many of the drawings
    // below start the same way. As y grows downwards here, adding to at.y puts it at the foot.
    r.ellipse({at.x, at.y + s * 0.35f}, {s * 0.55f, s * 0.14f})
        .fill(engine::kBlack.withAlpha(50))
        .soft(3);
    r.circle({at.x - s * 0.22f, at.y + s * 0.05f}, s * 0.3f)
        .fill(brightness(c, 0.9f))
        .outline(brightness(c, 0.6f), 1.5f);
    r.circle({at.x + s * 0.22f, at.y + s * 0.08f}, s * 0.28f)
        .fill(brightness(c, 0.95f))
        .outline(brightness(c, 0.6f), 1.5f);
    r.circle({at.x, at.y - s * 0.12f}, s * 0.32f).fill(c).outline(brightness(c, 0.6f), 1.5f);
    r.circle({at.x - s * 0.08f, at.y - s * 0.22f}, s * 0.1f).fill(engine::kWhite.withAlpha(70));
}

void flowers(Recipe& r, Vec2 at, float s) {
    Color colours[] = {{255, 120, 150}, {255, 230, 90}, {255, 255, 255}, {180, 150, 255}};
    for (int i = 0; i < 5; ++i) {
        // Steps of 1.3 radians put the five flowers at 0 to 5.2, most of a full turn of 6.28, so
        // they ring the centre without meeting.
        float a = static_cast<float>(i) * 1.3f;
        Vec2 p{at.x + std::cos(a) * s * 0.35f, at.y + std::sin(a) * s * 0.25f};
        Color c = colours[i % 4];
        r.circle(p, s * 0.07f).fill(c).outline(brightness(c, 0.6f), 1);
        r.circle(p, s * 0.025f).fill(Color{255, 200, 60});
    }
}

void roundTree(Recipe& r, Vec2 at, float s, Color leaves) {
    r.ellipse({at.x, at.y + s * 0.5f}, {s * 0.4f, s * 0.1f})
        .fill(engine::kBlack.withAlpha(60))
        .soft(3);
    // The trunk starts 0.05 s below the centre and the crown, painted after it, reaches down to
    // 0.23 s, which hides the trunk's upper end.
    r.roundedBox({at.x - s * 0.07f, at.y + s * 0.05f, s * 0.14f, s * 0.45f}, s * 0.05f)
        .fill(Color{130, 90, 60})
        .outline(Color{80, 50, 30}, 1.5f);
    r.circle({at.x, at.y - s * 0.15f}, s * 0.38f)
        .fill(Paint::radial(brightness(leaves, 1.2f), brightness(leaves, 0.85f), {0.4f, 0.3f}))
        .outline(brightness(leaves, 0.55f), 2);
    r.circle({at.x - s * 0.12f, at.y - s * 0.3f}, s * 0.1f).fill(engine::kWhite.withAlpha(60));
}

void pine(Recipe& r, Vec2 at, float s, Color leaves, bool snowy) {
    r.ellipse({at.x, at.y + s * 0.55f}, {s * 0.35f, s * 0.09f})
        .fill(engine::kBlack.withAlpha(60))
        .soft(3);
    r.box({at.x - s * 0.06f, at.y + s * 0.3f, s * 0.12f, s * 0.25f}).fill(Color{110, 76, 50});
    // The tiers go from the top down with half widths of 0.22 s, 0.32 s and 0.42 s. A tier is 0.38
    // s tall and the next starts 0.25 s lower, so they overlap by 0.13 s and leave no gap.
    for (int i = 0; i < 3; ++i) {
        float y = at.y - s * 0.45f + static_cast<float>(i) * s * 0.25f;
        float w = s * (0.22f + static_cast<float>(i) * 0.1f);
        r.polygon({{at.x, y - s * 0.12f}, {at.x + w, y + s * 0.26f}, {at.x - w, y + s * 0.26f}})
            .fill(Paint::vertical(brightness(leaves, 1.15f), brightness(leaves, 0.85f)))
            .outline(brightness(leaves, 0.55f), 1.5f);
        if (snowy) {
            // The snow covers the top 0.16 s of the tier's 0.38 s. The tier reaches about 0.42 w
            // to either side there, so 0.45 lets the snow hang slightly over the edge.
            r.polygon({{at.x, y - s * 0.12f},
                       {at.x + w * 0.45f, y + s * 0.04f},
                       {at.x - w * 0.45f, y + s * 0.04f}})
                .fill(Color{250, 252, 255});
        }
    }
}

void mushroom(Recipe& r, Vec2 at, float s) {
    r.ellipse({at.x, at.y + s * 0.3f}, {s * 0.3f, s * 0.07f})
        .fill(engine::kBlack.withAlpha(60))
        .soft(2);
    r.roundedBox({at.x - s * 0.1f, at.y - s * 0.05f, s * 0.2f, s * 0.34f}, s * 0.06f)
        .fill(Color{250, 240, 220})
        .outline(Color{150, 120, 100}, 1.5f);
    // The cap follows the stem to hide its top, and the spots follow the cap.
    r.ellipse({at.x, at.y - s * 0.08f}, {s * 0.32f, s * 0.2f})
        .fill(Paint::vertical({240, 80, 70}, {190, 40, 50}))
        .outline(Color{120, 30, 40}, 1.5f);
    r.circle({at.x - s * 0.13f, at.y - s * 0.12f}, s * 0.05f).fill(engine::kWhite);
    r.circle({at.x + s * 0.1f, at.y - s * 0.16f}, s * 0.06f).fill(engine::kWhite);
    r.circle({at.x + s * 0.02f, at.y - s * 0.02f}, s * 0.04f).fill(engine::kWhite);
}

void rock(Recipe& r, Vec2 at, float s, Color c) {
    r.ellipse({at.x, at.y + s * 0.18f}, {s * 0.34f, s * 0.08f})
        .fill(engine::kBlack.withAlpha(60))
        .soft(2);
    r.polygon({{at.x - s * 0.3f, at.y + s * 0.16f},
               {at.x - s * 0.22f, at.y - s * 0.1f},
               {at.x, at.y - s * 0.2f},
               {at.x + s * 0.24f, at.y - s * 0.06f},
               {at.x + s * 0.32f, at.y + s * 0.16f}})
        .fill(Paint::vertical(brightness(c, 1.2f), brightness(c, 0.8f)))
        .outline(brightness(c, 0.55f), 1.5f);
}

void lily(Recipe& r, Vec2 at, float s) {
    // The leaf brings its own patch of water, painted first, so it suits a spot on water; the
    // calls place it on the two rivers of location 3.
    r.ellipse(at, {s * 0.45f, s * 0.22f})
        .fill(Color{60, 150, 220})
        .outline(Color{40, 110, 180}, 1.5f);
    r.ellipse({at.x - s * 0.1f, at.y}, {s * 0.16f, s * 0.08f})
        .fill(Color{90, 180, 90})
        .outline(Color{50, 120, 60}, 1);
    r.circle({at.x + s * 0.14f, at.y - s * 0.02f}, s * 0.05f).fill(Color{255, 170, 200});
    r.ellipse({at.x + s * 0.2f, at.y + s * 0.06f}, {s * 0.08f, s * 0.03f})
        .fill(engine::kWhite.withAlpha(120));
}

void reeds(Recipe& r, Vec2 at, float s) {
    for (int i = -2; i <= 2; ++i) {
        // The feet are 0.08 s apart and the tips 0.12 s, so the stalks fan out: for i = 2 the foot
        // is at 0.16 s and the tip at 0.24 s.
        float x = at.x + static_cast<float>(i) * s * 0.08f;
        menu_art::stroke(r, {x, at.y + s * 0.25f},
                         {x + static_cast<float>(i) * s * 0.04f, at.y - s * 0.25f}, 1.5f,
                         Color{70, 130, 60});
        r.ellipse({x + static_cast<float>(i) * s * 0.04f, at.y - s * 0.22f}, {s * 0.03f, s * 0.08f})
            .fill(Color{130, 90, 60});
    }
}

void cactus(Recipe& r, Vec2 at, float s) {
    Color green{90, 170, 90};
    r.ellipse({at.x, at.y + s * 0.45f}, {s * 0.3f, s * 0.07f})
        .fill(engine::kBlack.withAlpha(60))
        .soft(2);
    r.roundedBox({at.x - s * 0.09f, at.y - s * 0.35f, s * 0.18f, s * 0.8f}, s * 0.09f)
        .fill(green)
        .outline(brightness(green, 0.55f), 1.5f);
    r.roundedBox({at.x - s * 0.3f, at.y - s * 0.12f, s * 0.12f, s * 0.3f}, s * 0.06f)
        .fill(green)
        .outline(brightness(green, 0.55f), 1.5f);
    r.roundedBox({at.x + s * 0.18f, at.y - s * 0.22f, s * 0.12f, s * 0.32f}, s * 0.06f)
        .fill(green)
        .outline(brightness(green, 0.55f), 1.5f);
    // These two boxes join the arms to the trunk. They have no outline and come after the arms, so
    // they paint over the outlines that would cut across the joints.
    r.box({at.x - s * 0.24f, at.y + s * 0.08f, s * 0.2f, s * 0.08f}).fill(green);
    r.box({at.x + s * 0.05f, at.y - s * 0.0f, s * 0.2f, s * 0.08f}).fill(green);
    r.circle({at.x, at.y - s * 0.36f}, s * 0.05f).fill(Color{255, 120, 160});
}

void dune(Recipe& r, Vec2 at, float s) {
    // Neither ellipse has an outline and both are blurred and partly transparent, so the dune
    // blends into the ground.
    r.ellipse(at, {s * 0.6f, s * 0.16f}).fill(Color{250, 226, 160, 170}).soft(4);
    r.ellipse({at.x + s * 0.1f, at.y + s * 0.05f}, {s * 0.45f, s * 0.08f})
        .fill(Color{214, 170, 100, 110})
        .soft(3);
}

void bones(Recipe& r, Vec2 at, float s) {
    Color bone{250, 244, 226};
    r.ellipse({at.x, at.y + s * 0.1f}, {s * 0.28f, s * 0.06f})
        .fill(engine::kBlack.withAlpha(50))
        .soft(2);
    r.circle({at.x, at.y - s * 0.06f}, s * 0.16f).fill(bone).outline(Color{150, 130, 110}, 1.5f);
    r.circle({at.x - s * 0.06f, at.y - s * 0.08f}, s * 0.04f).fill(Color{80, 60, 50});
    r.circle({at.x + s * 0.06f, at.y - s * 0.08f}, s * 0.04f).fill(Color{80, 60, 50});
}

void snowman(Recipe& r, Vec2 at, float s) {
    Color snow{250, 252, 255};
    Color edge{170, 190, 220};
    r.ellipse({at.x, at.y + s * 0.35f}, {s * 0.3f, s * 0.07f})
        .fill(Color{120, 140, 180, 90})
        .soft(2);
    r.circle({at.x, at.y + s * 0.14f}, s * 0.22f).fill(snow).outline(edge, 1.5f);
    r.circle({at.x, at.y - s * 0.16f}, s * 0.15f).fill(snow).outline(edge, 1.5f);
    r.circle({at.x - s * 0.05f, at.y - s * 0.19f}, s * 0.025f).fill(Color{40, 40, 60});
    r.circle({at.x + s * 0.05f, at.y - s * 0.19f}, s * 0.025f).fill(Color{40, 40, 60});
    r.polygon(
         {{at.x, at.y - s * 0.15f}, {at.x + s * 0.14f, at.y - s * 0.12f}, {at.x, at.y - s * 0.11f}})
        .fill(Color{250, 140, 50});
    // The scarf is painted last because it covers the place where the head's outline meets the
    // body's.
    r.box({at.x - s * 0.16f, at.y - s * 0.06f, s * 0.32f, s * 0.06f}).fill(Color{220, 60, 70});
}

// The same shape serves as ice in location 5 and, in other colours, as cave crystals in the last
// location, so a change shows in both.
void crystalIce(Recipe& r, Vec2 at, float s, Color c) {
    r.ellipse({at.x, at.y + s * 0.3f}, {s * 0.3f, s * 0.07f})
        .fill(engine::kBlack.withAlpha(50))
        .soft(2);
    r.polygon({{at.x - s * 0.12f, at.y + s * 0.3f},
               {at.x - s * 0.18f, at.y - s * 0.05f},
               {at.x - s * 0.05f, at.y - s * 0.4f},
               {at.x + s * 0.08f, at.y - s * 0.05f},
               {at.x + s * 0.03f, at.y + s * 0.3f}})
        .fill(Paint::vertical(brightness(c, 1.3f), brightness(c, 0.85f)))
        .outline(brightness(c, 0.6f), 1.5f);
    r.polygon({{at.x + s * 0.03f, at.y + s * 0.3f},
               {at.x + s * 0.1f, at.y - s * 0.1f},
               {at.x + s * 0.2f, at.y - s * 0.22f},
               {at.x + s * 0.24f, at.y + s * 0.3f}})
        .fill(Paint::vertical(brightness(c, 1.2f), brightness(c, 0.8f)))
        .outline(brightness(c, 0.6f), 1.5f);
    r.polygon({{at.x - s * 0.05f, at.y - s * 0.34f},
               {at.x, at.y - s * 0.05f},
               {at.x - s * 0.1f, at.y - s * 0.05f}})
        .fill(engine::kWhite.withAlpha(120));
}

void tomb(Recipe& r, Vec2 at, float s) {
    Color stone{150, 146, 170};
    r.ellipse({at.x, at.y + s * 0.3f}, {s * 0.3f, s * 0.07f})
        .fill(engine::kBlack.withAlpha(80))
        .soft(2);
    r.roundedBox({at.x - s * 0.18f, at.y - s * 0.3f, s * 0.36f, s * 0.6f}, s * 0.16f)
        .fill(Paint::vertical(brightness(stone, 1.15f), brightness(stone, 0.8f)))
        .outline(brightness(stone, 0.5f), 1.5f);
    r.box({at.x - s * 0.02f, at.y - s * 0.18f, s * 0.04f, s * 0.22f})
        .fill(brightness(stone, 0.55f));
    r.box({at.x - s * 0.09f, at.y - s * 0.12f, s * 0.18f, s * 0.04f})
        .fill(brightness(stone, 0.55f));
    // The grass comes last to cover the lower edge of the slab, 0.3 s below the centre.
    r.ellipse({at.x, at.y + s * 0.28f}, {s * 0.28f, s * 0.05f}).fill(Color{70, 110, 70});
}

void deadTree(Recipe& r, Vec2 at, float s) {
    Color wood{80, 64, 70};
    r.ellipse({at.x, at.y + s * 0.45f}, {s * 0.3f, s * 0.06f})
        .fill(engine::kBlack.withAlpha(70))
        .soft(2);
    menu_art::stroke(r, {at.x, at.y + s * 0.45f}, {at.x, at.y - s * 0.2f}, s * 0.1f, wood);
    menu_art::stroke(r, {at.x, at.y - s * 0.05f}, {at.x - s * 0.25f, at.y - s * 0.3f}, s * 0.06f,
                     wood);
    menu_art::stroke(r, {at.x, at.y - s * 0.15f}, {at.x + s * 0.22f, at.y - s * 0.4f}, s * 0.06f,
                     wood);
    // This twig starts on the left branch, not on the trunk: the branch passes through (-0.15 s,
    // -0.2 s) at 60% of its length. If the branch moves, the twig has to follow.
    menu_art::stroke(r, {at.x - s * 0.15f, at.y - s * 0.2f}, {at.x - s * 0.2f, at.y - s * 0.45f},
                     s * 0.04f, wood);
}

void pumpkin(Recipe& r, Vec2 at, float s) {
    Color orange{246, 140, 40};
    r.ellipse({at.x, at.y + s * 0.2f}, {s * 0.3f, s * 0.06f})
        .fill(engine::kBlack.withAlpha(70))
        .soft(2);
    r.ellipse(at, {s * 0.26f, s * 0.2f})
        .fill(Paint::vertical(brightness(orange, 1.2f), brightness(orange, 0.8f)))
        .outline(brightness(orange, 0.5f), 1.5f);
    // A narrow ellipse of the body's full height forms the middle rib. The eyes come later because
    // they lie partly over it.
    r.ellipse(at, {s * 0.1f, s * 0.2f})
        .fill(brightness(orange, 0.9f))
        .outline(brightness(orange, 0.6f), 1);
    r.box({at.x - s * 0.02f, at.y - s * 0.28f, s * 0.04f, s * 0.1f}).fill(Color{90, 120, 60});
    r.polygon({{at.x - s * 0.12f, at.y - s * 0.04f},
               {at.x - s * 0.06f, at.y - s * 0.1f},
               {at.x - s * 0.02f, at.y - s * 0.04f}})
        .fill(Color{255, 230, 120});
    r.polygon({{at.x + s * 0.12f, at.y - s * 0.04f},
               {at.x + s * 0.06f, at.y - s * 0.1f},
               {at.x + s * 0.02f, at.y - s * 0.04f}})
        .fill(Color{255, 230, 120});
}

void stalagmite(Recipe& r, Vec2 at, float s, Color c) {
    r.ellipse({at.x, at.y + s * 0.4f}, {s * 0.3f, s * 0.07f})
        .fill(engine::kBlack.withAlpha(70))
        .soft(2);
    r.polygon({{at.x - s * 0.22f, at.y + s * 0.4f},
               {at.x - s * 0.05f, at.y - s * 0.45f},
               {at.x + s * 0.03f, at.y - s * 0.2f},
               {at.x + s * 0.22f, at.y + s * 0.4f}})
        .fill(Paint::vertical(brightness(c, 1.25f), brightness(c, 0.8f)))
        .outline(brightness(c, 0.55f), 1.5f);
}

void glowMushroom(Recipe& r, Vec2 at, float s) {
    Color glow{120, 230, 220};
    // The halo fades to zero opacity at its rim, so it has no visible edge, and it goes first so
    // that it does not tint the mushroom.
    r.circle(at, s * 0.45f).fill(Paint::radial(glow.withAlpha(110), glow.withAlpha(0)));
    r.roundedBox({at.x - s * 0.05f, at.y - s * 0.02f, s * 0.1f, s * 0.25f}, s * 0.04f)
        .fill(Color{220, 240, 230});
    r.ellipse({at.x, at.y - s * 0.04f}, {s * 0.18f, s * 0.11f})
        .fill(Paint::vertical({170, 255, 240}, {60, 190, 190}))
        .outline(Color{30, 120, 130}, 1.5f);
}

// The radii are picture pixels, whereas a landmark's clear box is in band units. A pond of {40,
// 16} reaches 80 by 32 units from its centre, inside the {110, 50} that location 1 reserves for
// it.
void landmarkPond(Recipe& r, Vec2 at, Vec2 radii) {
    r.ellipse(at, {radii.x + 4, radii.y + 4}).fill(Color{120, 170, 110});
    r.ellipse(at, radii)
        .fill(Paint::vertical({110, 190, 240}, {60, 140, 220}))
        .outline(Color{50, 110, 170}, 2);
    r.ellipse({at.x - radii.x * 0.3f, at.y - radii.y * 0.3f}, {radii.x * 0.3f, radii.y * 0.12f})
        .fill(engine::kWhite.withAlpha(110));
}

// Landmarks, drawn centred on `c` (picture pixels) at their own size.
void farmhouse(Recipe& r, Vec2 c) {
    Color wall{250, 236, 206};
    Color roof{210, 80, 70};
    r.ellipse({c.x, c.y + 30}, {54, 10}).fill(engine::kBlack.withAlpha(60)).soft(4);
    // The chimney precedes the roof, which then hides the chimney's lower end along the slope.
    r.box({c.x + 14, c.y - 44, 10, 22}).fill(Color{150, 110, 90}).outline(Color{90, 60, 50}, 1.5f);
    r.box({c.x - 34, c.y - 18, 68, 48})
        .fill(Paint::vertical(wall, brightness(wall, 0.85f)))
        .outline(Color{120, 90, 70}, 2);
    r.polygon({{c.x - 44, c.y - 16}, {c.x, c.y - 48}, {c.x + 44, c.y - 16}})
        .fill(Paint::vertical(brightness(roof, 1.15f), brightness(roof, 0.85f)))
        .outline(brightness(roof, 0.5f), 2);
    r.roundedBox({c.x - 8, c.y + 6, 16, 24}, 3)
        .fill(Color{150, 100, 60})
        .outline(Color{90, 60, 40}, 1.5f);
    r.box({c.x - 28, c.y - 6, 14, 12}).fill(Color{150, 210, 250}).outline(Color{120, 90, 70}, 1.5f);
    r.box({c.x + 14, c.y - 6, 14, 12}).fill(Color{150, 210, 250}).outline(Color{120, 90, 70}, 1.5f);
    for (int i = 0; i < 6; ++i) {
        float x = c.x + 44 + static_cast<float>(i) * 8;
        r.box({x, c.y + 12, 3, 18}).fill(Color{240, 230, 210}).outline(Color{150, 120, 90}, 1);
    }
    r.box({c.x + 44, c.y + 18, 44, 3}).fill(Color{240, 230, 210});
}

void cabin(Recipe& r, Vec2 c) {
    Color wood{170, 110, 64};
    r.ellipse({c.x, c.y + 30}, {54, 10}).fill(engine::kBlack.withAlpha(70)).soft(4);
    r.box({c.x - 36, c.y - 16, 72, 46}).fill(wood).outline(brightness(wood, 0.5f), 2);
    // The log joints come before the door and the window, which would otherwise be striped.
    for (int i = 0; i < 5; ++i) {
        float y = c.y - 12 + static_cast<float>(i) * 9;
        r.box({c.x - 36, y, 72, 2}).fill(brightness(wood, 0.7f));
    }
    r.polygon({{c.x - 46, c.y - 14}, {c.x, c.y - 46}, {c.x + 46, c.y - 14}})
        .fill(Paint::vertical({110, 150, 80}, {70, 110, 60}))
        .outline(Color{40, 70, 40}, 2);
    r.roundedBox({c.x - 8, c.y + 6, 16, 24}, 3).fill(Color{100, 64, 40});
    r.box({c.x + 14, c.y - 4, 14, 12})
        .fill(Color{255, 220, 120})
        .outline(brightness(wood, 0.5f), 1.5f);
    r.circle({c.x + 30, c.y - 56}, 6).fill(Color{230, 230, 240, 150}).soft(4);
    r.circle({c.x + 38, c.y - 68}, 8).fill(Color{230, 230, 240, 120}).soft(5);
}

void bigOak(Recipe& r, Vec2 c) {
    Color leaves{70, 150, 70};
    r.ellipse({c.x, c.y + 40}, {56, 12}).fill(engine::kBlack.withAlpha(70)).soft(5);
    r.polygon(
         {{c.x - 10, c.y + 40}, {c.x - 6, c.y - 10}, {c.x + 6, c.y - 10}, {c.x + 10, c.y + 40}})
        .fill(Color{130, 90, 60})
        .outline(Color{80, 50, 30}, 2);
    // The first entry names its type and the braces after it are converted to it; without that
    // name the element type could not be deduced.
    for (auto [dx, dy, radius] : {std::tuple{-26.f, -28.f, 28.f},
                                  {24.f, -30.f, 30.f},
                                  {0.f, -48.f, 32.f},
                                  {-6.f, -20.f, 26.f}}) {
        r.circle({c.x + dx, c.y + dy}, radius)
            .fill(Paint::radial(brightness(leaves, 1.25f), brightness(leaves, 0.85f), {0.4f, 0.3f}))
            .outline(brightness(leaves, 0.55f), 2);
    }
    for (auto [dx, dy] : {std::pair{-20.f, -40.f}, {16.f, -26.f}, {4.f, -56.f}}) {
        r.circle({c.x + dx, c.y + dy}, 4).fill(Color{230, 70, 70});
    }
}

void fallenLog(Recipe& r, Vec2 c) {
    Color wood{150, 100, 64};
    r.ellipse({c.x, c.y + 12}, {50, 8}).fill(engine::kBlack.withAlpha(60)).soft(4);
    // A corner radius of 11, half the height of 22, makes both ends fully round.
    r.roundedBox({c.x - 44, c.y - 10, 88, 22}, 11)
        .fill(Paint::vertical(brightness(wood, 1.2f), brightness(wood, 0.8f)))
        .outline(brightness(wood, 0.5f), 2);
    r.ellipse({c.x + 40, c.y + 1}, {8, 11})
        .fill(Color{220, 180, 130})
        .outline(brightness(wood, 0.5f), 2);
    r.ellipse({c.x + 40, c.y + 1}, {4, 6}).fill(Color{190, 140, 90});
    // The stems end 7 to 8 pixels above the log's middle while its top edge is at 10, so the
    // mushrooms seem to grow out of the bark.
    mushroom(r, {c.x - 20, c.y - 14}, 22);
    mushroom(r, {c.x - 6, c.y - 12}, 16);
}

void pyramid(Recipe& r, Vec2 c) {
    Color sand{230, 190, 120};
    r.ellipse({c.x, c.y + 26}, {56, 8}).fill(engine::kBlack.withAlpha(60)).soft(5);
    r.polygon({{c.x - 50, c.y + 26}, {c.x, c.y - 38}, {c.x + 50, c.y + 26}})
        .fill(sand)
        .outline(brightness(sand, 0.55f), 2);
    r.polygon({{c.x, c.y - 38}, {c.x + 50, c.y + 26}, {c.x + 8, c.y + 26}})
        .fill(brightness(sand, 0.8f));
    for (int i = 1; i < 5; ++i) {
        float y = c.y - 38 + static_cast<float>(i) * 13;
        // The pyramid is 64 high with a half width of 50, so at depth d below the tip it reaches d
        // * 50 / 64 to either side. The fourth course, 52 down, gets about 40.6 and ends on the
        // slope.
        float half = static_cast<float>(i) * 13 * 50 / 64;
        r.box({c.x - half, y, half * 2, 1.5f}).fill(brightness(sand, 0.65f));
    }
    r.roundedBox({c.x - 6, c.y + 11, 12, 15}, 5).fill(Color{90, 60, 40});
}

// Here c is the foot of the trunk, not the centre; the tree rises s pixels from it and leans 0.1 s
// to the right.
void palm(Recipe& r, Vec2 c, float s) {
    menu_art::stroke(r, {c.x, c.y}, {c.x + s * 0.1f, c.y - s}, s * 0.12f, Color{150, 110, 70});
    Vec2 top{c.x + s * 0.1f, c.y - s};
    // With y downwards, negative angles point up, from the left round to the right. The added 0.15
    // s lowers the tips so that the leaves droop: at 0.1 the tip ends about 0.18 s below the top
    // of the trunk.
    for (float a : {-2.6f, -2.0f, -1.2f, -0.5f, 0.1f}) {
        Vec2 tip{top.x + std::cos(a) * s * 0.55f, top.y + std::sin(a) * s * 0.35f + s * 0.15f};
        menu_art::stroke(r, top, tip, s * 0.1f, Color{80, 160, 80});
    }
}

void oasis(Recipe& r, Vec2 c) {
    landmarkPond(r, c, {52, 18});
    palm(r, {c.x - 58, c.y + 8}, 36);
    palm(r, {c.x + 52, c.y}, 30);
}

void rockArch(Recipe& r, Vec2 c) {
    Color stone{206, 140, 90};
    r.ellipse({c.x, c.y + 30}, {64, 9}).fill(engine::kBlack.withAlpha(60)).soft(4);
    // One concave outline holds the whole arch: after the outer edge from left foot to right foot,
    // the last five points trace the opening back. The opening stays unpainted and shows the
    // ground behind.
    r.polygon({{c.x - 56, c.y + 30},
               {c.x - 50, c.y - 30},
               {c.x - 20, c.y - 46},
               {c.x + 24, c.y - 44},
               {c.x + 54, c.y - 26},
               {c.x + 58, c.y + 30},
               {c.x + 30, c.y + 30},
               {c.x + 26, c.y - 6},
               {c.x, c.y - 16},
               {c.x - 24, c.y - 6},
               {c.x - 28, c.y + 30}})
        .fill(Paint::vertical(brightness(stone, 1.15f), brightness(stone, 0.8f)))
        .outline(brightness(stone, 0.5f), 2);
}

void frozenLake(Recipe& r, Vec2 c) {
    r.ellipse(c, {74, 24})
        .fill(Paint::vertical({210, 236, 255}, {150, 200, 240}))
        .outline(Color{120, 160, 210}, 2);
    menu_art::stroke(r, {c.x - 30, c.y - 6}, {c.x - 6, c.y + 4}, 1.5f,
                     engine::kWhite.withAlpha(200));
    menu_art::stroke(r, {c.x - 6, c.y + 4}, {c.x + 10, c.y - 8}, 1.5f,
                     engine::kWhite.withAlpha(200));
    menu_art::stroke(r, {c.x + 20, c.y + 6}, {c.x + 44, c.y - 2}, 1.5f,
                     engine::kWhite.withAlpha(200));
    r.ellipse({c.x - 30, c.y - 10}, {18, 4}).fill(engine::kWhite.withAlpha(160));
}

void igloo(Recipe& r, Vec2 c) {
    Color snow{246, 250, 255};
    Color line{180, 200, 230};
    r.ellipse({c.x, c.y + 26}, {56, 9}).fill(Color{120, 140, 190, 100}).soft(4);
    std::vector<Vec2> dome;
    // Seventeen points follow a half ellipse from the left foot over the top to the right foot, 48
    // to either side and 52 high; closing the polygon draws the floor.
    for (int i = 0; i <= 16; ++i) {
        float a = 3.14159265f * static_cast<float>(i) / 16;
        dome.push_back({c.x - 48 * std::cos(a), c.y + 26 - 52 * std::sin(a)});
    }
    r.polygon(dome).fill(Paint::vertical(snow, Color{214, 228, 248})).outline(line, 2);
    for (int i = 1; i < 4; ++i) {
        float y = c.y + 26 - static_cast<float>(i) * 13;
        // At height h the dome reaches 48 * sqrt(1 - (h / 52)^2) to either side. The second
        // course, h = 26, gives about 41.6, which the next line shortens by 2 at both ends to stay
        // inside the outline. The max would matter with courses above the top, where the root's
        // argument turns negative.
        float half = std::sqrt(std::max(0.0f, 1 - (static_cast<float>(i) * 13 / 52) *
                                                      (static_cast<float>(i) * 13 / 52))) *
                     48;
        r.box({c.x - half + 2, y, half * 2 - 4, 1.5f}).fill(line);
    }
    r.ellipse({c.x + 22, c.y + 16}, {14, 12}).fill(Color{70, 90, 130}).outline(line, 2);
}

void mausoleum(Recipe& r, Vec2 c) {
    Color stone{160, 156, 184};
    r.ellipse({c.x, c.y + 38}, {60, 10}).fill(engine::kBlack.withAlpha(90)).soft(4);
    r.box({c.x - 46, c.y + 28, 92, 10})
        .fill(brightness(stone, 0.85f))
        .outline(brightness(stone, 0.5f), 1.5f);
    r.box({c.x - 38, c.y - 20, 76, 48})
        .fill(Paint::vertical(stone, brightness(stone, 0.8f)))
        .outline(brightness(stone, 0.5f), 2);
    // The first column starts 34 left of the middle and the fourth ends 34 right of it, so the row
    // is centred. The door, painted later, covers a strip of the two inner ones.
    for (int i = 0; i < 4; ++i) {
        float x = c.x - 34 + static_cast<float>(i) * 20;
        r.box({x, c.y - 20, 8, 48})
            .fill(brightness(stone, 1.15f))
            .outline(brightness(stone, 0.6f), 1);
    }
    r.polygon({{c.x - 46, c.y - 20}, {c.x, c.y - 50}, {c.x + 46, c.y - 20}})
        .fill(brightness(stone, 0.9f))
        .outline(brightness(stone, 0.5f), 2);
    r.roundedBox({c.x - 9, c.y + 2, 18, 26}, 8).fill(Color{40, 30, 50});
    r.circle({c.x, c.y - 34}, 5).fill(Color{150, 255, 200, 200});
    r.circle({c.x, c.y - 34}, 12)
        .fill(Paint::radial(Color{150, 255, 200, 120}, Color{150, 255, 200, 0}));
}

void ironFence(Recipe& r, Vec2 c) {
    Color iron{50, 44, 60};
    r.box({c.x - 90, c.y - 14, 180, 3}).fill(iron);
    r.box({c.x - 90, c.y + 6, 180, 3}).fill(iron);
    // Thirteen bars, 15 apart, put the first and last on the ends of the 180-pixel rails. In band
    // units the fence reaches 180 to either side, within the 190 its palette entry keeps clear.
    for (int i = 0; i <= 12; ++i) {
        float x = c.x - 90 + static_cast<float>(i) * 15;
        r.box({x - 1.5f, c.y - 26, 3, 40}).fill(iron);
        r.polygon({{x - 4, c.y - 26}, {x, c.y - 34}, {x + 4, c.y - 26}}).fill(iron);
    }
}

void bigDeadTree(Recipe& r, Vec2 c) {
    deadTree(r, c, 110);
    // The dots sit near the end of the right branch, which deadTree draws to about (24, -44) at
    // size 110, so they depend on its shape.
    r.circle({c.x + 20, c.y - 44}, 3).fill(Color{255, 230, 80});
    r.circle({c.x + 26, c.y - 44}, 3).fill(Color{255, 230, 80});
}

void glowingLake(Recipe& r, Vec2 c) {
    r.ellipse(c, {96, 40}).fill(Paint::radial(Color{90, 230, 220, 110}, Color{90, 230, 220, 0}));
    r.ellipse(c, {72, 22})
        .fill(Paint::vertical({90, 210, 210}, {30, 110, 140}))
        .outline(Color{40, 90, 110}, 2);
    r.ellipse({c.x - 26, c.y - 6}, {20, 4}).fill(engine::kWhite.withAlpha(140));
    glowMushroom(r, {c.x + 74, c.y - 6}, 40);
    glowMushroom(r, {c.x - 78, c.y + 4}, 32);
}

void crystalCluster(Recipe& r, Vec2 c) {
    r.circle(c, 60).fill(Paint::radial(Color{200, 140, 255, 100}, Color{200, 140, 255, 0}));
    crystalIce(r, {c.x - 26, c.y + 6}, 60, {190, 120, 250});
    crystalIce(r, {c.x + 24, c.y + 10}, 52, {120, 210, 240});
    // The tallest crystal is painted last and stands in front of the two beside it.
    crystalIce(r, {c.x, c.y - 8}, 76, {210, 140, 255});
}

void lavaCrack(Recipe& r, Vec2 c) {
    std::vector<Vec2> crack{{c.x - 80, c.y},     {c.x - 50, c.y - 8}, {c.x - 20, c.y + 4},
                            {c.x + 10, c.y - 6}, {c.x + 40, c.y + 6}, {c.x + 80, c.y - 2}};
    // The wide glow runs along the whole crack before the bright core, so no segment's glow covers
    // a neighbour's core.
    for (std::size_t i = 0; i + 1 < crack.size(); ++i) {
        menu_art::stroke(r, crack[i], crack[i + 1], 14, Color{255, 120, 40, 90});
    }
    for (std::size_t i = 0; i + 1 < crack.size(); ++i) {
        menu_art::stroke(r, crack[i], crack[i + 1], 5, Color{255, 210, 90});
    }
}

// A river flowing across the band, under the road, at band height y.
void riverAcross(Recipe& r, float y, float phase) {
    std::vector<Vec2> top;
    std::vector<Vec2> bottom;
    for (int i = 0; i <= 24; ++i) {
        // The samples span x from -370 to 370 in band units. Both edges share one wave, so the
        // river stays 80 units wide while it bends by up to 26, and phase shifts the bends so that
        // the two rivers differ.
        float x = -370 + static_cast<float>(i) * 740 / 24;
        float wave = 26 * std::sin(static_cast<float>(i) * 0.5f + phase);
        top.push_back(px({x, y + 40 + wave}));
        bottom.push_back(px({x, y - 40 + wave}));
    }
    std::vector<Vec2> bank = top;
    // The lower edge is appended backwards; left to right, the outline would jump across the river
    // and cross itself.
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) bank.push_back(*it);
    std::vector<Vec2> shore;
    // The shore lies 5 pixels outside the water on both sides. It is painted first, so a sandy
    // strip remains.
    for (Vec2 p : top) shore.push_back({p.x, p.y - 5});
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) shore.push_back({it->x, it->y + 5});
    r.polygon(shore).fill(Color{230, 214, 150});
    r.polygon(bank).fill(Paint::vertical({120, 200, 250}, {60, 140, 220}));
    for (int i = 0; i < 6; ++i) {
        float x = -300 + static_cast<float>(i) * 120;
        // The highlights ride on the river's centre line: (x + 370) / 740 * 12 is the same angle
        // as i * 0.5 in the first loop, where i reaches 24 over that width. A change to the wave
        // has to be made in both places.
        Vec2 at = px({x, y + 26 * std::sin((x + 370) / 740 * 12 + phase)});
        r.ellipse(at, {12, 1.6f}).fill(engine::kWhite.withAlpha(150));
    }
}

void bridgeMarks(Recipe& r, const std::vector<Vec2>& road, float riverY) {
    for (std::size_t i = 0; i + 1 < road.size(); ++i) {
        Vec2 a = road[i], b = road[i + 1];
        // A positive product means both ends lie on the same side of the river, so this segment
        // does not cross it.
        if ((a.y - riverY) * (b.y - riverY) > 0) continue;
        // Interpolates the crossing: from a.y = 400 to b.y = 640, a river at 522 gives t = 122 /
        // 240, about 0.51. The ends must differ in height, so a level stretch of road may not lie
        // exactly at riverY.
        float t = (riverY - a.y) / (b.y - a.y);
        Vec2 at = a + (b - a) * t;
        // Seven planks, 14 units apart, reach 42 units up and down and so span the river's half
        // width of 40. In pixels they are 7 apart and 6 thick, which leaves a slit between them.
        for (int k = -3; k <= 3; ++k) {
            Vec2 p = px({at.x, at.y + static_cast<float>(k) * 14});
            r.box({p.x - 17, p.y - 3, 34, 6})
                .fill(Color{170, 110, 60})
                .outline(Color{110, 70, 40}, 1);
        }
    }
}

// Numbers 1 to 6 have their own case; any other value gets the cave look, which capRecipe asks for
// as 7. The decoration lambdas fix a colour or scale the size where the drawing function needs it,
// while landmark functions that already take just a recipe and a point are passed directly.
Palette paletteFor(int location) {
    switch (location) {
        case 1:
            // Flowers fill two of the five decoration entries, which gives them about two
            // decorations in five.
            return {{150, 214, 108},
                    {112, 190, 86},
                    {246, 226, 168},
                    {196, 160, 100},
                    {[](Recipe& r, Vec2 a, float s) {
                         bush(r, a, s, {90, 170, 80});
                     },
                     [](Recipe& r, Vec2 a, float s) { flowers(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) {
                         roundTree(r, a, s, {100, 180, 80});
                     },
                     [](Recipe& r, Vec2 a, float s) { flowers(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) {
                         rock(r, a, s * 0.7f, {170, 170, 160});
                     }},
                    {{{-40, 522},
                      {110, 50},
                      [](Recipe& r, Vec2 c) {
                          landmarkPond(r, c, {40, 16});
                      }},
                     {{20, 1162}, {110, 80}, farmhouse},
                     {{60, 1482}, {100, 45}, [](Recipe& r, Vec2 c) {
                          landmarkPond(r, c, {34, 14});
                      }}}};
        case 2:
            return {{86, 156, 86},
                    {64, 128, 72},
                    {214, 180, 124},
                    {150, 110, 70},
                    {[](Recipe& r, Vec2 a, float s) {
                         pine(r, a, s * 1.2f, {50, 120, 70}, false);
                     },
                     [](Recipe& r, Vec2 a, float s) {
                         roundTree(r, a, s * 1.1f, {60, 140, 70});
                     },
                     [](Recipe& r, Vec2 a, float s) { mushroom(r, a, s * 0.8f); },
                     [](Recipe& r, Vec2 a, float s) {
                         pine(r, a, s, {40, 100, 60}, false);
                     },
                     [](Recipe& r, Vec2 a, float s) {
                         bush(r, a, s * 0.8f, {70, 140, 70});
                     }},
                    {{{0, 522}, {100, 50}, fallenLog},
                     {{10, 1162}, {100, 90}, cabin},
                     {{-20, 1482}, {90, 100}, bigOak}}};
        case 3:
            return {{130, 206, 140},
                    {100, 186, 130},
                    {240, 222, 170},
                    {186, 150, 100},
                    {[](Recipe& r, Vec2 a, float s) { reeds(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) {
                         bush(r, a, s * 0.8f, {80, 170, 100});
                     },
                     [](Recipe& r, Vec2 a, float s) {
                         rock(r, a, s * 0.7f, {160, 170, 170});
                     },
                     [](Recipe& r, Vec2 a, float s) { flowers(r, a, s); }},
                    {{{0, kRiverLow},
                      {400, 90},
                      [](Recipe& r, Vec2) {
                          // The river draws itself from its constant and ignores the point it is
                          // handed; the landmark's position serves to keep decorations away. The
                          // half width of 400 exceeds the 340 used for scattering, and 90 is more
                          // than the 76 that the river, its wave and its shore reach, so the whole
                          // strip stays free.
                          riverAcross(r, kRiverLow, 0.3f);
                          lily(r, px({-150, kRiverLow + 10}), 26);
                          lily(r, px({170, kRiverLow - 8}), 20);
                      }},
                     {{0, kRiverHigh},
                      {400, 90},
                      [](Recipe& r, Vec2) {
                          riverAcross(r, kRiverHigh, 2.1f);
                          lily(r, px({200, kRiverHigh}), 24);
                      }},
                     {{-20, 842}, {110, 50}, [](Recipe& r, Vec2 c) {
                          landmarkPond(r, c, {44, 16});
                      }}}};
        case 4:
            return {{248, 220, 150},
                    {236, 196, 120},
                    {214, 160, 100},
                    {160, 110, 60},
                    {[](Recipe& r, Vec2 a, float s) { cactus(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) { dune(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) {
                         rock(r, a, s * 0.8f, {200, 140, 90});
                     },
                     [](Recipe& r, Vec2 a, float s) { bones(r, a, s * 0.8f); },
                     [](Recipe& r, Vec2 a, float s) { dune(r, a, s * 1.2f); }},
                    {{{0, 522}, {110, 90}, pyramid},
                     {{0, 1162}, {140, 70}, oasis},
                     {{10, 1482}, {100, 80}, rockArch}}};
        case 5:
            return {{236, 246, 255},
                    {212, 228, 248},
                    {190, 210, 238},
                    {140, 160, 200},
                    {[](Recipe& r, Vec2 a, float s) {
                         pine(r, a, s * 1.2f, {60, 120, 100}, true);
                     },
                     [](Recipe& r, Vec2 a, float s) { snowman(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) {
                         crystalIce(r, a, s * 0.8f, {150, 210, 250});
                     },
                     [](Recipe& r, Vec2 a, float s) {
                         pine(r, a, s, {50, 110, 90}, true);
                     }},
                    {{{0, 522}, {100, 80}, igloo}, {{0, 1162}, {130, 60}, frozenLake}}};
        case 6:
            // Tombs fill two of the four decoration entries, so about half of what is scattered
            // here is tombs.
            return {{104, 92, 130},
                    {70, 60, 96},
                    {150, 140, 160},
                    {90, 80, 110},
                    {[](Recipe& r, Vec2 a, float s) { tomb(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) { deadTree(r, a, s * 1.2f); },
                     [](Recipe& r, Vec2 a, float s) { pumpkin(r, a, s * 0.9f); },
                     [](Recipe& r, Vec2 a, float s) { tomb(r, a, s * 0.85f); }},
                    {{{0, 522}, {190, 50}, ironFence},
                     {{0, 1162}, {100, 100}, mausoleum},
                     {{0, 1482}, {80, 100}, bigDeadTree}}};
        default:
            return {{120, 98, 90},
                    {78, 64, 66},
                    {168, 146, 120},
                    {100, 84, 70},
                    {[](Recipe& r, Vec2 a, float s) {
                         stalagmite(r, a, s, {140, 120, 110});
                     },
                     [](Recipe& r, Vec2 a, float s) {
                         crystalIce(r, a, s * 0.8f, {190, 120, 250});
                     },
                     [](Recipe& r, Vec2 a, float s) { glowMushroom(r, a, s); },
                     [](Recipe& r, Vec2 a, float s) {
                         crystalIce(r, a, s * 0.7f, {100, 220, 230});
                     }},
                    {{{0, 522}, {180, 40}, lavaCrack},
                     {{0, 842}, {190, 60}, glowingLake},
                     {{0, 1482}, {100, 90}, crystalCluster}}};
    }
}

// Layers the band from the ground up. The road passes over ponds and rivers because it follows the
// landmarks, and the decorations come last, placed clear of both.
Recipe bandRecipe(int location) {
    Palette p = paletteFor(location);
    Recipe r(kPictureWidth, kPictureHeight);
    auto w = static_cast<float>(kPictureWidth);
    auto h = static_cast<float>(kPictureHeight);
    r.box({0, 0, w, h}).fill(Paint::vertical(p.groundTop, p.groundBottom));
    // Soft patches of lighter and darker ground.
    Scatter patches(static_cast<std::uint32_t>(location) * 31u);
    // The patches have a generator of their own, so changing their number does not move the
    // decorations.
    for (int i = 0; i < 14; ++i) {
        Vec2 at{patches.between(0, w), patches.between(0, h)};
        float size = patches.between(30, 70);
        r.ellipse(at, {size, size * 0.45f})
            .fill((i % 2 ? brightness(p.groundTop, 1.08f) : brightness(p.groundBottom, 0.94f))
                      .withAlpha(110))
            .soft(14);
    }
    // The lowest part fades into the top colour of the band below, so the bands join smoothly.
    if (location > 1) {
        // For location 2 the last 90 pixels run from transparent to location 1's top colour, the
        // shade with which that band starts at the seam. Doing this before the landmarks and the
        // road leaves those untinted.
        Color below = paletteFor(location - 1).groundTop;
        r.box({0, h - 90, w, 90}).fill(Paint::vertical(below.withAlpha(0), below));
    }
    for (const Landmark& l : p.landmarks) l.draw(r, px(l.at));
    std::vector<Vec2> road = roadPoints(location);
    paintRoad(r, road, p);
    if (location == 3) {
        // The planks follow the road so that they lie across it.
        for (float y : {kRiverLow, kRiverHigh}) bridgeMarks(r, road, y);
    }
    scatterDecorations(r, road, p, location);
    return r;
}

Recipe capRecipe() {
    // The cave's ceiling above the last location.
    Recipe r(360, 160);
    // The cap ends in the colour with which the last band begins, so the ground colour carries on
    // across the join.
    Color top = paletteFor(7).groundTop;
    r.box({0, 0, 360, 160}).fill(Paint::vertical({40, 32, 40}, top));
    for (int i = 0; i < 12; ++i) {
        float x = static_cast<float>(i) * 32 + 8;
        // The remainder gives uneven lengths without a random source: i = 0 gives 30, i = 1 gives
        // 67, i = 2 gives 64, and none can exceed 69.
        float length = 30 + static_cast<float>((i * 37) % 40);
        r.polygon({{x, 0}, {x + 22, 0}, {x + 11, length}}).fill(Color{60, 48, 54});
    }
    // This dark fade is painted last so that the hanging stones melt into the ceiling at their
    // roots.
    r.box({0, 0, 360, 60}).fill(Paint::vertical({26, 20, 28}, Color{26, 20, 28, 0}));
    return r;
}

}  // namespace

std::string bandPicture(const std::string& locationKey) {
    // A band is registered under this name, so code that shows one has to ask for the same string.
    return "world/band/" + locationKey;
}

void defineBandPictures() {
    // The key names the picture and the index picks the palette, so the two must belong to the
    // same location.
    for (const WorldLocation& place : worldLocations()) {
        engine::Painter::define(bandPicture(place.key), bandRecipe(place.index));
    }
    engine::Painter::define(kCap, capRecipe());
}

}  // namespace world_pictures
