#pragma once

// What the world map calls on popups whose own behaviour lives elsewhere in the game: the
// settings popup, the login reward calendar and the star-reward popup implement these, and the
// world-map controller finds them on the popup objects it holds. A popup that is not in the scene
// (or not yet built) simply is not found.

class SettingsPopupLink {
  public:
    virtual ~SettingsPopupLink() = default;
    // Shows the sign-in button for the preference "playstoreSigned".
    virtual void CheckPlayStoreSignInOut() = 0;
};

class LoginCalendarLink {
  public:
    virtual ~LoginCalendarLink() = default;
    virtual void closePopupLoginRewardSuccess() = 0;
    virtual void RewardLoginDoubleReward() = 0;
};

class StarRewardPopupLink {
  public:
    virtual ~StarRewardPopupLink() = default;
    // Refreshes the popup for the controller's location in view; the argument is not read.
    virtual void setLocationStarInfo(int unused) = 0;
};
