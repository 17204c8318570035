/*
 * Keeps scheduled calls in one list, in scheduling order, and runs those that are due. Cancelling
 * only marks entries; runDue erases the marked ones after its loop, so a running call can schedule
 * or cancel without shifting the indices.
 */
#include "engine/time/delayed_calls.hpp"

#include <algorithm>

#include "engine/platform/guarded_call.hpp"

namespace engine {

void DelayedCalls::schedule(const void* owner, std::string name, FrameIndex due,
                            std::function<void()> call) {
    entries_.push_back({nextSeq_++, owner, std::move(name), due, std::move(call)});
}

void DelayedCalls::cancel(const void* owner, const std::string& name) {
    for (auto& e : entries_) {
        if (e.owner == owner && e.name == name) e.cancelled = true;
    }
}

void DelayedCalls::cancelAll(const void* owner) {
    for (auto& e : entries_) {
        if (e.owner == owner) e.cancelled = true;
    }
}

// The list must be in ascending order, as the binary search relies on it.
void DelayedCalls::cancelAll(std::span<const void* const> sortedOwners) {
    for (auto& e : entries_) {
        if (std::binary_search(sortedOwners.begin(), sortedOwners.end(), e.owner)) {
            e.cancelled = true;
        }
    }
}

bool DelayedCalls::isPending(const void* owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.owner == owner && e.name == name;
    });
}

void DelayedCalls::runDue(FrameIndex now) {
    // Calls scheduled during this pass get this number or higher and wait for a later pass, so one
    // that reschedules itself as already due cannot keep the loop going.
    std::uint64_t passStart = nextSeq_;
    // Entries are kept in scheduling order, so the first due one found is the first to run.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].cancelled || entries_[i].due > now || entries_[i].seq >= passStart)
            continue;
        // Marked before it runs, so isPending no longer counts it inside its own call. The call
        // and name are taken out first because scheduling may reallocate the entries.
        entries_[i].cancelled = true;
        auto call = std::move(entries_[i].call);
        std::string name = entries_[i].name;
        guardedCall(name, call);  // may schedule or cancel; indices stay valid, only push_back
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
}

}  // namespace engine
