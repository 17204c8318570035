#pragma once
#include <array>
#include <string>

#include "engine/core/ref.hpp"

class TouchControllerMenuStage;

// The five dungeons the world map leads into, and the weekend list of all five. Every popup,
// opener, banner and free entry of the dungeons reads its row here.
struct DungeonRow {
    const char* name;         // "Blaze": the word in the names of its objects
    const char* locationKey;  // "sel_location" of its battle
    const char* popupValue;   // the controller's `popup` while its popup is open
    const char* adCategory;   // `whereCategory` of a video paid for this dungeon
    const char* bannerKey;    // its banner and its pictures ("blaze" ... "metal")
    const char* titleKey;     // the title's text key; empty for a title of our own
    const char* title;        // the title when there is no key
    const char* description;
    engine::ObjectRef TouchControllerMenuStage::*popupField;
    engine::ObjectRef TouchControllerMenuStage::*bannerField;
    bool TouchControllerMenuStage::*createdFlag;
    void (TouchControllerMenuStage::*opener)();
    void (TouchControllerMenuStage::*freeEntry)();
};

inline constexpr int kDungeonCount = 5;
inline constexpr int kDungeonEntryCost = 4;
// Free entries a day over all five dungeons: refused once the count is above this.
inline constexpr int kFreeDungeonLast = 2;

const std::array<DungeonRow, kDungeonCount>& dungeonRows();
// The weekend list's row: popup, flag, popup value and opener (no location or category).
const DungeonRow& weekendRow();
// The title shown on a dungeon's popup and on its row of the weekend list.
std::string dungeonTitle(const DungeonRow& row);
