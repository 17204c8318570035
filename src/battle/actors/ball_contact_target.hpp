#pragma once
#include "engine/core/game_object.hpp"

// The component of type T on the touched object or the nearest parent that has one: a piece's
// collider may sit on a child of the object that carries its behaviour.
template <class T>
T* contactTarget(engine::GameObject& touched) {
    for (engine::GameObject* o = &touched; o; o = o->parent()) {
        if (T* found = o->getComponent<T>()) return found;
    }
    return nullptr;
}
