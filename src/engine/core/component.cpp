#include "engine/core/component.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

GameObject& Component::gameObject() const {
    if (!gameObject_) throw MissingObjectError("component is not attached to an object");
    return *gameObject_;
}

Transform& Component::transform() const {
    return gameObject().transform();
}

Scene& Component::scene() const {
    return gameObject().scene();
}

}  // namespace engine
