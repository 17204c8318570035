/*
 * Handles share a life token with their target, and while a CloneContext is active on the thread,
 * copying a handle records its address there. Once a tree is copied, remap redirects the recorded
 * handles that lead into the original. A handle destroyed meanwhile takes its address out again,
 * so remap does not write through a dangling pointer.
 */
#include "engine/core/ref.hpp"

#include "engine/core/clone_context.hpp"

namespace engine::detail {

namespace {
thread_local CloneContext* gActive = nullptr;
}

CloneContext* activeCloneContext() {
    return gActive;
}

CloneContext::CloneContext() : previous_(gActive) {
    gActive = this;
}
CloneContext::~CloneContext() {
    gActive = previous_;
}

void CloneContext::map(const std::shared_ptr<Life>& from, std::shared_ptr<Life> to,
                       const void* fromBase, void* toBase) {
    targets_[from.get()] = Target{std::move(to), fromBase, toBase};
}

void CloneContext::remap() {
    for (RefBase* ref : refs_) {
        if (!ref->life_) continue;
        auto it = targets_.find(ref->life_.get());
        // Handles to things outside the copied tree keep their target.
        if (it == targets_.end()) continue;
        // Same dynamic type in the copy, so the handle keeps its offset into the object.
        auto offset =
            static_cast<const char*>(ref->target_) - static_cast<const char*>(it->second.fromBase);
        // With the original at 1000, the target at 1016 and the copy at 5000, the handle ends at
        // 5016.
        ref->target_ = static_cast<char*>(it->second.toBase) + offset;
        ref->life_ = it->second.life;
    }
    refs_.clear();
}

RefBase::RefBase(const RefBase& other) : life_(other.life_), target_(other.target_) {
    if (gActive) gActive->refs_.insert(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
    life_ = other.life_;
    target_ = other.target_;
    if (gActive) gActive->refs_.insert(this);
    return *this;
}

RefBase::~RefBase() {
    if (gActive) gActive->refs_.erase(this);
}

}  // namespace engine::detail
