#include <vector>

#include "engine/render/painter.hpp"
#include "menu/menu_art.hpp"
#include "world/world_pictures.hpp"

// The pictures of the login calendar and of the Halloween event: the calendar's day cells, the
// gem chest ticket and the glow behind the week's armor; the Halloween night with its pumpkins,
// the event shard and the prize cards.
namespace world_pictures {

using engine::brightness;
using engine::Color;
using engine::Paint;
using engine::Recipe;
using engine::Vec2;
using menu_art::kGold;
using menu_art::kGoldDark;
using menu_art::kInk;

namespace {

// A day of the calendar: a parchment card with a coloured header strip for the day's number.
Recipe calendarDay() {
    Recipe r(120, 150);
    r.roundedBox({4, 8, 112, 138}, 18).fill(engine::kBlack.withAlpha(70)).soft(4);
    r.roundedBox({4, 4, 112, 138}, 18)
        .fill(Paint::vertical(Color{255, 250, 234}, Color{238, 220, 188}))
        .outline(Color{170, 120, 76}, 4);
    r.roundedBox({8, 8, 104, 34}, 14)
        .fill(Paint::vertical(Color{140, 96, 200}, Color{98, 62, 160}));
    r.roundedBox({14, 12, 92, 10}, 5).fill(engine::kWhite.withAlpha(70));
    r.slice({30, 48, 30, 30});
    return r;
}

// The gem chest's ticket: a golden stub with a notched edge and a gem printed on it.
Recipe gemChestTicket() {
    Recipe r(160, 112);
    const Color paper{255, 222, 120};
    r.roundedBox({10, 20, 144, 84}, 12).fill(engine::kBlack.withAlpha(70)).soft(5);
    r.roundedBox({8, 14, 144, 84}, 12)
        .fill(Paint::vertical(brightness(paper, 1.1f), Color{236, 160, 50}))
        .outline(Color{150, 86, 20}, 4);
    for (int i = 0; i < 5; ++i) {
        const float y = 24 + 16 * static_cast<float>(i);
        r.circle({8, y}, 5).fill(Color{60, 44, 90});
        r.circle({152, y}, 5).fill(Color{60, 44, 90});
    }
    r.box({52, 22, 3, 68}).fill(Color{170, 100, 30, 160});
    const Color gem{236, 80, 160};
    r.polygon({{70, 46}, {84, 32}, {120, 32}, {134, 46}, {102, 84}})
        .fill(Paint::vertical(brightness(gem, 1.35f), brightness(gem, 0.7f)))
        .outline(brightness(gem, 0.4f), 3);
    r.polygon({{70, 46}, {134, 46}, {120, 32}, {84, 32}}).fill(brightness(gem, 1.5f));
    r.polygon({{86, 48}, {102, 78}, {80, 48}}).fill(engine::kWhite.withAlpha(120));
    r.polygon(menu_art::starPoints({30, 56}, 14, 6))
        .fill(Color{255, 250, 210})
        .outline(kGoldDark, 2);
    r.polygon(menu_art::starPoints({136, 24}, 10, 4)).fill(engine::kWhite.withAlpha(230));
    return r;
}

// The halo the week's armor stands in.
Recipe setGlow() {
    Recipe r(200, 200);
    r.circle({100, 100}, 96)
        .fill(Paint::radial(Color{255, 246, 200, 220}, Color{200, 160, 255, 0}));
    r.ellipse({100, 170}, {70, 16}).fill(Color{120, 80, 160, 110}).soft(6);
    return r;
}

// A carved pumpkin with a glowing face, its middle at c.
void pumpkin(Recipe& r, Vec2 c, float size, bool glowing) {
    const Color orange{246, 136, 36};
    r.ellipse({c.x, c.y + size * 0.62f}, {size * 0.9f, size * 0.18f})
        .fill(engine::kBlack.withAlpha(90))
        .soft(4);
    if (glowing) {
        r.circle(c, size * 1.3f)
            .fill(Paint::radial(Color{255, 190, 80, 120}, Color{255, 160, 40, 0}));
    }
    for (float dx : {-0.42f, 0.42f}) {
        r.ellipse({c.x + dx * size, c.y}, {size * 0.5f, size * 0.56f})
            .fill(Paint::vertical(brightness(orange, 1.1f), brightness(orange, 0.7f)))
            .outline(Color{120, 50, 10}, 2.5f);
    }
    r.ellipse(c, {size * 0.52f, size * 0.6f})
        .fill(Paint::vertical(brightness(orange, 1.25f), brightness(orange, 0.8f)))
        .outline(Color{120, 50, 10}, 2.5f);
    r.roundedBox({c.x - size * 0.08f, c.y - size * 0.8f, size * 0.16f, size * 0.28f}, 3)
        .fill(Color{96, 120, 50});
    const Color face = glowing ? Color{255, 230, 120} : Color{80, 34, 10};
    r.polygon({{c.x - size * 0.42f, c.y - size * 0.05f},
               {c.x - size * 0.22f, c.y - size * 0.3f},
               {c.x - size * 0.12f, c.y - size * 0.02f}})
        .fill(face);
    r.polygon({{c.x + size * 0.42f, c.y - size * 0.05f},
               {c.x + size * 0.22f, c.y - size * 0.3f},
               {c.x + size * 0.12f, c.y - size * 0.02f}})
        .fill(face);
    r.polygon({{c.x - size * 0.45f, c.y + size * 0.12f},
               {c.x - size * 0.2f, c.y + size * 0.2f},
               {c.x - size * 0.1f, c.y + size * 0.12f},
               {c.x + size * 0.1f, c.y + size * 0.2f},
               {c.x + size * 0.2f, c.y + size * 0.12f},
               {c.x + size * 0.45f, c.y + size * 0.12f},
               {c.x + size * 0.25f, c.y + size * 0.42f},
               {c.x - size * 0.25f, c.y + size * 0.42f}})
        .fill(face);
}

// A bat in flight, wings spread across `span`.
void bat(Recipe& r, Vec2 c, float span) {
    const float s = span / 2;
    r.polygon({{c.x, c.y - s * 0.1f},
               {c.x - s * 0.4f, c.y - s * 0.45f},
               {c.x - s, c.y - s * 0.2f},
               {c.x - s * 0.7f, c.y - s * 0.05f},
               {c.x - s * 0.45f, c.y + s * 0.15f},
               {c.x, c.y + s * 0.1f},
               {c.x + s * 0.45f, c.y + s * 0.15f},
               {c.x + s * 0.7f, c.y - s * 0.05f},
               {c.x + s, c.y - s * 0.2f},
               {c.x + s * 0.4f, c.y - s * 0.45f}})
        .fill(Color{30, 18, 44});
}

// The event's night: a violet sky with a full moon and bats, a hill with a crooked tree, two
// gravestones and a patch of pumpkins glowing at its foot.
Recipe halloweenNight() {
    Recipe r(360, 220);
    r.roundedBox({0, 0, 360, 220}, 22)
        .fill(Paint::vertical(Color{36, 20, 70}, Color{110, 52, 120}))
        .outline(Color{30, 16, 50}, 4);
    const Vec2 stars[] = {{30, 30}, {92, 20}, {150, 44}, {300, 26}, {336, 60}, {60, 70}, {200, 18}};
    for (Vec2 s : stars)
        r.polygon(menu_art::starPoints(s, 4, 1.6f)).fill(Color{255, 250, 220, 220});
    r.circle({262, 70}, 52).fill(Paint::radial(Color{255, 246, 200, 120}, Color{255, 240, 190, 0}));
    r.circle({262, 70}, 34)
        .fill(Paint::radial(Color{255, 252, 226}, Color{246, 222, 150}, {0.4f, 0.4f}));
    r.circle({252, 60}, 6).fill(Color{230, 200, 130, 140});
    r.circle({274, 82}, 4).fill(Color{230, 200, 130, 140});
    bat(r, {200, 74}, 34);
    bat(r, {316, 104}, 24);
    bat(r, {120, 52}, 20);
    r.ellipse({110, 236}, {190, 90}).fill(Paint::vertical(Color{56, 34, 70}, Color{30, 18, 40}));
    r.ellipse({300, 246}, {150, 80}).fill(Paint::vertical(Color{46, 28, 60}, Color{24, 14, 34}));
    // The tree, a trunk with three crooked branches.
    menu_art::stroke(r, {70, 170}, {78, 104}, 9, Color{28, 16, 36});
    menu_art::stroke(r, {77, 120}, {48, 96}, 5, Color{28, 16, 36});
    menu_art::stroke(r, {78, 108}, {104, 86}, 5, Color{28, 16, 36});
    menu_art::stroke(r, {48, 96}, {40, 80}, 3, Color{28, 16, 36});
    for (float x : {150.0f, 318.0f}) {
        r.roundedBox({x - 14, 160, 28, 38}, 12)
            .fill(Color{120, 110, 140})
            .outline(Color{50, 40, 64}, 3);
        r.box({x - 8, 172, 16, 3}).fill(Color{70, 60, 90});
    }
    pumpkin(r, {196, 186}, 24, true);
    pumpkin(r, {252, 194}, 18, true);
    pumpkin(r, {112, 196}, 16, false);
    pumpkin(r, {290, 200}, 12, true);
    return r;
}

// The shard the event collects: a violet crystal with an orange heart.
Recipe halloweenShard() {
    Recipe r(80, 96);
    r.ellipse({40, 88}, {24, 6}).fill(engine::kBlack.withAlpha(80)).soft(3);
    r.circle({40, 46}, 38).fill(Paint::radial(Color{255, 170, 80, 110}, Color{180, 80, 220, 0}));
    r.polygon({{40, 6}, {64, 40}, {52, 84}, {28, 84}, {16, 40}})
        .fill(Paint::vertical(Color{200, 150, 255}, Color{100, 40, 170}))
        .outline(Color{50, 20, 80}, 3);
    r.polygon({{40, 6}, {64, 40}, {40, 50}}).fill(engine::kWhite.withAlpha(80));
    r.polygon({{40, 34}, {48, 50}, {40, 70}, {32, 50}}).fill(Color{255, 170, 60});
    r.polygon(menu_art::starPoints({62, 16}, 8, 3)).fill(engine::kWhite.withAlpha(230));
    return r;
}

// A prize card: a violet frame with a lighter well for the prize's picture.
Recipe halloweenCard() {
    Recipe r(140, 200);
    r.roundedBox({4, 8, 132, 188}, 20).fill(engine::kBlack.withAlpha(90)).soft(5);
    r.roundedBox({4, 4, 132, 188}, 20)
        .fill(Paint::vertical(Color{120, 70, 170}, Color{66, 34, 100}))
        .outline(Color{246, 150, 50}, 4);
    r.roundedBox({12, 40, 116, 96}, 14).fill(Color{40, 20, 64, 170});
    r.roundedBox({12, 10, 116, 14}, 7).fill(engine::kWhite.withAlpha(50));
    r.slice({40, 50, 40, 50});
    return r;
}

}  // namespace

void defineEventPictures() {
    using engine::Painter;
    Painter::define(kCalendarDay, calendarDay());
    Painter::define(kCalendarTicket, gemChestTicket());
    Painter::define(kCalendarSetGlow, setGlow());
    Painter::define(kHalloweenNight, halloweenNight());
    Painter::define(kHalloweenShard, halloweenShard());
    Painter::define(kHalloweenCard, halloweenCard());
}

}  // namespace world_pictures
