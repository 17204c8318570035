/*
 * Paints the demo's pictures and lays out the scene that shows them. registerDemo first stores the
 * recipes in Painter under "demo/..." keys and then registers buildScene, which refers to the
 * pictures by those keys alone, so a key must be spelled the same in both places. A click travels
 * from the Button to DemoController::clicked, which raises the count, rewrites the counter text
 * and logs the new number.
 */
#include "demo_scene.hpp"

#include <string>

#include "engine/input/input.hpp"
#include "engine/platform/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace demo {

namespace {

using namespace engine;

// Counts the button's clicks and the back key, shows the count and logs both.
class DemoController : public Cloneable<DemoController, Behaviour> {
  public:
    // The controller is added before this text exists, so buildScene fills the reference in later.
    // It must be set before the first click, because clicked() uses it unchecked.
    Ref<Text> counter;
    int clicks = 0;

    void clicked() {
        ++clicks;
        counter->setText("Clicks: " + std::to_string(clicks));
        logger().info("demo: button clicked {} times", clicks);
    }
    void onUpdate() override {
        if (Input::of(manager()).backPressed()) logger().info("demo: back key");
    }
};

// Gets all its shades from one base colour: factors 1.2 and 0.8 for the gradient and 0.5 for the
// outline, so a new brick colour needs just one value. The shadow is added first so that the body
// covers it. It ends at y 45 (5 + 40) and the body at y 42 (2 + 40), which leaves a dark rim below
// the brick.
void defineBrick(const std::string& key, Color base) {
    Recipe r(96, 48);
    r.roundedBox({3, 5, 90, 40}, 9).fill(kBlack.withAlpha(70)).soft(3);
    r.roundedBox({2, 2, 92, 40}, 9)
        .fill(Paint::vertical(brightness(base, 1.2f), brightness(base, 0.8f)))
        .outline(brightness(base, 0.5f), 3);
    r.highlight({8, 6, 80, 14}, 6, 120);
    // The recipe is moved away here, so every shape has to be added before this line.
    Painter::define(key, std::move(r));
}

void definePictures() {
    // 90 by 160 has the same 9:16 proportions as the 7.2 by 12.8 sprite in buildScene, so the
    // stretched sky keeps its shape.
    Recipe sky(90, 160);
    sky.box({0, 0, 90, 160}).fill(Paint::vertical({58, 94, 148}, {30, 46, 84}));
    Painter::define("demo/sky", std::move(sky));

    defineBrick("demo/brick/red", {214, 84, 76});
    defineBrick("demo/brick/orange", {236, 150, 60});
    defineBrick("demo/brick/yellow", {232, 206, 84});
    defineBrick("demo/brick/green", {108, 170, 119});
    defineBrick("demo/brick/blue", {78, 128, 206});

    Recipe ball(48, 48);
    ball.circle({25, 26}, 20).fill(kBlack.withAlpha(70)).soft(3);
    ball.circle({24, 24}, 20)
        .fill(Paint::radial(kWhite, {170, 190, 220}, {0.35f, 0.3f}))
        .outline({90, 100, 130}, 2);
    Painter::define("demo/ball", std::move(ball));

    Recipe paddle(200, 44);
    paddle.roundedBox({4, 6, 192, 34}, 17).fill(kBlack.withAlpha(70)).soft(3);
    paddle.roundedBox({2, 2, 196, 34}, 17)
        .fill(Paint::vertical({250, 220, 120}, {200, 140, 50}))
        .outline({120, 80, 30}, 3);
    paddle.highlight({14, 6, 172, 10}, 5, 140);
    Painter::define("demo/paddle", std::move(paddle));

    Recipe slime(120, 110);
    slime.ellipse({60, 100}, {48, 8}).fill(kBlack.withAlpha(60)).soft(4);
    // The outline mirrors around x = 60, the middle of the 120 wide picture: 14 pairs with 106, 22
    // with 98 and 44 with 76.
    slime.polygon({{14, 96}, {22, 48}, {44, 18}, {76, 18}, {98, 48}, {106, 96}})
        .fill(Paint::vertical({150, 220, 120}, {70, 150, 70}))
        .outline({40, 90, 40}, 3);
    slime.circle({44, 56}, 11).fill(kWhite).outline({30, 40, 30}, 2);
    slime.circle({76, 56}, 11).fill(kWhite).outline({30, 40, 30}, 2);
    // Both pupils sit 2 right of and 2 below the centres of their eyes, so the slime looks down
    // and to the right. Move them together to keep the gaze even.
    slime.circle({46, 58}, 5).fill({30, 30, 40});
    slime.circle({78, 58}, 5).fill({30, 30, 40});
    slime.highlight({34, 24, 36, 14}, 7, 110);
    Painter::define("demo/slime", std::move(slime));

    Recipe button(240, 96);
    button.roundedBox({6, 10, 228, 80}, 24).fill(kBlack.withAlpha(80)).soft(4);
    button.roundedBox({4, 4, 232, 80}, 24)
        .fill(Paint::vertical({120, 210, 110}, {60, 150, 70}))
        .outline({30, 90, 40}, 4);
    button.highlight({16, 10, 208, 28}, 14, 110);
    // The borders must contain the whole rounded corner, or stretching would distort the curve.
    // The body starts at 4 and has radius 24, so its corner ends at 28, inside the border of 30.
    button.slice({30, 30, 30, 30});
    Painter::define("demo/button", std::move(button));

    Recipe panel(120, 120);
    panel.roundedBox({0, 0, 120, 120}, 28).fill(kBlack.withAlpha(120));
    // Here the corner radius of 28 fits inside the border of 32.
    panel.slice({32, 32, 32, 32});
    Painter::define("demo/panel", std::move(panel));
}

// Sorting orders decide what covers what: bricks 1, slime 2, ball and paddle 3, particles 4. The
// sky sets no order and is placed at depth 10 instead.
void buildScene(Scene& scene) {
    Camera::create(scene).setBackground({30, 46, 84});
    GameObject& sky = scene.createObject("Sky");
    sky.transform().setLocalPosition({0, 0, 10});
    sky.addComponent<SpriteRenderer>("demo/sky").setSize({7.2f, 12.8f});

    // One key for each row, from the top down. The row loop's bound of 5 must match the length of
    // this array.
    const char* rows[] = {"demo/brick/red", "demo/brick/orange", "demo/brick/yellow",
                          "demo/brick/green", "demo/brick/blue"};
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            GameObject& brick = scene.createObject("Brick");
            brick.setTag("brick");
            // The columns run from -2.65 to -2.65 + 5 * 1.06 = 2.65, which centres the field on x
            // = 0. The rows go down from 3.0 to 3.0 - 4 * 0.56 = 0.76.
            brick.transform().setLocalPosition(
                {-2.65f + static_cast<float>(col) * 1.06f, 3.0f - static_cast<float>(row) * 0.56f});
            brick.addComponent<SpriteRenderer>(rows[row]).setSortingOrder(1);
        }
    }
    GameObject& slime = scene.createObject("Slime");
    slime.transform().setLocalPosition({1.3f, -0.6f});
    slime.addComponent<SpriteRenderer>("demo/slime").setSortingOrder(2);

    GameObject& ball = scene.createObject("Ball");
    ball.transform().setLocalPosition({-0.6f, -2.6f});
    ball.addComponent<SpriteRenderer>("demo/ball").setSortingOrder(3);

    GameObject& paddle = scene.createObject("Paddle");
    paddle.transform().setLocalPosition({-0.4f, -4.6f});
    paddle.addComponent<SpriteRenderer>("demo/paddle").setSortingOrder(3);

    GameObject& burst = scene.createObject("Burst");
    burst.transform().setLocalPosition({-1.2f, 0.6f});
    auto& particles = burst.addComponent<ParticleSystem>();
    particles.settings().bursts = {{0, 40}};
    particles.settings().gravity = 2;
    particles.settings().lifetimeMin = 1.5f;
    particles.settings().lifetimeMax = 2.5f;
    particles.settings().sizeMin = 0.12f;
    particles.settings().sizeMax = 0.26f;
    particles.settings().sortingOrder = 4;
    particles.setStartColor(ParticleColor::between({68, 51, 85}, {236, 150, 60}));

    Canvas& canvas = Canvas::create(scene);
    GameObject& root = canvas.gameObject();
    // Sits on the canvas root, the parent of both the header and the button.
    auto& controller = root.addComponent<DemoController>();

    GameObject& header = createUiObject(scene, "Header", root, {0, 560}, {680, 120});
    header.addComponent<Image>("demo/panel").setType(Image::Type::Sliced);
    GameObject& title = createUiObject(scene, "Title", header, {0, 14}, {660, 70});
    auto& titleText = title.addComponent<Text>("Clatterfall", 56);
    titleText.setBold(true);
    titleText.setAlignment(TextAlign::MiddleCenter);
    titleText.setColor({255, 236, 170});
    GameObject& counter = createUiObject(scene, "Counter", header, {0, -34}, {660, 40});
    // Has the same form as the text clicked() writes, so the first click changes nothing but the
    // number.
    auto& counterText = counter.addComponent<Text>("Clicks: 0", 30);
    counterText.setAlignment(TextAlign::MiddleCenter);
    // Completes the controller; without this line the first click would have no text to write to.
    controller.counter = counterText.refAs<Text>();

    GameObject& button = createUiObject(scene, "Button", root, {0, -560}, {320, 104});
    button.addComponent<Image>("demo/button").setType(Image::Type::Sliced);
    button.addComponent<Button>().bind(controller.refAs<DemoController>(),
                                       &DemoController::clicked);
    GameObject& label = createUiObject(scene, "Label", button, {0, 4}, {300, 80});
    auto& labelText = label.addComponent<Text>("Tap me", 40);
    labelText.setBold(true);
    labelText.setAlignment(TextAlign::MiddleCenter);
}

}  // namespace

// Pictures come first because buildScene, which is merely registered here and runs when the scene
// is loaded, expects their keys to be defined.
void registerDemo(SceneManager& manager) {
    definePictures();
    manager.registerScene(kSceneName, buildScene);
}

}  // namespace demo
