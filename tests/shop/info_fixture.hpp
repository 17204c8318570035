#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_pictures.hpp"
#include "data/menu_music.hpp"
#include "data/pref_keys.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/recording_audio.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/render/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "shop/info_controller.hpp"
#include "shop/info_scene.hpp"
#include "shop/swipe_detector.hpp"
#include "support/scene_arrivals.hpp"

// The info screen on a fresh runtime, with stand-ins for the screens it leads to and helpers
// that step the carousel and draw finger strokes at screen points.
struct InfoFixture : testing::Test {
    static constexpr const char* kMenu = "Canvas/Panels/MenuSelection";
    static constexpr const char* kSetPanel = "Canvas/Panels/MenuSetInfo";
    static constexpr const char* kPetPanel = "Canvas/Panels/MenuPetInfo";
    static constexpr const char* kRightArrow = "Canvas/Panels/MenuSetInfo/ArrowRight/Button";
    static constexpr const char* kLeftArrow = "Canvas/Panels/MenuSetInfo/ArrowLeft/Button";
    // Frames that the step lock lasts, and a little more.
    static constexpr int kLockFrames = 35;
    static constexpr int kPastLockFrames = 40;

    engine::TestHost host;
    std::vector<SceneArrival> arrivals;

    void SetUp() override {
        registerItemPictures();
        registerInfoScene(host.manager());
        for (const char* name :
             {"WorldScene", "StatusScene", "QuestScene", "ShopScene", "CoverScene"}) {
            recordArrivals(host, name, arrivals);
        }
    }

    engine::Preferences& prefs() { return host.runtime().prefs(); }
    engine::RecordingAudio& audio() { return engine::Audio::current().recorder(); }
    TouchControllerMenuInfo& tm() {
        return *host.scene().findObjectOfType<TouchControllerMenuInfo>();
    }
    engine::Animator& listAnimator() { return *tm().listSetAnimator; }
    engine::Animator& rightAnimator() { return *tm().setArrowRightAnimator; }
    engine::Animator& leftAnimator() { return *tm().setArrowLeftAnimator; }

    // Loads the info screen and runs its first frame.
    void open() {
        host.load(kInfoSceneName);
        host.step();
    }

    std::string picture(std::string_view path) {
        return host.object(path).getComponent<engine::Image>()->picture();
    }
    std::string text(std::string_view path) {
        return host.object(path).getComponent<engine::Text>()->text();
    }
    bool shown(std::string_view path) { return host.object(path).activeSelf(); }

    // Steps forward (or back) one set by the controller, then lets the lock clear.
    void stepTo(int position) {
        while (tm().setNumber != position) {
            if (tm().setNumber < position) {
                tm().nextSet();
            } else {
                tm().prevSet();
            }
            host.step(kPastLockFrames);
        }
    }

    // A finger put down at `from`, moved to `to` in the next frame and lifted there in the one
    // after; the frames end with the one in which the finger lifts.
    void stroke(engine::Vec2 from, engine::Vec2 to) {
        host.touch(from, engine::TouchPhase::Began);
        host.step();
        host.touch(to, engine::TouchPhase::Moved);
        host.step();
        host.touch(to, engine::TouchPhase::Ended);
        host.step();
    }

    // Sounds other than the menu music that were played.
    std::vector<engine::AudioEvent> plays() {
        std::vector<engine::AudioEvent> found;
        for (const engine::AudioEvent& e : audio().events()) {
            bool play = e.kind == engine::AudioEventKind::Play ||
                        e.kind == engine::AudioEventKind::PlayOneShot;
            if (play && e.clip != MenuMusic::kClip) found.push_back(e);
        }
        return found;
    }
};
