#pragma once
#include <string>
#include <vector>

#include "engine/app/test_host.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/battle_video_actions.hpp"
#include "services/fallback_ad_engine.hpp"
#include "services/primary_ad_engine.hpp"
#include "services/request_rewarded_video.hpp"
#include "services/shop_video_actions.hpp"
#include "services/world_map_video_actions.hpp"

// Stand-ins of the three screens that offer videos: each writes every call the ad engines make
// into its journal, and asks for a video the way the screens do, showing its "no video" notice
// when neither network has one.
class StandInScreen : public engine::Cloneable<StandInScreen, engine::Behaviour> {
  public:
    std::vector<std::string> journal;
    std::string category;  // what the "Watch" button asks for
    bool noticeShown = false;

    void onStart() override {
        primary = scene().findObjectOfType<PrimaryAdEngine>();
        fallback = scene().findObjectOfType<FallbackAdEngine>();
    }
    void watch() {
        if (!requestRewardedVideo(*primary, *fallback, category)) noticeShown = true;
    }
    void note(const char* call) { journal.emplace_back(call); }

    engine::Ref<PrimaryAdEngine> primary;
    engine::Ref<FallbackAdEngine> fallback;
};

class StandInBattle : public engine::Cloneable<StandInBattle, StandInScreen>,
                      public BattleVideoActions {
  public:
    void ExecuteDoubleReward() override { note("ExecuteDoubleReward"); }
    void ExecuteRevive() override { note("ExecuteRevive"); }
    void ExecuteRedrawCard() override { note("ExecuteRedrawCard"); }
    void ExecuteRerandomItem() override { note("ExecuteRerandomItem"); }
    void ExecuteFreeNextStage() override { note("ExecuteFreeNextStage"); }
    void ExecuteFreeRetryStage() override { note("ExecuteFreeRetryStage"); }
    void QuitBattleAfterInterstitial() override { note("QuitBattleAfterInterstitial"); }
    void startMusic() override { note("startMusic"); }
    void stopMusic() override { note("stopMusic"); }
};

class StandInWorldMap : public engine::Cloneable<StandInWorldMap, StandInScreen>,
                        public WorldMapVideoActions {
  public:
    void battleBlazeFreeAds() override { note("battleBlazeFreeAds"); }
    void battleBoltFreeAds() override { note("battleBoltFreeAds"); }
    void battleGaiaFreeAds() override { note("battleGaiaFreeAds"); }
    void battleLeviFreeAds() override { note("battleLeviFreeAds"); }
    void battleMetalFreeAds() override { note("battleMetalFreeAds"); }
    void RewardLoginDoubleReward() override { note("RewardLoginDoubleReward"); }
    void startMusic() override { note("startMusic"); }
    void stopMusic() override { note("stopMusic"); }
};

class StandInShop : public engine::Cloneable<StandInShop, StandInScreen>, public ShopVideoActions {
  public:
    void executeOpenGoldenChest() override { note("executeOpenGoldenChest"); }
    void executeOpenGemChest() override { note("executeOpenGemChest"); }
    void startMusic() override { note("startMusic"); }
    void stopMusic() override { note("stopMusic"); }
};

enum class ScreenKind { Battle, WorldMap, Shop, None };

// A scene with one stand-in screen (or none), the pair of ad engines and a "Watch" button, run
// by a test host on a fresh runtime. The first network is started, as the title screen does.
struct AdTestScene {
    static constexpr const char* kName = "AdScene";
    // Long enough for either network to load with the built-in load times.
    static constexpr double kLoadSeconds = 2;

    engine::TestHost host;

    void load(ScreenKind kind) {
        host.registerScene(kName, [kind](engine::Scene& scene) {
            engine::GameObject& root = engine::Canvas::create(scene).gameObject();
            StandInScreen* screen = addScreen(root, kind);
            engine::GameObject& ads = scene.createObject("AdEngines");
            ads.addComponent<PrimaryAdEngine>();
            ads.addComponent<FallbackAdEngine>();
            if (screen == nullptr) return;
            engine::GameObject& button =
                engine::createUiObject(scene, "Watch", root, {0, -400}, {300, 100});
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>().bind(screen->refAs<StandInScreen>(),
                                                       &StandInScreen::watch);
        });
        startFirstAdNetwork(host.manager());
        host.load(kName);
        host.stepSeconds(kLoadSeconds);
    }

    void set(const char* key, engine::SettingValue value) {
        host.runtime().settings().set(key, std::move(value));
    }

    StandInScreen& screen() { return *host.scene().findObjectOfType<StandInScreen>(); }
    PrimaryAdEngine& primary() { return *host.scene().findObjectOfType<PrimaryAdEngine>(); }
    FallbackAdEngine& fallback() { return *host.scene().findObjectOfType<FallbackAdEngine>(); }
    bool overlayShown() { return host.scene().findByPath(AdOverlay::kObjectName) != nullptr; }

    // Taps "Watch" for the category, as the player would.
    void ask(const std::string& category) {
        screen().category = category;
        host.tap("Canvas/Watch");
    }
    // Lets the video play to its end and closes it.
    void watchToTheEnd() {
        host.stepSeconds(NetworkRewardedVideo::kVideoSeconds + 0.1);
        host.tap(std::string(AdOverlay::kObjectName) + "/Close");
        host.step();
    }

  private:
    static StandInScreen* addScreen(engine::GameObject& root, ScreenKind kind) {
        switch (kind) {
            case ScreenKind::Battle:
                return &root.addComponent<StandInBattle>();
            case ScreenKind::WorldMap:
                return &root.addComponent<StandInWorldMap>();
            case ScreenKind::Shop:
                return &root.addComponent<StandInShop>();
            case ScreenKind::None:
                break;
        }
        return nullptr;
    }
};
