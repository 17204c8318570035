/*
 * Checks which parts of the screen are found to need redrawing when one list of drawn boxes gives
 * way to another. A frame is built by chaining steps, each a name and a box, and the helper hands
 * both box lists to changedBoxes with a comparison that looks the names up by index. Results are
 * judged from two sides: the required boxes must be covered, and the summed area must stay under a
 * limit. Exact boxes are expected only where joining is tested.
 */
#include "engine/render/frame_changes.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// A frame of steps known by a name: two steps draw alike when their names are equal.
struct Frame {
    std::vector<int> names;
    std::vector<DrawnBox> boxes;
    // The index stored with a box is the size of names before the push, so it points at the name
    // added on the next line. Pushing the name first would shift every index by one.
    Frame& add(int name, PixelBox box) {
        boxes.push_back({names.size(), box});
        names.push_back(name);
        return *this;
    }
};

std::vector<PixelBox> changed(const Frame& before, const Frame& after) {
    return changedBoxes(before.boxes, after.boxes, [&](std::size_t a, std::size_t b) {
        return before.names[a] == after.names[b];
    });
}

// One single box has to contain the wanted one; being covered by several together does not count.
bool covered(const std::vector<PixelBox>& boxes, const PixelBox& box) {
    for (const PixelBox& b : boxes) {
        if (b.contains(box)) return true;
    }
    return false;
}

// Overlaps are counted once for each box, so overlapping results use up the limit faster.
long area(const std::vector<PixelBox>& boxes) {
    long sum = 0;
    for (const PixelBox& b : boxes) sum += b.area();
    return sum;
}

constexpr PixelBox kBack{0, 0, 720, 1280};
constexpr PixelBox kLeft{10, 10, 60, 60};
constexpr PixelBox kRight{600, 1000, 650, 1050};
constexpr PixelBox kMiddle{300, 600, 340, 640};

}  // namespace

TEST(FrameChanges, EveryStepWithoutAPartnerIsCoveredAndLittleElse) {
    const Frame base = Frame{}.add(1, kBack).add(2, kLeft).add(3, kMiddle).add(4, kRight);
    struct Case {
        const char* name;
        Frame after;
        std::vector<PixelBox> mustCover;
        // For the moved step the old box spans x 300 to 340 and the new one 320 to 360, so one
        // joined box has 60 * 40 = 2400 pixels, while two separate ones would sum to 3200 and
        // fail.
        long atMost;
    };
    const std::vector<Case> cases{
        {"the same frame", base, {}, 0},
        {"a step moved",
         Frame{}.add(1, kBack).add(2, kLeft).add(3, {320, 600, 360, 640}).add(4, kRight),
         {kMiddle, {320, 600, 360, 640}},
         60 * 40},
        {"a step drawn otherwise in place",
         Frame{}.add(1, kBack).add(2, kLeft).add(9, kMiddle).add(4, kRight),
         {kMiddle},
         kMiddle.area()},
        {"a step added between others",
         Frame{}.add(1, kBack).add(2, kLeft).add(7, kRight).add(3, kMiddle).add(4, kRight),
         {kRight},
         kRight.area()},
        {"a step gone",
         Frame{}.add(1, kBack).add(3, kMiddle).add(4, kRight),
         {kLeft},
         kLeft.area()},
        {"two steps drawn in the other order",
         Frame{}.add(1, kBack).add(3, kMiddle).add(2, kLeft).add(4, kRight),
         {kLeft},
         kLeft.area()},
        {"steps far apart changed",
         Frame{}.add(1, kBack).add(5, kLeft).add(3, kMiddle).add(6, kRight),
         {kLeft, kRight},
         kLeft.area() + kRight.area()},
        {"the back changed",
         Frame{}.add(8, kBack).add(2, kLeft).add(3, kMiddle).add(4, kRight),
         {kBack},
         kBack.area()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PixelBox> boxes = changed(base, c.after);
        for (const PixelBox& must : c.mustCover) EXPECT_TRUE(covered(boxes, must));
        EXPECT_LE(area(boxes), c.atMost);
    }
}

TEST(FrameChanges, BoxesCloseTogetherAreJoinedAndManyBecomeOne) {
    Frame before, after;
    // The boxes end at x 110 and start at 112, a gap of two pixels that has to be bridged.
    before.add(0, {100, 100, 110, 110}).add(1, {112, 100, 122, 110});
    after.add(2, {100, 100, 110, 110}).add(3, {112, 100, 122, 110});
    const std::vector<PixelBox> close = changed(before, after);
    ASSERT_EQ(close.size(), 1u);
    EXPECT_EQ(close[0], (PixelBox{100, 100, 122, 110}));

    Frame scattered;
    // Twenty columns 36 apart and ten rows 128 apart, each box 4 by 4. The last one ends at 19 *
    // 36 + 4 = 688 and 9 * 128 + 4 = 1156, the far corner of the one box expected.
    for (int i = 0; i < 200; ++i) {
        scattered.add(1000 + i,
                      {(i % 20) * 36, (i / 20) * 128, (i % 20) * 36 + 4, (i / 20) * 128 + 4});
    }
    const std::vector<PixelBox> many = changed(Frame{}, scattered);
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0], (PixelBox{0, 0, 19 * 36 + 4, 9 * 128 + 4}));
}
