#include "engine/ui/canvas_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

namespace engine {

namespace {

Rect pixelRect(const Rect& world, const Screen& screen) {
    Vec2 a = screen.screenToPixel(screen.canvasToScreen({world.x, world.y}));
    Vec2 b = screen.screenToPixel(screen.canvasToScreen({world.xMax(), world.yMax()}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Whether a graphic's rectangle lies wholly outside the clip of the scrolled list it is in, with
// a margin of its own size for text that runs past its box: a long list then draws only the rows
// in view, and its first frame does not make the textures of the rows out of sight.
bool clippedAway(const RectTransform& rt, const Screen& screen, const std::vector<Rect>& clips) {
    if (clips.empty()) return false;
    Rect r = pixelRect(rt.worldRect(), screen);
    Rect grown{r.x - r.width, r.y - r.height, r.width * 3, r.height * 3};
    return !overlaps(grown, clips.back());
}

void drawTree(Renderer& renderer, const Screen& screen, GameObject& o, std::vector<Rect>& clips) {
    if (!o.activeInHierarchy() || hasZeroScale(o)) return;
    auto* rt = o.getComponent<RectTransform>();
    if (rt && !clippedAway(*rt, screen, clips)) {
        for (const auto& c : o.components()) {
            if (auto* g = dynamic_cast<const Graphic*>(c.get())) g->draw(renderer, screen, *rt);
        }
    }
    auto* view = o.getComponent<ScrollView>();
    bool clipping = rt && view && view->isActiveAndEnabled() && view->clipsContent();
    if (clipping) {
        Rect clip = pixelRect(rt->worldRect(), screen);
        if (!clips.empty()) clip = intersect(clip, clips.back());
        clips.push_back(clip);
        renderer.setClip(&clips.back());
    }
    for (GameObject* child : o.children()) drawTree(renderer, screen, *child, clips);
    if (clipping) {
        clips.pop_back();
        renderer.setClip(clips.empty() ? nullptr : &clips.back());
    }
}

}  // namespace

void drawCanvases(Renderer& renderer, Scene& scene, const Screen& screen) {
    renderer.setClip(nullptr);
    std::vector<Rect> clips;
    for (GameObject* root : canvasRoots(scene)) {
        drawTree(renderer, screen, *root, clips);
    }
}

}  // namespace engine
