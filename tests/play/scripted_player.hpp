#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/ball_script.hpp"
#include "battle/actors/paddle_script.hpp"
#include "battle/game_manager.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/camera.hpp"

namespace play_test {

// How the scripted player plays.
struct PlayStyle {
    // Launch angles in degrees (counter-clockwise from straight up), used in turn, one per
    // launch: the finger lifts once the sweeping aim has come this close to the angle.
    std::vector<float> aims = {28.8f, 331.2f, 14.4f, 345.6f, 43.2f, 316.8f};
    // The face-down card the player turns, 1 to 5.
    int cardPlace = 1;
    // The gear offer the player picks in a dungeon, 1 to 4.
    int gearPlace = 1;
    // A flight that breaks nothing for this long is given up: the paddle steps aside, the
    // ball falls, and the next launch takes the next angle.
    double givingUpSeconds = 15;
};

// A player for whole battles headless: it plays through the test host's touches and taps only,
// as a person would. It taps the tutorial dialog on once a line is typed, turns a card and takes
// it, picks gear, closes the level-up popup, holds the paddle under the ball and launches once
// the aim reaches the angle of its style. It never touches the result page: the run decides.
class ScriptedPlayer {
  public:
    explicit ScriptedPlayer(engine::TestHost& host, PlayStyle style = {});

    // One frame of play (two when it taps a button).
    void step();
    // Plays until `done` holds, at most `limitSeconds` of battle time; returns whether it held.
    bool playUntil(const std::function<bool()>& done, double limitSeconds);
    // Plays until the result page shows; returns whether the battle was won.
    bool playBattle(double limitSeconds);
    // Taps a button as the player does: the finger on the field lifts first.
    void tap(const std::string& path);

    // A careless player launches as usual but never catches the ball.
    void setCareless(bool careless) { careless_ = careless; }

    int launches() const { return launches_; }
    int givenUp() const { return givenUp_; }

  private:
    // The battle's controller and actors, looked up once per battle scene.
    GameManager* battle();
    bool resultShown(GameManager& gm);
    bool popupStep(GameManager& gm);
    void fieldStep(GameManager& gm);
    void fingerAt(float worldX);
    void lift();
    float aimAngle();
    int piecesLeft();

    engine::TestHost& host_;
    PlayStyle style_;
    engine::Ref<GameManager> gm_;
    engine::Ref<PaddleScript> paddle_;
    engine::Ref<BallScript> ball_;
    engine::Ref<engine::Camera> camera_;
    bool fingerDown_ = false;
    engine::Vec2 fingerAt_{};
    std::size_t nextAim_ = 0;
    int launches_ = 0;
    int givenUp_ = 0;
    bool wasInPlay_ = false;
    bool givingUp_ = false;
    bool careless_ = false;
    int lastPieces_ = -1;
    int framesWithoutBreak_ = 0;
};

}  // namespace play_test
