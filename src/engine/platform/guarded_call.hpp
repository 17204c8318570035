#pragma once
#include <exception>
#include <string_view>

#include "engine/platform/log.hpp"

namespace engine {

// The wall between the engine and game code: a handler that throws ends only that call, and
// the failure is logged with the handler's name so the game can go on.
template <class Fn>
bool guardedCall(std::string_view handler, Fn&& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        logger().error("handler '{}' failed: {}", handler, e.what());
    } catch (...) {
        logger().error("handler '{}' failed with an unknown exception", handler);
    }
    return false;
}

}  // namespace engine
