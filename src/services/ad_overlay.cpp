/*
 * Builds the full-screen advertisement and runs it until it ends. open() lays out the widgets and
 * stores the callbacks; from then on each update counts a frame, moves the ball, grants the reward
 * when its time comes and may end the advertisement by itself. The ways of ending share the ended_
 * flag, so at most one ending is reported, and none after dismiss(). Durations are turned into
 * frames on opening, and the countdown and the ball's movement both follow the frame count.
 */
#include "services/ad_overlay.hpp"

#include <cmath>
#include <numbers>

#include "data/pref_keys.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "services/ad_overlay_art.hpp"

namespace {

using engine::GameObject;
using engine::Image;
using engine::Scene;
using engine::Text;

constexpr engine::Color kBackdrop{12, 14, 26};
constexpr engine::Color kTitleColour{255, 255, 255};
constexpr engine::Color kCountdownColour{255, 236, 170};
constexpr engine::Color kTrackColour{58, 62, 84};
constexpr engine::Color kFillColour{255, 200, 80};
constexpr float kBallHalfWidth = 260;  // the ball's swing either side of the picture's middle
// The ball is 64 high, so its lower edge rests at -88 - 32 = -120, which is row 180 + 120 = 300 of
// the 360-high picture, where the bricks begin.
constexpr float kBallGround = -88;     // resting on the road of bricks
// Height of a hop above the ground: the ball's centre peaks at -88 + 170 = 82.
constexpr float kBallHop = 170;

Text& addText(Scene& scene, const char* name, GameObject& parent, engine::Vec2 position,
              engine::Vec2 size, std::string text, float fontSize, engine::Color colour) {
    GameObject& object = engine::createUiObject(scene, name, parent, position, size);
    Text& label = object.addComponent<Text>(std::move(text), fontSize);
    label.setBold(true);
    label.setAlignment(engine::TextAlign::MiddleCenter);
    label.setColor(colour);
    return label;
}

template <class Method>
void addButton(Scene& scene, const char* name, GameObject& parent, engine::Vec2 position,
               engine::Vec2 size, const char* picture, AdOverlay& overlay, Method method) {
    GameObject& object = engine::createUiObject(scene, name, parent, position, size);
    object.addComponent<Image>(picture).setType(Image::Type::Sliced);
    object.addComponent<engine::Button>().bind(overlay.refAs<AdOverlay>(), method);
}

// The jingle follows the player's sound setting, as the game's own sounds do.
float jingleVolume() {
    // Read once, as the overlay opens; a value other than 1 mutes the jingle.
    return engine::Runtime::current().prefs().getInt(PrefKeys::soundEnable) == 1 ? 1.0f : 0.0f;
}

}  // namespace

// The returned reference must not be kept past the end of the advertisement, because closing,
// dismissing or a timed stop destroys the object that holds it.
AdOverlay& AdOverlay::open(Scene& scene, const AdOverlayOptions& options,
                           AdOverlayCallbacks callbacks) {
    // Registers the pictures and the jingle that the widgets below refer to by name.
    AdOverlayArt::define();
    GameObject& root = engine::Canvas::create(scene, kObjectName, kSortingOrder).gameObject();
    AdOverlay& overlay = root.addComponent<AdOverlay>();
    overlay.callbacks_ = std::move(callbacks);
    if (options.rewardSeconds > 0) {
        overlay.rewardFrames_ = engine::framesForSeconds(options.rewardSeconds);
    } else {
        // Without a countdown the advertisement counts as completed from the start: closing it
        // reports Completed, and rewardEarned is never called.
        overlay.completed_ = true;
    }
    if (options.stopAfterSeconds > 0) {
        overlay.stopFrames_ = engine::framesForSeconds(options.stopAfterSeconds);
        overlay.stopAs_ = options.stopAs;
    }

    GameObject& backdrop = engine::createUiObject(scene, "Backdrop", root, {0, 0}, {720, 1280});
    backdrop.getComponent<engine::RectTransform>()->stretchToParent();
    backdrop.addComponent<Image>().setColor(kBackdrop);

    addText(scene, "Title", root, {0, 340}, {640, 70}, options.title, 44, kTitleColour);
    GameObject& video = engine::createUiObject(scene, "Video", root, {0, 100}, {640, 360});
    video.addComponent<Image>(AdOverlayArt::kVideo);
    // A child of the video, so moveBall() works in positions relative to the picture.
    GameObject& ball = engine::createUiObject(scene, "Ball", video, {0, kBallGround}, {64, 64});
    ball.addComponent<Image>(AdOverlayArt::kBall).setRaycastTarget(false);
    overlay.ball_ = ball.component<engine::RectTransform>();

    Text& countdown =
        addText(scene, "Countdown", root, {0, -140}, {640, 60}, "", 36, kCountdownColour);
    overlay.countdown_ = countdown.refAs<Text>();
    GameObject& track = engine::createUiObject(scene, "Progress", root, {0, -200}, {560, 24});
    track.addComponent<Image>(AdOverlayArt::kBar).setColor(kTrackColour);
    GameObject& fill = engine::createUiObject(scene, "Fill", track, {0, 0}, {560, 24});
    fill.getComponent<engine::RectTransform>()->stretchToParent();
    Image& fillImage = fill.addComponent<Image>(AdOverlayArt::kBar);
    // Filled lets showCountdown() reveal the bar by its fill amount.
    fillImage.setType(Image::Type::Filled);
    fillImage.setColor(kFillColour);
    overlay.progress_ = fillImage.refAs<Image>();
    // The widgets are hidden rather than left out, so countdown_ and progress_ are set in either
    // case.
    if (overlay.rewardFrames_ == 0) {
        countdown.gameObject().setActive(false);
        track.setActive(false);
    }

    addButton(scene, "Close", root, {290, 570}, {88, 88}, AdOverlayArt::kClose, overlay,
              &AdOverlay::close);
    if (options.learnMore) {
        addButton(scene, "LearnMore", root, {0, -330}, {360, 100}, AdOverlayArt::kButton, overlay,
                  &AdOverlay::followLink);
        // addButton returns nothing, so the new button is looked up by name to become the label's
        // parent.
        addText(scene, "Label", *root.findChild("LearnMore"), {0, 4}, {340, 80}, "Learn more", 40,
                kTitleColour);
    }

    root.addComponent<engine::AudioSource>(AdOverlayArt::kJingle, jingleVolume()).play();
    // Sets the first text and an empty bar now instead of waiting for the first update.
    overlay.showCountdown();
    return overlay;
}

void AdOverlay::close() {
    finish(completed_ ? AdOverlayEnd::Completed : AdOverlayEnd::ClosedEarly);
}

void AdOverlay::followLink() {
    if (ended_) return;
    // Told before close(), so the network hears of the link first and of the ending second.
    if (callbacks_.learnMore) callbacks_.learnMore();
    close();
}

void AdOverlay::dismiss() {
    if (ended_) return;
    // Set before the destruction so that onDestroy() stays silent.
    ended_ = true;
    scene().destroy(gameObject());
}

void AdOverlay::onUpdate() {
    if (ended_) return;
    ++frames_;
    moveBall();
    if (!completed_ && frames_ >= rewardFrames_) {
        // Set before the callback, so the reward is granted once and a close from then on counts
        // as Completed.
        completed_ = true;
        if (callbacks_.rewardEarned) callbacks_.rewardEarned();
    }
    showCountdown();
    // Comes after the reward check: if both fall on the same frame, the reward is granted first.
    // The ending is still reported as stopAs_, even when the countdown has run out.
    if (stopFrames_ > 0 && frames_ >= stopFrames_) finish(stopAs_);
}

void AdOverlay::onDestroy() {
    // ended_ is still false here only when the overlay was destroyed from outside, such as with
    // its scene; that is what Interrupted reports.
    if (ended_) return;
    ended_ = true;
    if (callbacks_.ended) callbacks_.ended(AdOverlayEnd::Interrupted);
}

void AdOverlay::finish(AdOverlayEnd end) {
    if (ended_) return;
    // Set first, so neither a second call nor onDestroy() can report another ending.
    ended_ = true;
    scene().destroy(gameObject());
    if (callbacks_.ended) callbacks_.ended(end);
}

void AdOverlay::showCountdown() {
    if (rewardFrames_ == 0) return;
    if (completed_) {
        countdown_->setText("Reward earned!");
        progress_->setFillAmount(1);
        return;
    }
    auto framesLeft = rewardFrames_ - frames_;
    // Rounds up, so the text never reads 0 s before the reward: one frame left still shows 1 s.
    auto secondsLeft = (framesLeft + engine::kFramesPerSecond - 1) / engine::kFramesPerSecond;
    countdown_->setText("Reward in " + std::to_string(secondsLeft) + " s");
    progress_->setFillAmount(static_cast<float>(frames_) / static_cast<float>(rewardFrames_));
}

void AdOverlay::moveBall() {
    // A ball rolling to and fro along the bricks, hopping as it goes.
    double t = static_cast<double>(frames_) * engine::kFrameSeconds;
    // The arcsine of a sine is a triangle wave from -1 to 1, which gives an even speed between
    // sharp turns. One swing to and fro takes 3 s: at 0.75 s the value is 1 and the ball is 260 to
    // the right, at 1.5 s it is back in the middle.
    double swing = std::asin(std::sin(t * std::numbers::pi / 1.5)) * 2 / std::numbers::pi;
    // The absolute value keeps the ball above the ground. It lands every 0.75 s, so landings fall
    // on the middle and on both turning points of the swing.
    double hop = std::abs(std::sin(t * std::numbers::pi / 0.75));
    ball_->setAnchoredPosition({static_cast<float>(swing) * kBallHalfWidth,
                                kBallGround + static_cast<float>(hop) * kBallHop});
}
