#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.hpp"
#include "engine/time/routine.hpp"
#include "engine/time/routine_scheduler.hpp"

namespace engine {

class SceneManager;

// A component with game logic. The engine calls its hooks behind the exception wall:
// onCreate when its object comes into a running scene (scene load, instantiate, or when added
// to a live object), onStart before its first update, onUpdate every frame while it is enabled
// and its object active, onEnable/onDisable as that changes, onDestroy when it goes.
class Behaviour : public Component {
  public:
    Behaviour* asBehaviour() final { return this; }
    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it ends when this object is destroyed or
    // deactivated. `name` appears in the log if it fails.
    RoutineId startRoutine(std::string name, Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed named calls: register a method under a name, then invoke it some seconds ahead.
    template <class D>
    void registerCall(const std::string& name, void (D::*method)()) {
        calls_[name] = [method](Behaviour& self) { (static_cast<D&>(self).*method)(); };
    }
    void invoke(const std::string& name, double delaySeconds);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    SceneManager& manager() const;

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

  private:
    friend class GameObject;
    friend class Scene;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    // A routine or a delayed call was ever given to the scheduler for this behaviour.
    bool scheduled_ = false;
    std::map<std::string, std::function<void(Behaviour&)>> calls_;
};

}  // namespace engine
