#pragma once
#include <array>
#include <cstdint>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class TouchControllerMenuStage;

// One prize of the Halloween event: the shards it needs and what it pays (gems, a catalogue
// item, or gem chest tickets). Prize n's taken flag is element n - 1 of the event record's
// first array.
struct HalloweenPrize {
    int number;
    std::int32_t shardsNeeded;
    std::int32_t gems;
    int itemId;  // -1: no item
    std::int32_t tickets;
};

// The eight prizes, prize 1 first.
const std::array<HalloweenPrize, 8>& halloweenPrizes();

// The Halloween event popup: shards collected in battle during October and November open eight
// prizes at their milestones; shards are never spent, and each prize is taken once per save,
// whatever the year. It is filled once when it is made, and again after each prize taken.
class popUpEventHalloween : public engine::Cloneable<popUpEventHalloween, engine::Behaviour> {
  public:
    // Prize 1 first in each.
    std::array<engine::Ref<engine::Image>, 8> buttonGetPrize;
    std::array<engine::ObjectRef, 8> checklistPrize;
    engine::Ref<engine::Text> totalShard;
    std::array<bool, 8> isEnablePrize{};
    engine::Ref<TouchControllerMenuStage> tm;

    void onStart() override;
    void setPrizeStat();
    void getPrize1() { getPrize(1); }
    void getPrize2() { getPrize(2); }
    void getPrize3() { getPrize(3); }
    void getPrize4() { getPrize(4); }
    void getPrize5() { getPrize(5); }
    void getPrize6() { getPrize(6); }
    void getPrize7() { getPrize(7); }
    void getPrize8() { getPrize(8); }
    void closePopupEventHalloween();

  private:
    void getPrize(int number);
};
