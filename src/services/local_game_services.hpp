#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneManager;
}

// The local stand-in of the platform's game services. It holds no account: the settings
// "game_services_sign_in" ("success", "failure", or "cancel" for a player who closes the
// sign-in) and "game_services_sign_in_frames" choose how each authentication ends and how many
// frames later. One per run, kept in the runtime, so a new run starts unconfigured. It counts
// its calls, for tests.
class LocalGameServices {
  public:
    // The platform's default client configuration.
    struct ClientConfiguration {};

    struct Calls {
        int configurations = 0;
        int initializations = 0;
        int debugSwitches = 0;
        int activations = 0;
        int authentications = 0;
        int completions = 0;
        int signOuts = 0;
    };

    static LocalGameServices& current();

    ClientConfiguration defaultConfiguration();
    void initialize(const ClientConfiguration& configuration);
    void setDebugLog(bool on);
    // Makes the platform the active social platform and returns it.
    LocalGameServices& activate();
    // Signs the local user in. The completion runs once, on the main loop the set number of
    // frames later (never inside this call, and also after a scene change), with true when the
    // player is signed in. A completion still pending when its run ends never runs.
    void authenticate(engine::SceneManager& manager, std::function<void(bool)> completion);
    // Signs out at once; there is no completion.
    void signOut();

    int pendingAuthentications() const { return pending_; }
    bool debugLog() const { return debugLog_; }
    const Calls& calls() const { return calls_; }

  private:
    Calls calls_;
    int pending_ = 0;
    bool debugLog_ = false;
    // Gone with the run, so that a completion scheduled in an ended run is dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
