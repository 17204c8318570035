/*
 * Checks the main camera's defaults, its conversions between screen pixels and world units, and
 * how the main camera is chosen. Each test loads a fresh scene whose only content is the camera
 * made by Camera::create, then moves it, resizes the screen or adds a rival.
 */
#include <gtest/gtest.h>

#include "engine/app/test_host.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

using namespace engine;

namespace {

struct CameraTest : testing::Test {
    TestHost host;
    void SetUp() override {
        host.registerScene("field", [](Scene& scene) { Camera::create(scene); });
        host.load("field");
    }
    Camera& camera() { return *Camera::main(host.scene()); }
};

// Compares with a small tolerance, because the conversions go through float arithmetic.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(CameraTest, TheMainCameraStandsFiveUnitsBackAndShowsThePortraitField) {
    GameObject& o = camera().gameObject();
    EXPECT_EQ(o.tag(), "MainCamera");
    EXPECT_EQ(o.transform().position(), (Vec3{0, 0, -5}));
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 6.4f);
    expectNear(camera().screenToWorldPoint({360, 640}, 5), {0, 0, 0});
    // The size 6.4 is half the visible height, so 1280 pixels cover 12.8 units, or 100 pixels per
    // unit, and 360 pixels right of the centre are 3.6. The second argument is the distance from
    // the camera: -5 + 5 gives z = 0.
    expectNear(camera().screenToWorldPoint({720, 1280}, 5), {3.6f, 6.4f, 0});
    expectNear(camera().screenToWorldPoint({0, 0}, 10), {-3.6f, -6.4f, 5});
}

TEST_F(CameraTest, ConversionsFollowTheCameraAndTheLetterbox) {
    camera().transform().setPosition({0.05f, 1, -5});  // a shake
    expectNear(camera().screenToWorldPoint({360, 640}, 5), {0.05f, 1, 0});

    Screen::of(host.manager()).setSize(1920, 1080);  // bars left and right
    Vec2 centre{960, 540};
    expectNear(camera().screenToWorldPoint(centre, 5), {0.05f, 1, 0});
    // The top edge lies 6.4 above the camera's height of 1, hence 7.4. The bars at the sides leave
    // the full height in use.
    expectNear(camera().screenToWorldPoint({960, 1080}, 5), {0.05f, 7.4f, 0});
    Vec2 back = camera().worldToScreenPoint({2.05f, -1, 0});
    expectNear(camera().screenToWorldPoint(back, 5), {2.05f, -1, 0});
}

TEST_F(CameraTest, TheTaggedActiveCameraIsMain) {
    Scene& scene = host.scene();
    GameObject& other = scene.createObject("Other");
    Camera& untagged = other.addComponent<Camera>();
    EXPECT_EQ(Camera::main(scene), &camera());
    // With the tagged camera inactive, an active untagged one takes over; with both inactive the
    // result is null, which callers must expect.
    camera().gameObject().setActive(false);
    EXPECT_EQ(Camera::main(scene), &untagged);
    other.setActive(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

TEST_F(CameraTest, AnEmptyViewIsRefused) {
    EXPECT_THROW(camera().setOrthographicSize(0), std::invalid_argument);
    // The refused value must leave the old size in place.
    EXPECT_FLOAT_EQ(camera().orthographicSize(), 6.4f);
}
