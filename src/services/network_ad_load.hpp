#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_manager.hpp"
#include "services/ad_notice.hpp"
#include "services/ad_settings.hpp"

// The end of a load of one advertisement of the first network: after the network's load time it
// turns loaded, or spent with the failure, unless it is gone or no longer loading by then.
template <class Ad>
void finishLoadLater(engine::SceneManager& manager, Ad& ad, std::optional<std::string> failure,
                     std::string what) {
    std::weak_ptr<Ad> weak = ad.weak_from_this();
    postNoticeAfter(manager, adLoadSeconds(AdSettingKeys::firstLoadMs), std::move(what),
                    [weak, failure] {
                        auto self = weak.lock();
                        if (!self || self->state_ != Ad::State::Loading) return;
                        if (failure) {
                            self->state_ = Ad::State::Spent;
                            self->failedToLoad.raise(*self, *failure);
                        } else {
                            self->state_ = Ad::State::Loaded;
                            self->loaded.raise(*self);
                        }
                    });
}
