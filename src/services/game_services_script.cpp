#include "services/game_services_script.hpp"

#include "data/pref_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "services/local_game_services.hpp"
#include "services/sign_in_banner.hpp"
#include "services/sign_in_button_refresh.hpp"

namespace {

// The class-wide state, kept in the runtime so that every run (and every test) starts without
// a live object and with the platform unconfigured.
struct GameServicesState {
    engine::Ref<GameServicesScript> instance;
    LocalGameServices* platform = nullptr;
};

GameServicesState& state() {
    return engine::Runtime::current().state<GameServicesState>();
}

engine::Preferences& prefs() {
    return engine::Runtime::current().prefs();
}

}  // namespace

GameServicesScript& GameServicesScript::create(engine::Scene& scene) {
    return scene.createObject(kObjectName).addComponent<GameServicesScript>();
}

GameServicesScript* GameServicesScript::Instance() {
    const engine::Ref<GameServicesScript>& instance = state().instance;
    return instance ? instance.get() : nullptr;
}

void GameServicesScript::onCreate() {
    GameServicesScript* live = Instance();
    if (live && live != this) {
        scene().destroy(gameObject());
        return;
    }
    state().instance = refAs<GameServicesScript>();
    gameObject().dontDestroyOnLoad();
}

void GameServicesScript::onStart() {
    ms = scene().findObjectOfType<SignInButtonRefresh>();
    if (prefs().getInt(PrefKeys::playstoreSigned) != 1) return;
    if (prefs().getInt(PrefKeys::tutorialSeq) <= 4) return;
    // Signed in before: signs in again, without touching the button or a preference that is
    // already 1.
    configureOnce().authenticate(manager(), [](bool success) {
        if (success) {
            engine::logger().info("Login Success");
            prefs().setInt(PrefKeys::playstoreSigned, 1);
        } else {
            engine::logger().info("Failed Login");
        }
    });
}

void GameServicesScript::onUpdate() {
    showSignInBanner(scene(), LocalGameServices::current().pendingAuthentications() > 0);
}

void GameServicesScript::PlayStoreSignout() {
    if (prefs().getInt(PrefKeys::playstoreSigned) != 1) {
        PlaystoreSignin();
        return;
    }
    engine::logger().info("Sign out");
    LocalGameServices::current().signOut();
    prefs().setInt(PrefKeys::playstoreSigned, 0);
    refresh();
}

void GameServicesScript::PlaystoreSignin() {
    configureOnce().authenticate(manager(), [self = refAs<GameServicesScript>()](bool success) {
        if (!success) {
            engine::logger().info("Failed Login");
            return;
        }
        engine::logger().info("Login Success");
        prefs().setInt(PrefKeys::playstoreSigned, 1);
        if (self) self->refresh();
    });
}

LocalGameServices& GameServicesScript::configureOnce() {
    GameServicesState& s = state();
    if (!s.platform) {
        LocalGameServices& services = LocalGameServices::current();
        services.initialize(services.defaultConfiguration());
        services.setDebugLog(true);
        s.platform = &services.activate();
    }
    return *s.platform;
}

void GameServicesScript::refresh() {
    // The world map open now: the one found at the start is gone after its visit, and a run
    // that starts on the title has none.
    ms = manager().scene().findObjectOfType<SignInButtonRefresh>();
    if (ms) ms->CheckPlayStoreSignInOut();
}
