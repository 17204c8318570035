/*
 * Reaches a component's transform and scene through its object, throwing while it is unattached,
 * and makes its life record on demand.
 */
#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

GameObject& Component::gameObject() const {
    if (!gameObject_) throw MissingObjectError("component is not attached to an object");
    return *gameObject_;
}

const std::shared_ptr<Life>& Component::life() const {
    if (!life_) {
        life_ = std::make_shared<Life>();
        // The object's destructor skips its components' lives unless this is set.
        if (gameObject_) gameObject_->componentLives_ = true;
    }
    return life_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

Scene& Component::scene() const {
    return gameObject().scene();
}

}  // namespace engine
