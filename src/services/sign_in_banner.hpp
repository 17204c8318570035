#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/scene.hpp"

// The small "Signing in…" banner the local game services show over every screen while an
// authentication is pending, painted by our own code like the ad overlay. It takes no touches.
class SignInBanner : public engine::Cloneable<SignInBanner, engine::Behaviour> {
  public:
    static constexpr const char* kObjectName = "SignInBanner";
    static constexpr int kSortingOrder = 1001;
    static constexpr const char* kPlate = "services/sign_in_plate";
    static constexpr const char* kSpinner = "services/sign_in_spinner";
    static constexpr float kTurnPerFrame = 6;

    // The pictures, once per run.
    static void definePictures();

    // Turns the spinner.
    void onUpdate() override;
};

// Puts the banner over the scene, or takes it away.
void showSignInBanner(engine::Scene& scene, bool shown);
