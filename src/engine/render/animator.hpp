#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.hpp"

namespace engine {

class Animator;

// One state of an animator: when its conditions hold it shows its frames, one after another
// at a steady rate, looping or stopping on the last.
class AnimatorState {
  public:
    AnimatorState(std::string name, std::vector<std::string> frames, float framesPerSecond,
                  bool loop);

    AnimatorState& whenTrue(std::string parameter);
    AnimatorState& whenFalse(std::string parameter);
    AnimatorState& whenEquals(std::string parameter, int value);
    AnimatorState& whenAbove(std::string parameter, int value);
    AnimatorState& whenBelow(std::string parameter, int value);

    const std::string& name() const { return name_; }
    bool holds(const Animator& animator) const;
    // The frame shown once the state has run this many seconds.
    const std::string& frameAt(double seconds) const;

  private:
    enum class Test { True, False, Equals, Above, Below };
    struct Condition {
        std::string parameter;
        Test test;
        int value;
    };

    std::string name_;
    std::vector<std::string> frames_;
    float framesPerSecond_;
    bool loop_;
    std::vector<Condition> conditions_;
};

// Drives the picture of its object's sprite or image from named bool and int parameters.
// States are tried in the order they were added and the first whose conditions all hold is
// shown, so a state without conditions, added last, is the default. Parameters that were never
// set read false and 0.
class Animator : public Cloneable<Animator, Behaviour> {
  public:
    AnimatorState& addState(std::string name, std::vector<std::string> frames,
                            float framesPerSecond = 10, bool loop = true);

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // The shown state's name; empty when no state holds.
    const std::string& currentState() const { return current_; }

    void onEnable() override;
    void onUpdate() override;

  private:
    // Picks the state for the parameters and shows the frame due, restarting a changed state.
    void refresh();

    std::vector<AnimatorState> states_;
    std::map<std::string, bool> bools_;
    std::map<std::string, int> ints_;
    std::string current_;
    double stateSeconds_ = 0;
};

}  // namespace engine
