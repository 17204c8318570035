#pragma once
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class FallbackAdEngine;
class PrimaryAdEngine;
class TouchControllerMenuStage;
struct DungeonRow;

// A dungeon's popup: the way into its battle for 4 energy (counted for the dungeon quests), or
// for a watched rewarded video, three a day over all five dungeons. Its pictures show the
// energy, the day's free entries and the free-energy flag as they were at its first opening in
// a visit; the entries always test what is stored now.
class DungeonPopup : public engine::Behaviour {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<PrimaryAdEngine> primaryAdEngine;
    engine::Ref<FallbackAdEngine> fallbackAdEngine;
    engine::Ref<engine::Text> textCost;
    engine::Ref<engine::Image> buttonDungeonBattle;
    engine::Ref<engine::Image> buttonDungeonFree;

    explicit DungeonPopup(int dungeonIndex) : dungeonIndex_(dungeonIndex) {}
    void onStart() override;

    // The paid entry, the free entry's request and the close, for the popup's dungeon.
    void payEntry();
    void requestFreeEntry();
    void close();

    const DungeonRow& dungeon() const;

  private:
    int dungeonIndex_;
};

class popUpBlaze : public engine::Cloneable<popUpBlaze, DungeonPopup> {
  public:
    popUpBlaze() : Cloneable(0) {}
    void toDungeonBattleBlaze() { payEntry(); }
    void toDungeonBattleBlazeAds() { requestFreeEntry(); }
    void closePopupDungeonBlaze() { close(); }
};

class popUpBolt : public engine::Cloneable<popUpBolt, DungeonPopup> {
  public:
    popUpBolt() : Cloneable(1) {}
    void toDungeonBattleBolt() { payEntry(); }
    void toDungeonBattleBoltAds() { requestFreeEntry(); }
    void closePopupDungeonBolt() { close(); }
};

class popUpGaia : public engine::Cloneable<popUpGaia, DungeonPopup> {
  public:
    popUpGaia() : Cloneable(2) {}
    void toDungeonBattleGaia() { payEntry(); }
    void toDungeonBattleGaiaAds() { requestFreeEntry(); }
    void closePopupDungeonGaia() { close(); }
};

class popUpLeviathan : public engine::Cloneable<popUpLeviathan, DungeonPopup> {
  public:
    popUpLeviathan() : Cloneable(3) {}
    void toDungeonBattleLevi() { payEntry(); }
    void toDungeonBattleLeviAds() { requestFreeEntry(); }
    void closePopupDungeonLevi() { close(); }
};

class popUpMetal : public engine::Cloneable<popUpMetal, DungeonPopup> {
  public:
    popUpMetal() : Cloneable(4) {}
    void toDungeonBattleMetal() { payEntry(); }
    void toDungeonBattleMetalAds() { requestFreeEntry(); }
    void closePopupDungeonMetal() { close(); }
};

// The weekend list of all five dungeons, each row opening its dungeon's popup above the list.
class popUpWeekly : public engine::Cloneable<popUpWeekly, engine::Behaviour> {
  public:
    engine::Ref<TouchControllerMenuStage> tm;
    engine::Ref<engine::Text> textCostBlaze;
    engine::Ref<engine::Text> textCostBolt;
    engine::Ref<engine::Text> textCostGaia;
    engine::Ref<engine::Text> textCostLeviathan;
    engine::Ref<engine::Text> textCostMetal;

    void onStart() override;
    void openPopupBlaze();
    void openPopupBolt();
    void openPopupGaia();
    void openPopupLevi();
    void openPopupMetal();
    void closePopupDungeonWeekend();
};
