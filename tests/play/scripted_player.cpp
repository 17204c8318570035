/*
 * Plays battles through the test host with one simulated finger. Each step looks up the battle,
 * answers a popup if one wants a tap, and otherwise steers the paddle and steps a frame. On the
 * field the finger is held over a waiting ball and lifted to launch it at the wanted angle, then
 * follows the ball in flight. A flight that breaks nothing is first caught on the paddle's end and
 * in the end let go. The finger's state carries over between steps, so every tap lifts it first.
 */
#include "scripted_player.hpp"

#include <cmath>

#include "battle/battle_scene.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/frame_clock.hpp"

namespace play_test {

namespace {

constexpr const char* kCards = "PopupCanvas/PopupSelectAbility/Box/randomCard";
constexpr const char* kChosenCard = "PopupCanvas/PopupSelectAbility/PopupChoosenCard";
constexpr const char* kTakeCard = "PopupCanvas/PopupSelectAbility/PopupChoosenCard/Box/ButtonOK";
constexpr const char* kGearOffers = "PopupCanvas/LoadLevelRandomEquip/Box/ButtonSelectRandom";
constexpr const char* kSoulChoice = "PopupCanvas/LoadLevelRandomEquip/popupSelectRandomSoul";
constexpr const char* kKeepSoul =
    "PopupCanvas/LoadLevelRandomEquip/popupSelectRandomSoul/Box/ButtonSelectRandomSoul1";
constexpr const char* kDialog = "PopupCanvas/PopupTutorial";
constexpr const char* kLevelUpOk = "PopupCanvas/PopupLvUp/Box/ButtonOK";

// The aim sweeps 14.4 degrees a frame; half of that is as close as a lift can choose.
constexpr float kAimTolerance = 7.2f;
// Where the paddle stands aside when a flight is given up.
constexpr float kAsideX = 2.4f;
// How far off the ball the shield is held to catch it on its end: half its width and a little.
constexpr float kCornerCatch = 0.76f;
// How often a flight counts the pieces left, to see whether it still breaks anything.
constexpr int kCountEveryFrames = 25;

// The remainder keeps the sign of its input, so -30 stays -30 and is then turned to 330.
float normalised(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

// Takes the shorter way round the circle: 350 and 10 differ by 340 directly, so the result is 20.
float angleBetween(float a, float b) {
    const float d = std::fabs(normalised(a) - normalised(b));
    return std::min(d, 360.0f - d);
}

bool shown(const engine::ObjectRef& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(engine::TestHost& host, PlayStyle style)
    : host_(host), style_(std::move(style)) {}

// Null outside the battle scene. The paddle, ball and camera are looked up only together with the
// manager, when gm_ is empty, so the four belong to the same scene.
GameManager* ScriptedPlayer::battle() {
    if (!host_.manager().hasScene() || host_.manager().sceneName() != kBattleSceneName) {
        return nullptr;
    }
    if (!gm_) {
        engine::Scene& scene = host_.scene();
        gm_ = scene.findObjectOfType<GameManager>();
        paddle_ = scene.findObjectOfType<PaddleScript>();
        ball_ = scene.findObjectOfType<BallScript>();
        camera_ = scene.findObjectOfType<engine::Camera>();
    }
    return gm_ ? gm_.get() : nullptr;
}

bool ScriptedPlayer::resultShown(GameManager& gm) {
    return shown(gm.screen.result.gameOverPanel);
}

void ScriptedPlayer::tap(const std::string& path) {
    lift();
    host_.tap(path);
}

void ScriptedPlayer::step() {
    GameManager* gm = battle();
    if (!gm) {
        // The held finger is forgotten without a lift, so the next battle starts with a fresh
        // Began.
        fingerDown_ = false;
        host_.step();
        return;
    }
    if (popupStep(*gm)) return;
    fieldStep(*gm);
    host_.step();
}

// The popups a player answers; true when it tapped one (the frames are stepped then).
bool ScriptedPlayer::popupStep(GameManager& gm) {
    // Comes before the result check because the level-up popup can be open while the result is
    // shown, and playBattle waits for it to go.
    if (gm.flow.popup == "levelup" && shown(gm.screen.levelUp.popupLvUp)) {
        tap(kLevelUpOk);
        return true;
    }
    if (resultShown(gm)) return false;
    if (shown(gm.screen.tutorial.popupTutorial)) {
        if (gm.isType) return false;
        tap(kDialog);
        return true;
    }
    if (shown(gm.screen.cards.popupSelectAbility)) {
        if (host_.object(kChosenCard).transform().localScale().x > 0.99f) {
            tap(kTakeCard);
            return true;
        }
        if (gm.canSelectCard && gm.firstTakeCard == 0) {
            tap(kCards + std::to_string(style_.cardPlace));
            return true;
        }
        return false;
    }
    if (shown(gm.screen.gearDraft.loadLevelRandomEquip)) {
        // The soul choice lies inside the gear popup, so it has to be looked for before the
        // offers.
        if (host_.object(kSoulChoice).activeInHierarchy()) {
            tap(kKeepSoul);
        } else {
            tap(kGearOffers + std::to_string(style_.gearPlace));
        }
        return true;
    }
    return false;
}

void ScriptedPlayer::fieldStep(GameManager& gm) {
    const engine::Ref<PaddleScript>& paddle = paddle_;
    const engine::Ref<BallScript>& ball = ball_;
    if (!paddle || !ball || gm.flow.gameOver || !gm.flow.gameEnable || !paddle->isControlable) {
        lift();
        wasInPlay_ = false;
        return;
    }
    const engine::Vec3 ballAt = ball->gameObject().transform().position();
    if (!ball->inPlay) {
        if (wasInPlay_) givingUp_ = false;
        wasInPlay_ = false;
        fingerAt(ballAt.x);
        // Launches go through the aims in turn and start over after the last; the list must not be
        // empty, as its size is the divisor.
        const float target = style_.aims[nextAim_ % style_.aims.size()];
        // With a target of 90, a sweep passing 84 and then 98.4 lifts at 84, which is 6 off; the
        // next frame would be 8.4 off.
        if (paddle->indicator && paddle->indicator->activeInHierarchy() &&
            angleBetween(aimAngle(), target) <= kAimTolerance) {
            lift();
            ++nextAim_;
            ++launches_;
            lastPieces_ = -1;
        }
        return;
    }
    if (!wasInPlay_) {
        wasInPlay_ = true;
        framesWithoutBreak_ = 0;
        lastPieces_ = piecesLeft();
    }
    ++framesWithoutBreak_;
    // The quiet time restarts only at these checks: a piece broken on frame 26 is noticed on frame
    // 50, and the count starts from there.
    if (framesWithoutBreak_ % kCountEveryFrames == 0) {
        const int pieces = piecesLeft();
        if (pieces != lastPieces_) {
            framesWithoutBreak_ = 0;
        }
        lastPieces_ = pieces;
    }
    if (!givingUp_ && framesWithoutBreak_ >= engine::framesForSeconds(style_.givingUpSeconds)) {
        givingUp_ = true;
        ++givenUp_;
    }
    if (givingUp_ || careless_) {
        // Stands on the other side of the centre so the ball is missed: with the ball at 1, the
        // paddle goes to -2.4.
        fingerAt(ballAt.x > 0 ? -kAsideX : kAsideX);
        return;
    }
    // A flight that has broken nothing for a while is caught on the shield's end, whose corner
    // turns the ball, before the player gives up on it.
    if (framesWithoutBreak_ >= engine::framesForSeconds(style_.givingUpSeconds / 2)) {
        // The paddle moves outwards past the ball, to 1.76 for a ball at 1, so the ball meets its
        // inner end.
        fingerAt(ballAt.x + (ballAt.x > 0 ? kCornerCatch : -kCornerCatch));
        return;
    }
    fingerAt(ballAt.x);
}

float ScriptedPlayer::aimAngle() {
    return normalised(paddle_->indicator->transform().rotation());
}

int ScriptedPlayer::piecesLeft() {
    return static_cast<int>(host_.scene().countWithTag("brick") +
                            host_.scene().countWithTag("monster"));
}

// Needs the paddle and camera that battle() finds. A Moved is sent only when the screen point
// changes, and the point is kept for lift() to end the touch there.
void ScriptedPlayer::fingerAt(float worldX) {
    const engine::Vec3 at{worldX, paddle_->gameObject().transform().position().y, 0};
    const engine::Vec2 point = camera_->worldToScreenPoint(engine::Screen::of(host_.manager()), at);
    if (!fingerDown_) {
        host_.touch(point, engine::TouchPhase::Began);
        fingerDown_ = true;
    } else if (point.x != fingerAt_.x || point.y != fingerAt_.y) {
        host_.touch(point, engine::TouchPhase::Moved);
    }
    fingerAt_ = point;
}

// Does nothing without a held finger; otherwise it also steps a frame, so the release is handled
// before any later touch.
void ScriptedPlayer::lift() {
    if (!fingerDown_) return;
    host_.touch(fingerAt_, engine::TouchPhase::Ended);
    fingerDown_ = false;
    host_.step();
}

// The limit counts the host's frames rather than steps, since a step with a tap or a lift can take
// more than one.
bool ScriptedPlayer::playUntil(const std::function<bool()>& done, double limitSeconds) {
    const auto limit = host_.manager().frameIndex() + engine::framesForSeconds(limitSeconds);
    while (!done()) {
        if (host_.manager().frameIndex() >= limit) return false;
        step();
    }
    return true;
}

// False means a loss or a battle not ended in time; a caller that must tell them apart has to look
// at the result panels.
bool ScriptedPlayer::playBattle(double limitSeconds) {
    const bool ended = playUntil(
        [this] {
            GameManager* gm = battle();
            return gm && resultShown(*gm) && gm->flow.popup != "levelup";
        },
        limitSeconds);
    if (!ended) return false;
    lift();
    return shown(battle()->screen.result.winPanel);
}

}  // namespace play_test
