#include <gtest/gtest.h>

#include <vector>

#include "engine/render/painter.hpp"
#include "world/world_pictures.hpp"

namespace {

// The shade behind the resource bar must end softly: clear at its foot, and fading less and
// less towards it, so no line shows where it stops.
TEST(TopShade, FadesToClearWithoutAHardEdge) {
    world_pictures::defineWorldUiPictures();
    const engine::PixelBuffer& pixels = engine::Painter::picture(world_pictures::kTopShade).pixels;
    ASSERT_GT(pixels.height(), 20);
    std::vector<int> alpha;
    for (int y = 0; y < pixels.height(); ++y) alpha.push_back(pixels.at(pixels.width() / 2, y).a);

    EXPECT_GE(alpha.front(), 170);
    EXPECT_LE(alpha.back(), 2);
    for (std::size_t y = 1; y < alpha.size(); ++y) EXPECT_LE(alpha[y], alpha[y - 1]) << y;
    std::size_t tenth = alpha.size() / 10;
    int firstDrop = alpha[0] - alpha[tenth];
    int lastDrop = alpha[alpha.size() - 1 - tenth] - alpha.back();
    EXPECT_LT(lastDrop * 4, firstDrop);
}

}  // namespace
