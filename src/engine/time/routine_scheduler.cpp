/*
 * Keeps suspended coroutines alive and carries them from one wait to the next. A new routine goes
 * through advance() straight away, and resumeDue() calls advance() again once its due frame has
 * come and its condition, if it has one, holds. Stopping only marks an entry; sweep() frees the
 * marked ones when no pass is on and the routine itself is not executing. Entries sit behind
 * unique_ptr, so their addresses survive growth of the list when a routine starts others.
 */
#include "engine/time/routine_scheduler.hpp"

#include <algorithm>

#include "engine/platform/guarded_call.hpp"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e->handle) e->handle.destroy();
    }
}

RoutineId RoutineScheduler::start(const void* owner, std::string name, Routine routine,
                                  FrameIndex now) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->name = std::move(name);
    entry->handle = routine.release();
    RoutineId id = entry->id;
    Entry& ref = *entry;
    // Listed before its first run, so code called by the routine can already stop it through its
    // owner.
    entries_.push_back(std::move(entry));
    if (!ref.handle) {
        ref.stopped = true;
    } else if (!advance(ref, now)) {
        ref.stopped = true;
    }
    sweep();
    // The id is returned even if the routine ended in its first run; isRunning() is then false for
    // it.
    return id;
}

bool RoutineScheduler::advance(Entry& entry, FrameIndex now) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    auto& promise = entry.handle.promise();
    // Checked before done(), which is also true after an exception, so that the failure gets
    // logged.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            logger().error("routine '{}' failed: {}", entry.name, e.what());
        } catch (...) {
            logger().error("routine '{}' failed with an unknown exception", entry.name);
        }
        return false;
    }
    if (entry.handle.done()) return false;
    // frames(3) awaited in frame 10 makes the routine due in frame 13.
    entry.due = now + promise.wake.frames;
    return true;
}

void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id == id) e->stopped = true;
    }
    sweep();
}

void RoutineScheduler::stopAll(const void* owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) e->stopped = true;
    }
    sweep();
}

void RoutineScheduler::stopAll(std::span<const void* const> sortedOwners) {
    for (auto& e : entries_) {
        // The search can miss owners unless the span is in ascending pointer order.
        if (std::binary_search(sortedOwners.begin(), sortedOwners.end(), e->owner)) {
            e->stopped = true;
        }
    }
    sweep();
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->stopped; });
}

std::size_t RoutineScheduler::countFor(const void* owner) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [owner](const auto& e) { return e->owner == owner && !e->stopped; }));
}

void RoutineScheduler::resumeDue(FrameIndex now) {
    // Routines started while this pass runs have already run to their first wait.
    std::vector<Entry*> waiting;
    waiting.reserve(entries_.size());
    // A snapshot, since routines may add to entries_ during the loop; its pointers stay valid
    // because sweep() erases nothing while resuming_ is set.
    for (auto& e : entries_) waiting.push_back(e.get());
    const bool outer = !resuming_;
    resuming_ = true;
    for (Entry* e : waiting) {
        if (e->stopped || e->due > now) continue;
        auto& condition = e->handle.promise().wake.until;
        if (condition) {
            bool ready = false;
            if (!guardedCall(e->name, [&] { ready = condition(); })) {
                e->stopped = true;
                continue;
            }
            if (!ready) continue;
        }
        if (!advance(*e, now)) e->stopped = true;
    }
    // A nested pass leaves the flag to the outer one, whose snapshot is still in use.
    if (outer) resuming_ = false;
    sweep();
}

void RoutineScheduler::sweep() {
    // A routine may stop itself (by destroying its object) while it runs; its frame is freed
    // only once it has suspended again.
    if (resuming_) return;
    auto isDead = [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; };
    for (auto& e : entries_) {
        if (isDead(e) && e->handle) {
            // Entry does not free its coroutine frame, so that must happen before the erase.
            e->handle.destroy();
            e->handle = {};
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), isDead), entries_.end());
}

}  // namespace engine
