#include "data/load_game_info.hpp"

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "data/periodic_resets.hpp"
#include "data/pref_keys.hpp"
#include "data/save_records.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/platform/runtime.hpp"

namespace {

engine::Runtime& runtime() {
    return engine::Runtime::current();
}

engine::DateTime now() {
    return runtime().clock().now();
}

// As a two-digit field: 5 gives "05".
std::string twoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The minutes and seconds components of a span, truncated toward zero: 3725 s gives "02:05". A
// unit already due (the bar shows an older energy than was saved) reads "00:00", never a
// negative time.
std::string minutesAndSeconds(engine::DateTime::Millis span) {
    const long long seconds =
        std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(span).count());
    return twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace

void LoadGameInfo::onCreate() {
    textEnergy->setText("");
    textTimer->setText("");
    maxEnergy = kEnergyCeiling;
    loadGameInfoData();
    Load();
    startRoutine("RestoreRoutine", RestoreRoutine());
    const engine::DateTime started = now();
    PeriodicResets::runDaily(started);
    PeriodicResets::runWeekly(started);
}

void LoadGameInfo::loadGameInfoData() {
    const PlayerData player = SaveSystem::LoadPlayer();
    textGold->setText(std::to_string(player.gold));
    textGem->setText(std::to_string(player.gem));
    Load();
    UpdateEnergy();
}

void LoadGameInfo::goToShop() {
    manager().loadScene(kShopScene);
}

void LoadGameInfo::Load() {
    totalEnergy = SaveSystem::LoadPlayer().energy;
    engine::Preferences& prefs = runtime().prefs();
    if (totalEnergy >= maxEnergy) {
        prefs.setString(PrefKeys::sysNextEnergyTime, engine::toDateText(now()));
    }
    nextEnergyTime = StringToDate(prefs.getString(PrefKeys::sysNextEnergyTime));
    lastAddedTime = StringToDate(prefs.getString(PrefKeys::sysLastAddedTime));
}

void LoadGameInfo::Save() {
    engine::Preferences& prefs = runtime().prefs();
    prefs.setString(PrefKeys::sysNextEnergyTime, engine::toDateText(nextEnergyTime));
    prefs.setString(PrefKeys::sysLastAddedTime, engine::toDateText(lastAddedTime));
}

void LoadGameInfo::UpdateEnergy() {
    if (SaveSystem::LoadPlayer().isFreeEnergy) {
        textEnergy->setText(kFreeEnergyText);
    } else {
        textEnergy->setText(std::to_string(totalEnergy) + "/" + std::to_string(kEnergyCeiling));
    }
}

void LoadGameInfo::UpdateTimer() {
    if (totalEnergy < maxEnergy) {
        textTimer->setText(minutesAndSeconds(nextEnergyTime - now()));
    } else {
        textTimer->setText(kFullText);
    }
}

engine::DateTime LoadGameInfo::StringToDate(const std::string& text) {
    if (text.empty()) return now();
    if (auto parsed = engine::parseDateText(text)) return *parsed;
    return now();
}

engine::DateTime LoadGameInfo::GetNextWeekday(engine::DateTime date, int weekday) {
    const int days = (weekday + 7 - date.weekday()) % 7;
    return date + std::chrono::days(days);
}

engine::DateTime LoadGameInfo::AddDuration(engine::DateTime time, int seconds) {
    return time + std::chrono::seconds(seconds);
}

engine::Routine LoadGameInfo::RestoreRoutine() {
    UpdateTimer();
    UpdateEnergy();
    while (totalEnergy < maxEnergy) {
        restorePass();
        co_await engine::nextFrame();
    }
}

// Units fall due one restoreDuration apart, counted from the due time (or from the last grant,
// when that came later); time left over when the ceiling is reached is not kept. The due time
// starts when energy falls below the ceiling (PlayerStatusChanges records it), so no unit is
// granted for time spent full and none has to be taken back. The pass counts from the balance
// on record now, not from the one the bar last showed, and adds only the units it counted: an
// entry paid in the meantime stays paid.
void LoadGameInfo::restorePass() {
    if (restoreDuration <= 0) {
        throw std::runtime_error("the energy restore needs a positive restoreDuration, not " +
                                 std::to_string(restoreDuration) + " seconds");
    }
    const engine::DateTime current = now();
    engine::DateTime next = nextEnergyTime;
    const std::int32_t recordEnergy = SaveSystem::LoadPlayer().energy;
    totalEnergy = recordEnergy;
    int added = 0;
    while (current > next && totalEnergy < maxEnergy && recordEnergy < kEnergyCeiling) {
        ++totalEnergy;
        ++added;
        if (lastAddedTime > next) next = lastAddedTime;
        next = AddDuration(next, restoreDuration);
    }
    if (added > 0) {
        lastAddedTime = current;
        nextEnergyTime = next;
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, 0, added, 0, false, false);
    }
    UpdateTimer();
    UpdateEnergy();
    Save();
}
