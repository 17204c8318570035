#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/time/frame_clock.hpp"

namespace engine {

// Named calls scheduled some seconds ahead. Duplicates are allowed; due calls run once a frame
// in the order they were scheduled, each behind the exception wall.
class DelayedCalls {
  public:
    void schedule(const void* owner, std::string name, FrameIndex due, std::function<void()> call);
    void cancel(const void* owner, const std::string& name);
    void cancelAll(const void* owner);
    // Cancels the calls of every owner in a sorted list.
    void cancelAll(std::span<const void* const> sortedOwners);
    bool isPending(const void* owner, const std::string& name) const;

    // Runs the calls due by frame `now` that were scheduled before this pass began.
    void runDue(FrameIndex now);

  private:
    struct Entry {
        std::uint64_t seq;
        const void* owner;
        std::string name;
        FrameIndex due;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
