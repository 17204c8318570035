/*
 * Imitates a sign-in with a delayed call on the scene manager. authenticate settles the outcome at
 * once and raises the pending count, and the completion lowers it again, so pendingAuthentications
 * covers the frames in between. signOut only counts itself: a sign-in still pending goes on and
 * can report success afterwards.
 */
#include "services/local_game_services.hpp"

#include "engine/core/scene_manager.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"

namespace {

// The owner of the completions among the delayed calls; they are never cancelled by owner.
constexpr int kCompletionOwner = 0;

// "failure" and "cancel" both give false, so a completion cannot tell them apart.
bool nextOutcome() {
    const std::string& outcome =
        engine::Runtime::current().settings().getString("game_services_sign_in");
    if (outcome == "success") return true;
    if (outcome == "failure" || outcome == "cancel") return false;
    engine::logger().warn(
        "game_services_sign_in is \"{}\", not success, failure or cancel: the "
        "sign-in succeeds",
        engine::escapeForLog(outcome));
    return true;
}

}  // namespace

LocalGameServices& LocalGameServices::current() {
    return engine::Runtime::current().state<LocalGameServices>();
}

LocalGameServices::ClientConfiguration LocalGameServices::defaultConfiguration() {
    ++calls_.configurations;
    return {};
}

void LocalGameServices::initialize(const ClientConfiguration&) {
    ++calls_.initializations;
}

void LocalGameServices::setDebugLog(bool on) {
    ++calls_.debugSwitches;
    debugLog_ = on;
}

LocalGameServices& LocalGameServices::activate() {
    ++calls_.activations;
    return *this;
}

void LocalGameServices::authenticate(engine::SceneManager& manager,
                                     std::function<void(bool)> completion) {
    ++calls_.authentications;
    ++pending_;
    const bool success = nextOutcome();
    const int frames = engine::Runtime::current().settings().getInt("game_services_sign_in_frames");
    std::weak_ptr<int> alive = alive_;
    // The due frame is absolute: asked at frame 100 with a setting of 30, the completion is due at
    // frame 130.
    manager.delayedCalls().schedule(&kCompletionOwner, "game services sign-in",
                                    manager.frameIndex() + frames,
                                    [this, alive, success, completion = std::move(completion)] {
                                        // The lambda holds a bare this, so the weak pointer has to
                                        // be tested before any member is touched; alive_ goes when
                                        // the object goes.
                                        if (alive.expired()) return;
                                        // Lowered before the completion runs, so a completion that
                                        // reads the count no longer finds its own sign-in in it.
                                        --pending_;
                                        ++calls_.completions;
                                        completion(success);
                                    });
}

void LocalGameServices::signOut() {
    ++calls_.signOuts;
}
