/*
 * Ties a behaviour's enabled flag, routines and delayed calls to its object and the manager's
 * schedulers. A change of the flag goes to the object, which decides the hooks to run. Routines
 * and calls are handed over with `this` as owner, by which they are later stopped or cancelled.
 */
#include "engine/core/behaviour.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_manager.hpp"

namespace engine {

// The copy keeps the flag and the registered calls, but its created, started and scheduled marks
// begin false, so it goes through its own hooks.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabled_(other.enabled_), calls_(other.calls_) {}

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag must be stored first, as the refresh reads it to choose between onEnable and
    // onDisable.
    gameObject().refreshActivation();
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

SceneManager& Behaviour::manager() const {
    return scene().manager();
}

RoutineId Behaviour::startRoutine(std::string name, Routine routine) {
    if (!gameObject().activeInHierarchy() || gameObject().isDestroyed()) {
        throw std::logic_error("routine '" + name + "' started on inactive object '" +
                               gameObject().name() + "'");
    }
    SceneManager& m = manager();
    // Marked before the start, because the routine runs at once up to its first wait.
    scheduled_ = true;
    gameObject().scheduled_ = true;
    return m.routines().start(this, std::move(name), std::move(routine), m.frameIndex());
}

void Behaviour::stopRoutine(RoutineId id) {
    manager().routines().stop(id);
}

void Behaviour::stopAllRoutines() {
    manager().routines().stopAll(this);
}

void Behaviour::invoke(const std::string& name, double delaySeconds) {
    auto it = calls_.find(name);
    if (it == calls_.end()) {
        throw std::logic_error("no call named '" + name + "' on '" + gameObject().name() + "'");
    }
    SceneManager& m = manager();
    // The pending call keeps its own copy of the function, so registering the name again affects
    // later invokes only.
    auto call = it->second;
    Ref<Behaviour> self = refAs<Behaviour>();
    scheduled_ = true;
    gameObject().scheduled_ = true;
    m.delayedCalls().schedule(this, name, m.frameIndex() + framesForSeconds(delaySeconds),
                              [call, self] { call(*self); });
}

void Behaviour::cancelInvoke(const std::string& name) {
    manager().delayedCalls().cancel(this, name);
}

void Behaviour::cancelInvoke() {
    manager().delayedCalls().cancelAll(this);
}

bool Behaviour::isInvoking(const std::string& name) const {
    return manager().delayedCalls().isPending(this, name);
}

}  // namespace engine
