#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "engine/app/draw_frame.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/save_notice.hpp"
#include "engine/platform/test_runtime.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"

namespace {
using namespace engine;

// One drawn frame of an empty scene; counts the bright pixels in the band across the top, where
// the notice's letters stand over its dark band.
class TopBand {
  public:
    explicit TopBand(SceneManager& manager)
        : manager_(manager),
          target_(Screen::of(manager).width(), Screen::of(manager).height()),
          renderer_(target_.renderer()) {}

    int brightPixels() {
        drawFrame(renderer_, manager_.scene(), Screen::of(manager_));
        const PixelBuffer pixels = target_.pixels();
        int bright = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < target_.width(); ++x) {
                const Color c = pixels.at(x, y);
                bright += c.r > 200 && c.g > 200;
            }
        }
        return bright;
    }

  private:
    SceneManager& manager_;
    OffscreenTarget target_;
    Renderer renderer_;
};

TEST(SaveNoticeDrawing, TheLineIsDrawnOverAnySceneForItsTimeAndThenGoes) {
    TestRuntime runtime;
    SceneManager manager;
    manager.registerScene("Empty", [](Scene&) {});
    manager.loadScene("Empty");
    TopBand band(manager);
    EXPECT_EQ(band.brightPixels(), 0);

    reportSaveFailure(std::system_error(ENOSPC, std::generic_category(), "cannot write"));
    EXPECT_GT(band.brightPixels(), 100);
    // The frames in between count as drawn without a picture being made.
    for (int frame = 2; frame < SaveNotice::kShownFrames; ++frame) currentSaveNotice()->takeFrame();
    EXPECT_GT(band.brightPixels(), 100) << "the last frame of its time";
    EXPECT_EQ(band.brightPixels(), 0);
}

}  // namespace
