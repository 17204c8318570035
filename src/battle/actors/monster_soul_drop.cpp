// The soul drop of a dying monster: the rare-kill counters, the re-count of the level, and the
// roll that may put the kind's soul straight into the inventory.
#include <exception>

#include "battle/actors/battle_events.hpp"
#include "battle/actors/battle_rules.hpp"
#include "battle/actors/monster_script.hpp"
#include "battle/actors/monster_soul_table.hpp"
#include "battle/actors/percent_roll.hpp"
#include "data/item_catalogue.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/render/animator.hpp"

namespace {

constexpr double kPickupSeconds = 2;

}  // namespace

void MonsterScript::chanceDropSoul() {
    countRareKill();
    events->UpdateNumberOfBricks();

    const int draw = percentRoll();
    if (draw > dropChance || isGetSoul) return;
    isGetSoul = true;
    events->playGetItemSoul();
    showSoulPickup(grantSoul());
}

void MonsterScript::countRareKill() {
    if (monster_souls::countsAsWeeklyRare(monsterID, rules->battleLocation())) {
        engine::Preferences& prefs = engine::Runtime::current().prefs();
        prefs.setInt(PrefKeys::weeklyTotalRare, prefs.getInt(PrefKeys::weeklyTotalRare) + 1);
    }
    // The quest file is rewritten on every death; a failure costs only the counter.
    try {
        const QuestData quest = SaveSystem::LoadQuest();
        std::vector<std::int32_t> other = quest.other;
        const int element = monster_souls::rareKillCounterOf(monsterID);
        if (element != monster_souls::kNone && element < static_cast<int>(other.size())) {
            other[static_cast<std::size_t>(element)] += 1;
        }
        SaveSystem::SaveQuest(quest.progress, other);
    } catch (const std::exception& e) {
        engine::logger().error(
            "Monster '{}' died: the rare-kill counters could not be updated ({})", monsterID,
            e.what());
    }
}

int MonsterScript::grantSoul() {
    const int soul = monster_souls::soulItemOf(monsterID);
    // A failed inventory save costs only the soul: the pickup still shows and the death goes on.
    try {
        if (soul == monster_souls::kNone) {
            SaveSystem::SaveItem(SaveSystem::LoadItemOwn().itemOwn);
            return 1;
        }
        SaveSystem::GetItemTarget(soul);
    } catch (const std::exception& e) {
        engine::logger().error("Monster '{}' died: its soul {} could not be saved ({})", monsterID,
                               soul, e.what());
        return 1;
    }
    events->updateGetItemID(soul);
    const std::string grade = itemCatalogue()[static_cast<std::size_t>(soul)].grade;
    return grade.size() == 1 && grade[0] >= '1' && grade[0] <= '5' ? grade[0] - '0' : 1;
}

void MonsterScript::showSoulPickup(int grade) {
    engine::GameObject& pickup = scene().instantiate(*soulGet, transform().position());
    pickup.transform().setRotation(transform().rotation());
    pickup.component<engine::Animator>()->setInteger("grade", grade);
    scene().destroy(pickup, kPickupSeconds);
}
