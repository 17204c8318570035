#include "services/ad_notice.hpp"

#include "engine/core/scene_manager.hpp"

namespace {

// The owner of every notice in the delayed calls; notices are never cancelled by owner.
constexpr int kNoticeOwner = 0;

}  // namespace

void postNotice(engine::SceneManager& manager, std::string name, std::function<void()> notice) {
    manager.delayedCalls().schedule(&kNoticeOwner, std::move(name), manager.frameIndex(),
                                    std::move(notice));
}

void postNoticeAfter(engine::SceneManager& manager, double seconds, std::string name,
                     std::function<void()> notice) {
    manager.delayedCalls().schedule(&kNoticeOwner, std::move(name),
                                    manager.frameIndex() + engine::framesForSeconds(seconds),
                                    std::move(notice));
}
