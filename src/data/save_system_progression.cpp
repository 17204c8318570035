/*
 * Applies gains and costs to the stored player, consumables and inventory. Each operation loads
 * the current record, changes it in memory and saves it whole, so callers pass differences, not
 * totals. A player change also compares the level before and after the new experience to work out
 * the points, and leaves the level registers at the new experience. The energy clock is touched
 * last, once the player has been saved.
 */
#include <chrono>
#include <stdexcept>
#include <string>

#include "data/item_catalogue.hpp"
#include "data/owned_item.hpp"
#include "data/pref_keys.hpp"
#include "data/saturating_int.hpp"
#include "data/save_system.hpp"
#include "engine/platform/date_text.hpp"
#include "engine/platform/runtime.hpp"

namespace {

constexpr std::int32_t kEnergyCeiling = 20;
constexpr std::chrono::seconds kEnergyRestoreTime{180};

// The restore counts its next unit from the moment energy first falls below the ceiling, not
// from whenever the bar last looked at a full energy.
void startEnergyClockOnDrop(std::int32_t before, std::int32_t after) {
    // Only the crossing counts: 20 to 19 starts the clock, while 19 to 14 leaves a running one
    // alone and 25 to 20 needs none.
    if (before < kEnergyCeiling || after >= kEnergyCeiling) return;
    engine::Runtime& runtime = engine::Runtime::current();
    runtime.prefs().setString(PrefKeys::sysNextEnergyTime,
                              engine::toDateText(runtime.clock().now() + kEnergyRestoreTime));
}

}  // namespace

void SaveSystem::PlayerStatusChanges(std::int32_t addedExp, std::int32_t addedHp,
                                     std::int32_t addedAtk, std::int32_t addedDef,
                                     std::int32_t addedSpd, std::int32_t,
                                     std::int32_t addedRemainingPoint, std::int32_t addedGold,
                                     std::int32_t addedGem, std::int32_t addedEnergy,
                                     std::int32_t addedMaxSlot, bool changeisFreeAds,
                                     bool changeisFreeEnergy) {
    PlayerData p = LoadPlayer();
    const std::int32_t energyBefore = p.energy;
    engine::Runtime::current().prefs().setInt(PrefKeys::lastEnergy, energyBefore);
    // Has to be read before the experience changes, since the points below come from the
    // difference between the two levels.
    const std::int32_t levelBefore = getLevel(p.exp);

    p.exp = addSaturated(p.exp, addedExp);
    p.maxSlot = addSaturated(p.maxSlot, addedMaxSlot);
    p.hp = addSaturated(p.hp, addedHp);
    p.atk = addSaturated(p.atk, addedAtk);
    p.def = addSaturated(p.def, addedDef);
    p.spd = addSaturated(p.spd, addedSpd);
    p.gold = addSaturated(p.gold, addedGold);
    p.gem = addSaturated(p.gem, addedGem);
    p.energy = addSaturated(p.energy, addedEnergy);
    p.isFreeAds = p.isFreeAds || changeisFreeAds;
    p.isFreeEnergy = p.isFreeEnergy || changeisFreeEnergy;

    const std::int32_t levelAfter = getLevel(p.exp);
    p.totalPoint = levelAfter - 1;
    // Going from 5 to 20 experience rises from level 1 to 3 and adds 2 points on top of the
    // caller's own delta. Experience taken away works in reverse and removes points with the lost
    // levels. The inner sum is made in 64 bits so that it cannot overflow before it is clamped.
    p.remainingPoint = addSaturated(p.remainingPoint,
                                    std::int64_t{addedRemainingPoint} + (levelAfter - levelBefore));

    SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint, p.gold, p.gem,
               p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
    // Runs after the save, so a save that throws does not move the due time.
    startEnergyClockOnDrop(energyBefore, p.energy);
}

void SaveSystem::ConsumeDataChanges(std::int32_t item1, std::int32_t item2, std::int32_t item3,
                                    std::int32_t item4, std::int32_t item5, std::int32_t item6,
                                    std::int32_t item7, std::int32_t item8, std::int32_t item9) {
    const ConsumeData c = LoadConsume();
    SaveConsumeItem(
        addSaturated(c.item1, item1), addSaturated(c.item2, item2), addSaturated(c.item3, item3),
        addSaturated(c.item4, item4), addSaturated(c.item5, item5), addSaturated(c.item6, item6),
        addSaturated(c.item7, item7), addSaturated(c.item8, item8), addSaturated(c.item9, item9));
}

void SaveSystem::GetItemTarget(std::int32_t getItemId) {
    // The test is made while the id is still signed; the cast to size_t further down would turn a
    // negative id into a huge index.
    if (getItemId < 0 || getItemId >= kItemCatalogueSize) {
        throw std::out_of_range("SaveSystem.GetItemTarget: no catalogue item " +
                                std::to_string(getItemId) + " (ids are 0 to " +
                                std::to_string(kItemCatalogueSize - 1) + ")");
    }
    ItemData items = LoadItemOwn();
    const std::vector<Item> catalogue = itemCatalogue();
    // Read before the add, so it is the position the new item will take: an inventory of 4 holds
    // ids 0 to 3 and the copy gets 4.
    const auto id = static_cast<std::int32_t>(items.itemOwn.size());
    items.itemOwn.add(ownedCopyOf(catalogue[static_cast<std::size_t>(getItemId)], id, false));
    SaveItem(items.itemOwn);
}
