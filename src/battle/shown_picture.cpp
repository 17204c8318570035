/*
 * Reading and changing a picture both go through one lookup of the object's PictureTarget, so they
 * fail alike, with the object's name in the error.
 */
#include "battle/shown_picture.hpp"

#include "engine/render/picture_target.hpp"

namespace {

engine::PictureTarget& pictureTarget(const engine::GameObject& object) {
    auto* target = object.getComponent<engine::PictureTarget>();
    if (!target) throw engine::MissingObjectError("'" + object.name() + "' shows no picture");
    return *target;
}

}  // namespace

const std::string& shownPicture(const engine::GameObject& object) {
    return pictureTarget(object).picture();
}

void showPicture(engine::GameObject& object, std::string key) {
    pictureTarget(object).setPicture(std::move(key));
}
