#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/frame_clock.hpp"

namespace engine {

// What a suspended routine waits for: a frame to come, or a condition to hold.
struct WakeCondition {
    FrameIndex frames = 1;        // frames after the one it suspended in
    std::function<bool()> until;  // when set, checked every frame from the next one on
};

// A timed routine: a C++20 coroutine that waits with co_await seconds(t), nextFrame(),
// frames(n) or until(pred). It is started by a RoutineScheduler, which runs it to its first
// wait at once and resumes it in later frames.
class Routine {
  public:
    struct promise_type {
        WakeCondition wake;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WakeCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wake = std::move(condition); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the first frame at least `t` seconds later, never in the same frame.
inline detail::WaitAwaiter seconds(double t) {
    return {{framesForSeconds(t), {}}};
}
inline detail::WaitAwaiter nextFrame() {
    return {{1, {}}};
}
inline detail::WaitAwaiter frames(FrameIndex n) {
    return {{n < 1 ? 1 : n, {}}};
}
inline detail::WaitAwaiter until(std::function<bool()> condition) {
    return {{1, std::move(condition)}};
}

}  // namespace engine
