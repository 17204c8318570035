/*
 * Turns the saved player, items and skills into battle stats and shows them on the character and
 * the HUD. setCurrentdata gathers the input, leaves the arithmetic to computeBattleStats and
 * spreads the result over pictures, animator and texts. Within a dungeon hp is carried over from
 * the values already in stats, so there the outcome depends on the state before the call.
 */
#include <cmath>
#include <string>

#include "battle/actors/shown_picture.hpp"
#include "battle/battle_stats.hpp"
#include "battle/game_manager.hpp"
#include "data/item_master_data.hpp"
#include "data/save_system.hpp"
#include "data/tutorial_step.hpp"

void GameManager::setCurrentdata() {
    BattleStatsInput input;
    input.player = SaveSystem::LoadPlayer();
    input.items = SaveSystem::LoadItemOwn();
    input.catalogue = SaveSystem::getListItem();
    input.skills = SaveSystem::LoadSkill();
    const bool dungeon = isDungeonBattle();
    // The drafted slots are passed on only in a dungeon, so they cannot affect an ordinary battle.
    if (dungeon) {
        input.dungeon = DungeonSlots{dungeonEquipBall, dungeonEquipShield, dungeonEquipSoul1,
                                     dungeonEquipSoul2};
    }
    const BattleStats computed = computeBattleStats(input);

    // With no shield or no ball in the result, the pictures already shown stay as they are.
    if (computed.slots.shield) {
        showPicture(*equipedShield, ItemMasterData::getItemSprite(*computed.slots.shield, "upper"));
        showPicture(*screen.hud.showEquipedShield,
                    ItemMasterData::getItemSprite(*computed.slots.shield, "icon"));
    }
    if (computed.slots.ball) {
        const std::string upper = ItemMasterData::getItemSprite(*computed.slots.ball, "upper");
        showPicture(*equipedBall, upper);
        showPicture(*equipedBallShadow, upper);
        showPicture(*screen.hud.showEquipedBall,
                    ItemMasterData::getItemSprite(*computed.slots.ball, "icon"));
    }

    // Without an armor set the "base" pictures and animation index 1 are used.
    const std::string armorKey = computed.armorSet ? computed.armorSet->key : std::string("base");
    animatorChar->setInteger("armorSet", computed.armorSet ? computed.armorSet->animationIndex : 1);
    showPicture(*equipedArmor, ItemMasterData::getSetArmorSprite(armorKey));
    showPicture(*screen.levelUp.panelEquipedArmorLvup, ItemMasterData::getSetArmorSprite(armorKey));

    const bool fullHeal = !dungeon || (flow.gameStage == 1 && flow.gameLevel == 1);
    // carriedOverHp needs the old maxhp, so this has to run before the next line replaces it.
    stats.hp = fullHeal ? computed.maxhp : carriedOverHp(computed.maxhp, stats.maxhp, stats.hp);
    stats.maxhp = computed.maxhp;
    if (skipRandom) {
        // Without this flag UpdateLives would return at once while the game is disabled. The heal
        // is rounded up: a maxhp of 45 gives 4.5 and so 5.
        isHeal = true;
        UpdateLives(static_cast<int>(std::ceil(static_cast<double>(stats.maxhp) / 10)));
    }

    stats.atk = stats.damage = computed.atk;
    stats.def = computed.def;
    stats.spd = computed.spd;
    level = computed.level;
    screen.hud.hpText->setText(std::to_string(stats.hp));
    screen.hud.levelText->setText("Level " + std::to_string(level));

    // Dungeons and the tutorial call setAnimationAbility themselves when their cards are due.
    if (!dungeon && tutorialStep() >= TutorialStep::FirstBattleWon) setAnimationAbility();
}
