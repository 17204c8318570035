#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"

class LocalGameServices;
class SignInButtonRefresh;

// Signs the player in to and out of the platform's game services (the local stand-in,
// LocalGameServices). The first object of a run lives for the whole run; a later copy removes
// itself as it is created. When the live object starts it signs in by itself if the player was
// signed in before ("playstoreSigned" 1) and is past the tutorial; the settings popup's sign-in
// button toggles between signing out and signing in. The state is the preference.
class GameServicesScript : public engine::Cloneable<GameServicesScript, engine::Behaviour> {
  public:
    static constexpr const char* kObjectName = "GameServices";

    // The world map open when the object started or when it last refreshed; none elsewhere.
    engine::Ref<SignInButtonRefresh> ms;

    // Places the object in a scene; only the first one of a run stays.
    static GameServicesScript& create(engine::Scene& scene);
    // The live object, or null before the first one was made in this run.
    static GameServicesScript* Instance();

    void onCreate() override;
    void onStart() override;
    // Shows the "Signing in…" banner while an authentication is pending.
    void onUpdate() override;

    // The sign-in button: signs out while signed in, else starts a sign-in.
    void PlayStoreSignout();
    void PlaystoreSignin();

  private:
    LocalGameServices& configureOnce();
    // Shows the outcome on the sign-in button of the world map open now, if one is.
    void refresh();
};
