#include <algorithm>
#include <string>

#include "engine/ui/rect_transform.hpp"
#include "world_fixture.hpp"

namespace {

// A new player's map: the first prompt's glove points at stage 1 wherever the map is scrolled,
// and its bubble and fairy leave the next stages in sight.
struct TutorialPointerTest : WorldFixture {
    engine::Rect rectOf(const std::string& path) {
        return host.object(path).getComponent<engine::RectTransform>()->worldRect();
    }
    engine::Rect stage(int n) {
        return rectOf("Canvas/Map/Content/Stages/Stage" + std::to_string(n));
    }
    static bool overlap(const engine::Rect& a, const engine::Rect& b) {
        return std::max(a.x, b.x) < std::min(a.xMax(), b.xMax()) &&
               std::max(a.y, b.y) < std::min(a.yMax(), b.yMax());
    }
};

TEST_F(TutorialPointerTest, TheGlovePointsAtStageOneAfterAnyScrollAndTheBubbleCoversNoStage) {
    open();
    host.stepSeconds(1);
    ASSERT_TRUE(tm().popupTutorial->activeInHierarchy());
    const std::string panel = "Canvas/Map/Content/TutorialPanel/";
    for (float contentAt : {0.0f, -700.0f, -1600.0f, 300.0f}) {
        SCOPED_TRACE(contentAt);
        moveContentTo(contentAt);
        host.step(7);
        engine::Rect glove = rectOf(panel + "Pointer");
        engine::Rect first = stage(1);
        // Straight above the circle, finger down, bobbing a little towards it.
        EXPECT_NEAR(glove.center().x, first.center().x, 1);
        EXPECT_GT(glove.y, first.yMax() - 30);
        EXPECT_LT(glove.y, first.yMax() + 40);
        for (int n = 2; n <= 6; ++n) {
            EXPECT_FALSE(overlap(rectOf(panel + "Bubble"), stage(n))) << "stage " << n;
            EXPECT_FALSE(overlap(rectOf(panel + "Fairy"), stage(n))) << "stage " << n;
        }
    }
}

}  // namespace
