#include <cmath>
#include <string>

#include "battle/battle_stats.hpp"
#include "battle/game_manager.hpp"
#include "battle/shown_picture.hpp"
#include "data/item_master_data.hpp"
#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"

void GameManager::setCurrentdata() {
    BattleStatsInput input;
    input.player = SaveSystem::LoadPlayer();
    input.items = SaveSystem::LoadItemOwn();
    input.catalogue = SaveSystem::getListItem();
    input.skills = SaveSystem::LoadSkill();
    const bool dungeon = isDungeonBattle();
    if (dungeon) {
        input.dungeon = DungeonSlots{dungeonEquipBall, dungeonEquipShield, dungeonEquipSoul1,
                                     dungeonEquipSoul2};
    }
    const BattleStats stats = computeBattleStats(input);

    if (stats.slots.shield) {
        showPicture(*equipedShield, ItemMasterData::getItemSprite(*stats.slots.shield, "upper"));
        showPicture(*showEquipedShield, ItemMasterData::getItemSprite(*stats.slots.shield, "icon"));
    }
    if (stats.slots.ball) {
        const std::string upper = ItemMasterData::getItemSprite(*stats.slots.ball, "upper");
        showPicture(*equipedBall, upper);
        showPicture(*equipedBallShadow, upper);
        showPicture(*showEquipedBall, ItemMasterData::getItemSprite(*stats.slots.ball, "icon"));
    }

    const std::string armorKey = stats.armorSet ? stats.armorSet->key : std::string("base");
    animatorChar->setInteger("armorSet", stats.armorSet ? stats.armorSet->animationIndex : 1);
    showPicture(*equipedArmor, ItemMasterData::getSetArmorSprite(armorKey));
    showPicture(*panelEquipedArmorLvup, ItemMasterData::getSetArmorSprite(armorKey));

    const bool fullHeal = !dungeon || (gameStage == 1 && gameLevel == 1);
    hp = fullHeal ? stats.maxhp : carriedOverHp(stats.maxhp, maxhp, hp);
    maxhp = stats.maxhp;
    if (skipRandom) {
        isHeal = true;
        UpdateLives(static_cast<int>(std::ceil(static_cast<double>(maxhp) / 10)));
    }

    atk = damage = stats.atk;
    def = stats.def;
    spd = stats.spd;
    level = stats.level;
    hpText->setText(std::to_string(hp));
    levelText->setText("Level " + std::to_string(level));

    const int tutorialSeq = engine::Runtime::current().prefs().getInt(PrefKeys::tutorialSeq);
    if (!dungeon && tutorialSeq > 1) setAnimationAbility();
}
