#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/time/frame_clock.hpp"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// How an advertisement on the overlay ended.
enum class AdOverlayEnd {
    Completed,    // closed after its countdown ran out (or one without a countdown closed)
    ClosedEarly,  // closed before the countdown ran out
    Failed,       // broke off while playing
    Interrupted,  // went with its scene, unseen to the end
};

// What the overlay shows and how it ends by itself.
struct AdOverlayOptions {
    std::string title;
    double rewardSeconds = 0;  // the countdown to the reward; 0 shows none
    // When above 0, the overlay ends by itself this long after it opened, as `stopAs`: a video
    // that breaks off, or one the player gives up on.
    double stopAfterSeconds = 0;
    AdOverlayEnd stopAs = AdOverlayEnd::ClosedEarly;
    bool learnMore = false;  // offers the way out of the game to the advertiser
};

// What the overlay tells the network that showed it. Each is called at most once.
struct AdOverlayCallbacks {
    std::function<void()> rewardEarned;
    std::function<void()> learnMore;
    std::function<void(AdOverlayEnd)> ended;
};

// The local ad networks' full-screen advertisement: a canvas over everything else with a
// playing picture, a countdown to the reward, a close button, optionally a "Learn more" link,
// and a short jingle as it opens. It takes every touch while it is up.
class AdOverlay : public engine::Cloneable<AdOverlay, engine::Behaviour> {
  public:
    static constexpr const char* kObjectName = "AdOverlay";
    static constexpr int kSortingOrder = 1000;

    static AdOverlay& open(engine::Scene& scene, const AdOverlayOptions& options,
                           AdOverlayCallbacks callbacks);

    // The close button: ends as Completed once the reward is earned, else as ClosedEarly.
    void close();
    // The "Learn more" link: the player follows the advertisement out of the game; on coming
    // back the advertisement is closed.
    void followLink();
    // Takes the overlay away without telling the network anything.
    void dismiss();

    void onUpdate() override;
    void onDestroy() override;

  private:
    void finish(AdOverlayEnd end);
    void showCountdown();
    void moveBall();

    AdOverlayCallbacks callbacks_;
    engine::FrameIndex frames_ = 0;  // frames played
    engine::FrameIndex rewardFrames_ = 0;
    engine::FrameIndex stopFrames_ = 0;
    AdOverlayEnd stopAs_ = AdOverlayEnd::ClosedEarly;
    bool completed_ = false;  // the countdown ran out, or there is none
    bool ended_ = false;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Image> progress_;
    engine::Ref<engine::RectTransform> ball_;
};
