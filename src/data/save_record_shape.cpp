/*
 * Tests decoded save records against the lengths and ids the game relies on, before anything
 * indexes them. The functions fit the check pointer of SaveFileKind, which tryDecode calls right
 * after decoding; a SaveShapeError thrown there sends loadSaveFile on to the backup or the
 * first-run record. Inventory ids are treated differently: they are mended in place instead of
 * costing the player the record.
 */
#include "data/save_record_shape.hpp"

#include <string>

#include "data/save_file.hpp"
#include "engine/platform/log.hpp"

namespace {

void requireLength(const auto& array, std::size_t length, std::string_view field) {
    if (array.size() >= length) return;
    throw SaveShapeError(std::string(field) + " holds " + std::to_string(array.size()) +
                         " elements, fewer than the " + std::to_string(length) + " the game uses");
}

}  // namespace

// The arrays from stage8 on and the event arrays go unchecked, so code that starts to index one of
// them needs a check here first.
void checkStageShape(StageData& stages) {
    requireLength(stages.stage1, kStageArrayLength, "StageData.stage1");
    requireLength(stages.stage2, kStageArrayLength, "StageData.stage2");
    requireLength(stages.stage3, kStageArrayLength, "StageData.stage3");
    requireLength(stages.stage4, kStageArrayLength, "StageData.stage4");
    requireLength(stages.stage5, kStageArrayLength, "StageData.stage5");
    requireLength(stages.stage6, kStageArrayLength, "StageData.stage6");
    requireLength(stages.stage7, kStageArrayLength, "StageData.stage7");
}

void checkQuestShape(QuestData& quests) {
    requireLength(quests.progress, kQuestProgressLength, "QuestData.progress");
    requireLength(quests.other, kQuestOtherLength, "QuestData.other");
}

void checkQuestEventShape(QuestEventData& events) {
    requireLength(events.event1, kQuestEventLength, "QuestEventData.event1");
}

void checkCodeShape(CodeData& codes) {
    requireLength(codes.code1, kCodeArrayLength, "CodeData.code1");
    requireLength(codes.code2, kCodeArrayLength, "CodeData.code2");
}

void checkPetShape(PetData& pets) {
    if (pets.petOwn.size() != kPetCount) {
        throw SaveShapeError("PetData.petOwn holds " + std::to_string(pets.petOwn.size()) +
                             " pets instead of " + std::to_string(kPetCount));
    }
    // Ids 0, 1, 3, 3, 4, 5 stop the loop at index 2, and the message names the id 3.
    for (std::size_t i = 0; i < pets.petOwn.size(); ++i) {
        if (pets.petOwn[i].id != static_cast<std::int32_t>(i)) {
            throw SaveShapeError("PetData.petOwn[" + std::to_string(i) + "] has the id " +
                                 std::to_string(pets.petOwn[i].id));
        }
    }
}

void renumberInventory(ItemData& items) {
    std::size_t differing = 0;
    for (std::size_t i = 0; i < items.itemOwn.size(); ++i) {
        const auto position = static_cast<std::int32_t>(i);
        // Ids 0, 2, 2 become 0, 1, 2 with one item counted as differing.
        if (items.itemOwn[i].id == position) continue;
        items.itemOwn[i].id = position;
        ++differing;
    }
    if (differing == 0) return;
    // Reached only when an item differed, so the list is not empty and size() - 1 cannot wrap
    // around.
    engine::logger().warn(
        "item.wps: {} of {} items had an id other than their position; renumbered them 0 to {}",
        differing, items.itemOwn.size(), items.itemOwn.size() - 1);
}
