/*
 * Turns a category name into a call on the screen controller that owns it. The lookup yields a
 * variant whose alternative selects both the controller and the method to run, and the public
 * calls differ only in what they do with that pair. The references are tested on each call, so a
 * missing controller makes the call do nothing.
 */
#include "services/video_screens.hpp"

#include <string>

#include "engine/platform/guarded_call.hpp"
#include "services/ad_category.hpp"

namespace {

// Joins several lambdas into one callable for std::visit; the using line puts their call operators
// into one overload set, so the argument's type picks the lambda.
template <class... Fns>
struct Overloaded : Fns... {
    using Fns::operator()...;
};
template <class... Fns>
Overloaded(Fns...) -> Overloaded<Fns...>;

// Calls `use(owner, action)` with the category's owner when it is in the scene.
template <class Use>
bool withOwner(const VideoScreens& screens, std::string_view name, Use&& use) {
    const AdCategory* category = findAdCategory(name);
    if (category == nullptr) return false;
    // Every lambda returns bool because std::visit needs one result type for all alternatives.
    return std::visit(Overloaded{
                          [&](AdCategory::BattleAction action) {
                              if (!screens.battle) return false;
                              use(*screens.battle, action);
                              return true;
                          },
                          [&](AdCategory::ShopAction action) {
                              if (!screens.shop) return false;
                              use(*screens.shop, action);
                              return true;
                          },
                          [&](AdCategory::WorldMapAction action) {
                              if (!screens.worldMap) return false;
                              use(*screens.worldMap, action);
                              return true;
                          },
                      },
                      category->action);
}

}  // namespace

VideoScreens VideoScreens::find(const engine::Scene& scene) {
    return {scene.findObjectOfType<ShopVideoActions>(),
            scene.findObjectOfType<WorldMapVideoActions>(),
            scene.findObjectOfType<BattleVideoActions>()};
}

bool VideoScreens::hasOwner(std::string_view category) const {
    // The empty callable does nothing; only the result of the lookup matters.
    return withOwner(*this, category, [](auto&, auto) {});
}

void VideoScreens::runAction(std::string_view category) const {
    // The lambda is generic because owner and action have different types for each screen.
    withOwner(*this, category, [&](auto& owner, auto action) {
        engine::guardedCall("reward of " + std::string(category), [&] { (owner.*action)(); });
    });
}

void VideoScreens::startMusic(std::string_view category) const {
    // The action is ignored: it only served to choose the owner, and each of the three interfaces
    // has to offer startMusic for this to compile.
    withOwner(*this, category, [&](auto& owner, auto) {
        engine::guardedCall("startMusic for " + std::string(category), [&] { owner.startMusic(); });
    });
}

void VideoScreens::stopMusic(std::string_view category) const {
    withOwner(*this, category, [&](auto& owner, auto) {
        engine::guardedCall("stopMusic for " + std::string(category), [&] { owner.stopMusic(); });
    });
}
