#pragma once
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

// The resource bar at the top of the menu screens: it shows gold, gems, energy and the time to the
// next energy unit, gives energy back over time while the screen is open, and, as its screen
// starts, runs the daily and weekly resets. Other screens find it by type and call
// loadGameInfoData after every change of gold, gems or energy.
//
// The scene-start work runs in the creation hook, so the resets are done before any controller's
// start hook reads the counters they zero.
class LoadGameInfo : public engine::Cloneable<LoadGameInfo, engine::Behaviour> {
  public:
    static constexpr int kEnergyCeiling = 20;
    static constexpr int kRestoreSeconds = 180;
    static constexpr const char* kShopScene = "ShopScene";
    static constexpr const char* kFreeEnergyText = "FREE";
    static constexpr const char* kFullText = "(Full)";

    // Set up by the scene data (buildResourceBar).
    engine::Ref<engine::Text> textGold;
    engine::Ref<engine::Text> textGem;
    engine::Ref<engine::Text> textEnergy;
    engine::Ref<engine::Text> textTimer;
    // The restore's ceiling, set to 20 when the screen starts.
    int maxEnergy = kEnergyCeiling;
    // The energy shown and raised by the restore; reloaded from the player record by Load.
    int totalEnergy = 0;
    engine::DateTime nextEnergyTime;
    engine::DateTime lastAddedTime;
    // Seconds per energy unit; a screen may give another positive number.
    int restoreDuration = kRestoreSeconds;

    // Shows the player's gold and gems, reloads the energy state and shows the energy. Does not
    // restart the restore.
    void loadGameInfoData();
    void goToShop();
    // Reloads the energy and both timer keys; while energy is at the ceiling or above, the next
    // unit is due now.
    void Load();
    void Save();
    void UpdateEnergy();
    void UpdateTimer();

    // Now for an empty text, and also for a text not in the fixed date form (logged once).
    static engine::DateTime StringToDate(const std::string& text);
    // The first date on or after `date` that falls on `weekday` (0 Sunday ... 6 Saturday), at
    // the same time of day.
    static engine::DateTime GetNextWeekday(engine::DateTime date, int weekday);
    static engine::DateTime AddDuration(engine::DateTime time, int seconds);
    // One restore pass a frame until energy reaches the ceiling.
    engine::Routine RestoreRoutine();

    void onCreate() override;

  private:
    void restorePass();
};
