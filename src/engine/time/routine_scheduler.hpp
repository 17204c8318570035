#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/time/routine.hpp"

namespace engine {

using RoutineId = std::uint64_t;

// Runs the routines of every behaviour: starts each at once up to its first wait, resumes the
// due ones once a frame, and ends those whose owner is gone. A routine that throws is logged
// with its name and ended; the others go on.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId start(const void* owner, std::string name, Routine routine, FrameIndex now);
    void stop(RoutineId id);
    void stopAll(const void* owner);
    // Stops the routines of every owner in a sorted list.
    void stopAll(std::span<const void* const> sortedOwners);
    bool isRunning(RoutineId id) const;
    std::size_t countFor(const void* owner) const;

    // Resumes every routine that was waiting before this call and is due in frame `now`.
    void resumeDue(FrameIndex now);

  private:
    struct Entry {
        RoutineId id;
        const void* owner;
        std::string name;
        Routine::Handle handle;
        FrameIndex due;
        bool stopped = false;
        bool running = false;
    };
    // Runs the routine until its next wait; false when it finished or failed.
    bool advance(Entry& entry, FrameIndex now);
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    // While a resume pass runs, stopped routines are freed only at its end: a routine that
    // destroys an object stops that object's other routines, which the pass still holds.
    bool resuming_ = false;
};

}  // namespace engine
