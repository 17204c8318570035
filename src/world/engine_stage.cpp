/*
 * Paints the map in one pass at start: each global stage number becomes a location and a stage
 * within it, whose saved stars choose two pictures. The save is loaded once for the whole pass,
 * and nothing is written back.
 */
#include "world/engine_stage.hpp"

#include "data/save_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

namespace {

engine::Image& imageOf(const engine::ObjectRef& object) {
    auto* image = object->getComponent<engine::Image>();
    if (!image) throw engine::MissingObjectError("'" + object->path() + "' has no image");
    return *image;
}

}  // namespace

void EngineStage::onStart() {
    newSetStageDisableEnable();
}

void EngineStage::newSetStageDisableEnable() {
    StageData record = SaveSystem::LoadStage();
    const std::string* starPictures[] = {&stageStar1, &stageStar2, &stageStar3};
    for (int g = 1; g <= kWorldStageCount; ++g) {
        int location = locationOfGlobalStage(g);
        int s = stageOfGlobalStage(g);
        std::int32_t stars = stageStars(record, location, s);
        std::size_t index = static_cast<std::size_t>(g - 1);
        // A value outside 0 to 3 matches neither branch, so both pictures stay as they were.
        if (stars >= 1 && stars <= 3) {
            imageOf(newStage1[index]).setPicture(stageCircleEnable);
            imageOf(starNewStage1[index]).setPicture(*starPictures[stars - 1]);
        } else if (stars == 0) {
            bool open = g == 1;
            if (!open) {
                // The first stage of a location looks back at the last stage of the location
                // before it. Global stage 1 has no stage before it, so it must skip this lookup.
                std::int32_t previous = s == 1
                                            ? stageStars(record, location - 1, kStagesPerLocation)
                                            : stageStars(record, location, s - 1);
                open = previous >= 1;
            }
            imageOf(newStage1[index]).setPicture(open ? stageCircleEnable : stageCircleDisable);
            imageOf(starNewStage1[index]).setPicture(stageStar0);
        }
    }
}
