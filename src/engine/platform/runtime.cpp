/*
 * Owns the services and per-type state of one run, and publishes the run through a static pointer
 * that RuntimeScope swaps. A scope must end before its runtime is destroyed, and nested scopes
 * must end in reverse order, because each puts back the pointer it found.
 */
#include "engine/platform/runtime.hpp"

#include "engine/platform/log.hpp"
#include "engine/platform/quit_signals.hpp"

#include <stdexcept>

namespace engine {

Runtime* Runtime::current_ = nullptr;

Runtime::Runtime(RuntimeParts parts) : parts_(std::move(parts)) {
    if (parts_.dataDir.empty() || !parts_.prefs || !parts_.clock || !parts_.logicRandom ||
        !parts_.cosmeticRandom || !parts_.analytics || !parts_.browser) {
        throw std::invalid_argument("a runtime needs a data folder and every service");
    }
}

Runtime::~Runtime() {
    // The game's state goes first, newest first, while the services it may use still exist.
    while (!states_.empty()) {
        // Leaves the list and the index before T's destructor runs at the end of the pass; a state
        // which that destructor creates is destroyed by a later pass.
        auto last = std::move(states_.back());
        states_.pop_back();
        stateIndex_.erase(last.first);
    }
    try {
        // Comes after the states, so that preferences changed by their destructors are still
        // written.
        parts_.prefs->flushIfChanged();
    } catch (const std::exception& error) {
        logger().error("preferences not written at shutdown: {}", error.what());
    }
    if (current_ == this) {
        logger().error("a runtime was destroyed while still installed");
        current_ = nullptr;
    }
}

Runtime& Runtime::current() {
    if (current_ == nullptr) throw std::logic_error("no engine::Runtime is installed");
    return *current_;
}

bool Runtime::hasCurrent() {
    return current_ != nullptr;
}

bool Runtime::quitRequested() const {
    return quitRequested_ || quitSignalReceived();
}

RuntimeScope::RuntimeScope(Runtime& runtime) : previous_(Runtime::current_) {
    Runtime::current_ = &runtime;
}

RuntimeScope::~RuntimeScope() {
    Runtime::current_ = previous_;
}

}  // namespace engine
