#pragma once

// What the world map does for the game-services sign-in: shows the settings popup's sign-in
// button for the preference "playstoreSigned". The world map's controller implements it; the
// sign-in finds it by this type in the scene open at that moment.
class SignInButtonRefresh {
  public:
    virtual ~SignInButtonRefresh() = default;
    virtual void CheckPlayStoreSignInOut() = 0;
};
