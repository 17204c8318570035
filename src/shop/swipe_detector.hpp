#pragma once
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/math.hpp"

// What a finger stroke on the info screen came to.
enum class Swipe : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

// Turns a finger stroke into one of the five swipe results, once a frame. Only the first touch
// counts; a stroke shorter than minSwipeLength, or one between 30 and 60 degrees from the
// horizontal, is no direction. The result is one value for every detector of the run, kept in
// the runtime, so that the controller reads it without finding the detector.
class TouchSwap : public engine::Cloneable<TouchSwap, engine::Behaviour> {
  public:
    static constexpr float kMinSwipeLength = 80;

    float minSwipeLength = kMinSwipeLength;
    engine::Vec2 firstPressPos;
    engine::Vec2 secondPressPos;
    engine::Vec2 currentSwipe;

    // The shared result: None whenever no finger is on the screen.
    static Swipe& swipeDirection();

    void onUpdate() override { DetectSwipe(); }
    void DetectSwipe();
};
