/*
 * Compares the saved shard count with a fixed prize table to decide which buttons are open, and
 * pays a prize when an open one is pressed. setPrizeStat works out the open flags, getPrize relies
 * on them, and each grant ends with another setPrizeStat. The taken flags live in the event
 * record, next to four other arrays that must be written back with them.
 */
#include "world/pop_up_halloween.hpp"

#include <string>

#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "menu/popup_shown.hpp"
#include "world/touch_controller_menu_stage.hpp"

const std::array<HalloweenPrize, 8>& halloweenPrizes() {
    // Each row fills just one of gems, itemId and tickets, and getPrize tests them in that order.
    // Rows must stay sorted by number, because getPrize finds prize n at index n - 1.
    static const std::array<HalloweenPrize, 8> prizes{{
        {1, 20, 100, -1, 0},
        {2, 50, 0, 120, 0},  // Halloween Shield
        {3, 75, 200, -1, 0},
        {4, 100, 0, 121, 0},  // Pumpkin Soul
        {5, 150, 0, -1, 1},
        {6, 200, 0, 119, 0},  // Halloween Ball
        {7, 250, 0, -1, 1},
        {8, 300, 0, 122, 0},  // Halloween Hat Soul
    }};
    return prizes;
}

void popUpEventHalloween::onStart() {
    tm = scene().findObjectOfType<TouchControllerMenuStage>();
    setPrizeStat();
}

void popUpEventHalloween::setPrizeStat() {
    const std::int32_t shards = SaveSystem::LoadConsume().item2;
    totalShard->setText("x" + std::to_string(shards));
    // Needs at least eight elements, one for each prize, as the loop indexes it by prize number.
    const std::vector<std::int32_t> flags = SaveSystem::LoadQuestEvent().event1;
    for (const HalloweenPrize& prize : halloweenPrizes()) {
        const auto i = static_cast<std::size_t>(prize.number - 1);
        // Any non-zero flag counts as taken; only a 1 shows its mark.
        const bool open = flags[i] == 0 && shards >= prize.shardsNeeded;
        buttonGetPrize[i]->setPicture(open ? tm->buttonEnable : tm->buttonDisable);
        isEnablePrize[i] = open;
        if (flags[i] == 1) checklistPrize[i]->setActive(true);
    }
    engine::logger().debug("event1[1]:{}", flags[1]);
    engine::logger().debug("event1[2]:{}", flags[2]);
}

void popUpEventHalloween::getPrize(int number) {
    const auto i = static_cast<std::size_t>(number - 1);
    // Goes by the last setPrizeStat. The flags start as false, so a press before the first fill
    // does nothing.
    if (!isEnablePrize[i]) return;
    const HalloweenPrize& prize = halloweenPrizes()[i];
    const std::int32_t shards = SaveSystem::LoadConsume().item2;
    if (prize.gems > 0) {
        SaveSystem::PlayerStatusChanges(0, 0, 0, 0, 0, 0, 0, 0, prize.gems, 0, 0, false, false);
        tm->loadGameInfoData();
    } else if (prize.itemId >= 0) {
        SaveSystem::GetItemTarget(prize.itemId);
    } else {
        SaveSystem::ConsumeDataChanges(prize.tickets, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    tm->getRewardAudio->play();
    // Recorded after the grant: a record that cannot be written leaves the prize open.
    QuestEventData events = SaveSystem::LoadQuestEvent();
    std::vector<std::int32_t> flags = events.event1;
    flags[i] = 1;
    // The save takes all five arrays, so the other four are passed back as they were loaded.
    SaveSystem::SaveEventQuest(flags, events.event2, events.event3, events.event4, events.event5);
    // Closes the button of the prize just taken, so another press stops at the isEnablePrize test.
    setPrizeStat();
    engine::Runtime::current().analytics().send(
        "event",
        {{"category", "halloween"}, {"prizeNum", std::to_string(number)}, {"current", shards}});
}

void popUpEventHalloween::closePopupEventHalloween() {
    setPopupShown(*tm->popupEventHalloween, false);
    tm->popup = "no";
    tm->audioClickButton->play();
}
