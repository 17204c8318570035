// The cost of drawing one full frame in software at 720 x 1280: 300 sprites on the field and
// 60 texts on the canvas, as a busy battle screen has them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/draw_frame.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"

namespace {

using namespace engine;

constexpr int kSprites = 300;
constexpr int kTexts = 60;

void definePictures() {
    const Color colours[] = {
        {214, 84, 76}, {236, 150, 60}, {232, 206, 84}, {108, 170, 119}, {78, 128, 206}};
    for (int i = 0; i < 5; ++i) {
        Recipe r(96, 48);
        r.roundedBox({2, 2, 92, 42}, 9)
            .fill(Paint::vertical(colours[i], kBlack))
            .outline(kBlack, 3);
        r.highlight({8, 6, 80, 14}, 6, 120);
        Painter::define("bench/brick" + std::to_string(i), std::move(r));
    }
    Painter::paintAll();
}

// Every `turnEvery`-th sprite turned (0: none), as spinning balls and tilted pieces are.
void buildField(Scene& scene, int turnEvery) {
    Camera::create(scene);
    for (int i = 0; i < kSprites; ++i) {
        GameObject& o = scene.createObject("Sprite");
        o.transform().setLocalPosition({-3.2f + static_cast<float>(i % 15) * 0.46f,
                                        5.8f - static_cast<float>(i / 15) * 0.58f});
        if (turnEvery > 0 && i % turnEvery == 0) {
            o.transform().setLocalRotation(static_cast<float>(i % 90));
        }
        o.addComponent<SpriteRenderer>("bench/brick" + std::to_string(i % 5))
            .setSortingOrder(i % 3);
    }
    GameObject& root = Canvas::create(scene).gameObject();
    for (int i = 0; i < kTexts; ++i) {
        GameObject& o = createUiObject(scene, "Text" + std::to_string(i), root,
                                       {-240.0f + static_cast<float>(i % 3) * 240.0f,
                                        600.0f - static_cast<float>(i / 3) * 60.0f},
                                       {230, 50});
        auto& t = o.addComponent<Text>("Label " + std::to_string(i), 26);
        t.setAlignment(TextAlign::MiddleCenter);
    }
}

struct Fixture {
    SceneManager manager;
    OffscreenTarget target{720, 1280};
    Renderer renderer{target.renderer()};
    explicit Fixture(int turnEvery) {
        definePictures();
        manager.registerScene("bench", [turnEvery](Scene& s) { buildField(s, turnEvery); });
        manager.loadScene("bench");
        manager.frame();
    }
    // Drawn even when it is the frame drawn last: the drawing is what is timed.
    void draw() {
        renderer.invalidate();
        drawFrame(renderer, manager.scene(), Screen::of(manager));
    }
};

// Upright sprites; texts unchanged from frame to frame, so their textures are reused.
void BM_DrawFrame(benchmark::State& state) {
    Fixture f(0);
    f.draw();
    for (auto _ : state) f.draw();
    state.SetLabel("300 upright sprites, 60 texts, software");
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// One sprite in seven turned: the software renderer turns each through a scratch picture.
void BM_DrawFrameWithTurnedSprites(benchmark::State& state) {
    Fixture f(7);
    f.draw();
    for (auto _ : state) f.draw();
    state.SetLabel("300 sprites (43 turned), 60 texts, software");
}
BENCHMARK(BM_DrawFrameWithTurnedSprites)->Unit(benchmark::kMillisecond);

// The frame on show asked for again: written down, found unchanged, and not drawn.
void BM_StillFrame(benchmark::State& state) {
    Fixture f(0);
    f.draw();
    for (auto _ : state) drawFrame(f.renderer, f.manager.scene(), Screen::of(f.manager));
    state.SetLabel("300 upright sprites, 60 texts, software, unchanged");
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

// Six of the texts change every frame (counters, timers), so they are set anew each time.
void BM_DrawFrameWithChangingTexts(benchmark::State& state) {
    Fixture f(0);
    f.draw();
    std::vector<Text*> counters;
    for (int i = 0; i < 6; ++i) {
        GameObject* o = f.manager.scene().findByPath("Canvas/Text" + std::to_string(i * 10));
        counters.push_back(o->getComponent<Text>());
    }
    long n = 0;
    for (auto _ : state) {
        ++n;
        for (Text* t : counters) t->setText(std::to_string(n));
        f.draw();
    }
    state.SetLabel("300 upright sprites, 60 texts (6 changing), software");
}
BENCHMARK(BM_DrawFrameWithChangingTexts)->Unit(benchmark::kMillisecond);

}  // namespace
