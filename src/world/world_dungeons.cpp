/*
 * Holds the fixed table of the five dungeons and a separate row for the weekend list, and works
 * out the title to show for a row. The rows carry pointers to members of the menu stage
 * controller, so generic code can reach a dungeon's popup, flag and methods once it has a
 * controller to apply them to.
 */
#include "world/world_dungeons.hpp"

#include "data/localization_data.hpp"
#include "world/touch_controller_menu_stage.hpp"

namespace {

using T = TouchControllerMenuStage;

// The order is relied on elsewhere: the popup builders take rows 0 to 4 by index. Values follow
// the member order of DungeonRow, where neighbours of the same type can be swapped without a
// compile error.
const std::array<DungeonRow, kDungeonCount> kRows{{
    {"Blaze", "blaze", "popupBlaze", "BattleBlaze", "blaze", "dNameBlaze", "",
     "Fire creatures guard a hall of molten stone. Bring a cool head.", &T::popupDungeonBlaze,
     &T::dungeonBlaze, &T::isPopUpStageBlaze, &T::selectDungeonBlaze, &T::battleBlazeFreeAds},
    {"Bolt", "bolt", "popupBolt", "BattleBolt", "bolt", "dNameBolt", "",
     "Storm spirits crackle through a tower of copper. Strike fast.", &T::popupDungeonBolt,
     &T::dungeonBolt, &T::isPopUpStageBolt, &T::selectDungeonBolt, &T::battleBoltFreeAds},
    {"Gaia", "gaia", "popupGaia", "BattleGaia", "gaia", "dNameGaia", "",
     "Roots and thorns fill an ancient grove. Break through the green.", &T::popupDungeonGaia,
     &T::dungeonGaia, &T::isPopUpStageGaia, &T::selectDungeonGaia, &T::battleGaiaFreeAds},
    {"Levi", "leviathan", "popupLeviathan", "BattleLevi", "levi", "dNameLevi", "",
     "A sunken temple where the deep ones wait. Mind the tide.", &T::popupDungeonLevi,
     &T::dungeonLevi, &T::isPopUpStageLeviathan, &T::selectDungeonLevi, &T::battleLeviFreeAds},
    {"Metal", "metal", "popupMetal", "BattleMetal", "metal", "", "Metal Dungeon",
     "Clockwork sentries keep a vault of iron. Hit hard, hit often.", &T::popupDungeonMetal,
     &T::dungeonMetal, &T::isPopUpStageMetal, &T::selectDungeonMetal, &T::battleMetalFreeAds},
}};

// Kept out of kRows so that loops over the dungeons do not meet it. Its freeEntry is null, so
// check that member before calling through it.
const DungeonRow kWeekend{"Weekend",
                          "",
                          "popupWeekend",
                          "",
                          "weekend",
                          "",
                          "Weekend Dungeons",
                          "",
                          &T::popupDungeonWeekend,
                          &T::dungeonWeekend,
                          &T::isPopUpStageWeekly,
                          &T::selectDungeonWeekend,
                          nullptr};

}  // namespace

// Returns a reference to the one constant table, which lives as long as the program, so callers
// may keep references to rows.
const std::array<DungeonRow, kDungeonCount>& dungeonRows() {
    return kRows;
}

const DungeonRow& weekendRow() {
    return kWeekend;
}

// Tests the key's first character, so titleKey may be empty but not null. Blaze looks up
// "dNameBlaze", while Metal has an empty key and gives "Metal Dungeon".
std::string dungeonTitle(const DungeonRow& row) {
    return *row.titleKey ? LocalizationData::getText(row.titleKey) : std::string(row.title);
}
