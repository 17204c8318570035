/*
 * Chooses a picture from named parameters and the time spent in the current state. Setting a
 * parameter on an active object, enabling it and each update all lead to refresh, which picks the
 * first state that holds and hands its due frame to the object's PictureTarget. The state's time
 * goes back to 0 when the chosen name changes.
 */
#include "engine/render/animator.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/render/picture_target.hpp"
#include "engine/time/frame_clock.hpp"

namespace engine {

AnimatorState::AnimatorState(std::string name, std::vector<std::string> frames,
                             float framesPerSecond, bool loop)
    : name_(std::move(name)),
      frames_(std::move(frames)),
      framesPerSecond_(framesPerSecond),
      loop_(loop) {
    if (frames_.empty()) throw std::invalid_argument("state '" + name_ + "' needs a frame");
    // Written as a negation so that NaN is refused as well.
    if (!(framesPerSecond_ > 0)) {
        throw std::invalid_argument("state '" + name_ + "' needs a frame rate above 0");
    }
}

AnimatorState& AnimatorState::whenTrue(std::string parameter) {
    conditions_.push_back({std::move(parameter), Test::True, 0});
    return *this;
}
AnimatorState& AnimatorState::whenFalse(std::string parameter) {
    conditions_.push_back({std::move(parameter), Test::False, 0});
    return *this;
}
AnimatorState& AnimatorState::whenEquals(std::string parameter, int value) {
    conditions_.push_back({std::move(parameter), Test::Equals, value});
    return *this;
}
AnimatorState& AnimatorState::whenAbove(std::string parameter, int value) {
    conditions_.push_back({std::move(parameter), Test::Above, value});
    return *this;
}
AnimatorState& AnimatorState::whenBelow(std::string parameter, int value) {
    conditions_.push_back({std::move(parameter), Test::Below, value});
    return *this;
}

// All conditions must pass; with none the loop is skipped and the state holds.
bool AnimatorState::holds(const Animator& animator) const {
    for (const Condition& c : conditions_) {
        bool ok = false;
        switch (c.test) {
            case Test::True:
                ok = animator.getBool(c.parameter);
                break;
            case Test::False:
                ok = !animator.getBool(c.parameter);
                break;
            case Test::Equals:
                ok = animator.getInteger(c.parameter) == c.value;
                break;
            case Test::Above:
                ok = animator.getInteger(c.parameter) > c.value;
                break;
            case Test::Below:
                ok = animator.getInteger(c.parameter) < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

const std::string& AnimatorState::frameAt(double seconds) const {
    // The small addition keeps a sum of frame times that falls just short of a boundary from
    // showing the old frame once more. With 4 frames at 10 a second, 0.4 seconds gives index 4,
    // which becomes 0 when looping and 3 otherwise. The constructor's refusal of an empty list
    // keeps both the remainder and size() - 1 valid.
    auto index = static_cast<std::size_t>(std::floor(seconds * framesPerSecond_ + 1e-6));
    index = loop_ ? index % frames_.size() : std::min(index, frames_.size() - 1);
    return frames_[index];
}

AnimatorState& Animator::addState(std::string name, std::vector<std::string> frames,
                                  float framesPerSecond, bool loop) {
    // The states live in a vector, so adding another may move them: finish the conditions on the
    // returned reference before the next addState.
    states_.emplace_back(std::move(name), std::move(frames), framesPerSecond, loop);
    return states_.back();
}

void Animator::setBool(const std::string& name, bool value) {
    bools_[name] = value;
    // An inactive object only stores the value; onEnable picks the state up later.
    if (gameObject().activeInHierarchy()) refresh();
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setInteger(const std::string& name, int value) {
    ints_[name] = value;
    if (gameObject().activeInHierarchy()) refresh();
}

int Animator::getInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

// Tells a parameter set to false or 0 from one never set, which the getters cannot.
bool Animator::hasParameter(const std::string& name) const {
    return bools_.count(name) > 0 || ints_.count(name) > 0;
}

void Animator::onEnable() {
    refresh();
}

void Animator::onUpdate() {
    // Time is added before the choice, so a state entered in this update starts at 0 and shows its
    // first frame.
    stateSeconds_ += kFrameSeconds;
    refresh();
}

void Animator::refresh() {
    const AnimatorState* chosen = nullptr;
    for (const AnimatorState& s : states_) {
        if (s.holds(*this)) {
            chosen = &s;
            break;
        }
    }
    std::string name = chosen ? chosen->name() : std::string();
    // States are told apart by name alone, so a move between two of the same name keeps the time
    // running.
    if (name != current_) {
        current_ = std::move(name);
        stateSeconds_ = 0;
    }
    // With no state holding, the last picture stays on the target.
    if (!chosen) return;
    auto* target = gameObject().getComponent<PictureTarget>();
    if (target) target->setPicture(chosen->frameAt(stateSeconds_));
}

}  // namespace engine
