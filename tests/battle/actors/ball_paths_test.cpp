// The ball never settles into a path it cannot leave: it bounces off a wall however shallow the
// hit, and no path repeats without a hit for longer than the stuck push waits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/actors/ball_skills.hpp"
#include "battle/actors/battle_field.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/physics/contact_handler.hpp"
#include "player_side_fixture.hpp"

using player_side_test::PlayerSideFixture;

namespace {

namespace bf = battle_field;

constexpr float kBallRadius = 0.18f;
constexpr float kInnerSide = bf::kSideWallX - bf::kWallThickness / 2;
constexpr float kInnerTop = bf::kTopWallY - bf::kWallThickness / 2;
constexpr float kDegrees = 3.14159265f / 180;
constexpr int kStuckFrames = 150;

// Every contact of the ball: its frame, what it touched and where the ball was.
struct Touch {
    int frame;
    std::string tag;
    engine::Vec2 at;
};

class TouchLog : public engine::Cloneable<TouchLog, engine::Behaviour>,
                 public engine::ContactHandler {
  public:
    const int* frame = nullptr;
    std::vector<Touch> touches;
    void onCollisionEnter(const engine::Collision2D& c) override {
        touches.push_back({*frame, c.tag, transform().position().xy()});
    }
};

struct WallCase {
    const char* wall;
    engine::Vec2 start;
    engine::Vec2 along;  // the wall's direction the ball travels
    engine::Vec2 into;   // toward the wall
};

}  // namespace

TEST_F(PlayerSideFixture, AShallowHitOnAnyWallSendsTheBallAwayFromIt) {
    const float gap = kBallRadius + 0.01f;
    const WallCase walls[] = {
        {"left", {-kInnerSide + gap, -1}, {0, 1}, {-1, 0}},
        {"right", {kInnerSide - gap, -1}, {0, 1}, {1, 0}},
        {"upper", {-1.5f, kInnerTop - gap}, {1, 0}, {0, 1}},
    };
    const float angles[] = {0.5f, 1, 2, 4, 6, 8, 9.5f};
    startPlaying();
    holdAim(0);
    launch();
    const float speed = ball_skills::flightSpeed(gm().stats.spd);
    for (const WallCase& w : walls) {
        for (float angle : angles) {
            SCOPED_TRACE(std::string(w.wall) + " wall at " + std::to_string(angle) + " degrees");
            const float in = speed * std::sin(angle * kDegrees);
            ballBody().setPosition(w.start);
            ballBody().setVelocity(w.along * (speed * std::cos(angle * kDegrees)) + w.into * in);
            auto toward = [&] {
                const engine::Vec2 v = ballBody().velocity();
                return v.x * w.into.x + v.y * w.into.y;
            };
            int frames = 0;
            while (toward() > 0 && ++frames < 60) host.step();
            ASSERT_LT(frames, 60) << "the ball never came off the wall";
            host.stepSeconds(0.3);
            // It keeps going away at about the speed it came in with.
            EXPECT_LT(toward(), -0.7f * in);
            const engine::Vec2 at = ballAt().xy();
            const float fromWall =
                std::abs(w.into.x) > 0 ? kInnerSide - std::abs(at.x) : kInnerTop - at.y;
            EXPECT_GT(fromWall, kBallRadius + 0.2f * in * 0.3f);
        }
    }
}

TEST_F(PlayerSideFixture, WithTheShieldKeptStillNoPathRepeatsWithoutAHitForLong) {
    startPlaying();
    gm().stats.maxhp = gm().stats.hp = 1000000;  // the falls never end the battle
    // Two unbreakable bricks leave a gap over the shield, straight up from it.
    for (float x : {-0.75f, 0.75f}) addBrick({x, 3.5f}, 1000000);
    int frame = 0;
    auto& log = ball().gameObject().addComponent<TouchLog>();
    log.frame = &frame;

    // Aims from straight up to steep and shallow ones, both ways, in turn.
    const float aims[] = {0, 2, -2, 6, -6, 15, -15, 30, -30, 50, -50, 70, -70};
    std::size_t nextAim = 0;
    const int frames = 3 * 60 * 50;
    std::size_t since = 0;  // the first touch after the latest hit or launch
    int worst = 0;
    for (frame = 0; frame < frames; ++frame) {
        if (!ball().inPlay) {
            holdAim(aims[nextAim++ % std::size(aims)]);
            launch();
            since = log.touches.size();
        }
        const std::size_t before = log.touches.size();
        host.step();
        for (std::size_t i = before; i < log.touches.size(); ++i) {
            const Touch& now = log.touches[i];
            if (now.tag == "brick") {
                since = i + 1;
                continue;
            }
            // The earliest touch since the last hit that this one repeats starts the loop.
            for (std::size_t j = since; j < i; ++j) {
                const Touch& then = log.touches[j];
                const engine::Vec2 d = now.at - then.at;
                if (then.tag == now.tag && std::abs(d.x) < 0.02f && std::abs(d.y) < 0.02f) {
                    worst = std::max(worst, now.frame - then.frame);
                    break;
                }
            }
        }
    }
    EXPECT_GT(nextAim, std::size(aims));
    EXPECT_LE(worst, kStuckFrames);
}
