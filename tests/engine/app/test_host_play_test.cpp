/*
 * Drives a TestHost as a player would, with keys, touches and screenshots, and checks what a
 * behaviour inside the scene sees. Each update adds one string to Keys::seen, so the expected
 * lists show both the input and the number of frames that ran.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/test_host.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

using namespace engine;

namespace {

// Notes, frame by frame, what the player pressed.
class Keys : public Cloneable<Keys, Behaviour> {
  public:
    // An update without input adds an empty string, so quiet frames count too.
    std::vector<std::string> seen;
    void onUpdate() override {
        Input& in = Input::of(manager());
        std::string s;
        if (in.backPressed()) s += "back ";
        if (in.launchPressed()) s += "launch ";
        if (in.keyDown(Key::E)) s += "E ";
        if (in.touchCount() > 0) s += "touch ";
        seen.push_back(s);
    }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own host and an
// empty list.
struct HostTest : testing::Test {
    TestHost host;
    void SetUp() override {
        host.registerScene("s", [](Scene& scene) {
            Camera::create(scene).setBackground({0, 0, 255});
            scene.createObject("Keys").addComponent<Keys>();
            GameObject& root = Canvas::create(scene).gameObject();
            createUiObject(scene, "Box", root, {0, 0}, {100, 100})
                .addComponent<Image>()
                .setColor({255, 0, 0});
        });
        host.load("s");
    }
    std::vector<std::string>& seen() { return host.object("Keys").getComponent<Keys>()->seen; }
};

}  // namespace

// Each press runs a frame of its own: three presses and one step give four entries, and the last
// is empty.
TEST_F(HostTest, PressedKeysLastOneFrame) {
    host.pressBack();
    host.pressLaunch();
    host.pressKey(Key::E);
    host.step();
    EXPECT_EQ(seen(), (std::vector<std::string>{"back ", "launch ", "E ", ""}));
}

// Unlike a key press, touch() runs no frame; the steps do. The frame that reports the lift still
// counts the touch, which gives three touched frames out of four.
TEST_F(HostTest, ATouchStaysUntilLifted) {
    host.touch({10, 10}, TouchPhase::Began);
    host.step(2);
    host.touch({10, 10}, TouchPhase::Ended);
    host.step(2);
    EXPECT_EQ(seen(), (std::vector<std::string>{"touch ", "touch ", "touch ", ""}));
}

TEST_F(HostTest, TwoHostsDoNotShareInput) {
    TestHost other;
    other.registerScene("s", [](Scene& scene) { scene.createObject("Keys").addComponent<Keys>(); });
    other.load("s");
    host.pressBack();
    other.step();
    EXPECT_EQ(other.object("Keys").getComponent<Keys>()->seen, (std::vector<std::string>{""}));
}

TEST_F(HostTest, AScreenshotIsAPngOfTheFrame) {
    auto file = std::filesystem::temp_directory_path() / "clatterfall-host-shot.png";
    // Removes a leftover from an earlier run, which could otherwise pass for the new picture.
    std::filesystem::remove(file);
    host.screenshot(file.string());
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every machine, which pixel()
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 720);
    EXPECT_EQ(rgba->h, 1280);
    auto pixel = [&](int x, int y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::vector<int>{p[0], p[1], p[2]};
    };
    // (360, 640) is the middle of the picture, inside the red box; (10, 10) shows the camera's
    // background.
    EXPECT_EQ(pixel(360, 640), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(pixel(10, 10), (std::vector<int>{0, 0, 255}));
    SDL_FreeSurface(rgba);
    std::filesystem::remove(file);

    EXPECT_THROW(host.screenshot("/nonexistent-folder/shot.png"), std::runtime_error);
}
