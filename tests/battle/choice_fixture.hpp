#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "battle_fixture.hpp"
#include "engine/platform/recording_analytics.hpp"
#include "services/ad_overlay.hpp"
#include "services/ad_settings.hpp"
#include "services/network_rewarded_video.hpp"

namespace battle_test {

// How the stand-in ad networks treat a battle's videos.
enum class Videos {
    Ready,       // the first network shows its video
    SecondOnly,  // the first network has none; the second shows its video
    None,        // neither network has one
    ClosedEarly  // the first network's video closes before its reward
};

// The battle fixture with the ad networks started as the title screen starts them, the
// player's record within reach and the player's part in a video.
struct ChoiceFixture : BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        startFirstAdNetwork(host.manager());
    }

    // Takes effect for the ad engines of the next battle scene.
    void videos(Videos v) {
        auto& settings = host.runtime().settings();
        const char* first = "load";
        if (v == Videos::SecondOnly || v == Videos::None) first = "fail_load";
        if (v == Videos::ClosedEarly) first = "close_early";
        settings.set(AdSettingKeys::firstVideo, first);
        settings.set(AdSettingKeys::secondVideo, v == Videos::None ? "fail_load" : "load");
    }
    void interstitials(const char* behaviour) {
        host.runtime().settings().set(AdSettingKeys::firstInterstitial, behaviour);
    }

    // Long enough for the networks to load what the scene start asked for.
    static constexpr double kAdLoadSeconds = 2;

    bool videoShown() { return scene().findByPath(AdOverlay::kObjectName) != nullptr; }
    // Lets a shown video play to its end and closes it.
    void watchToTheEnd() {
        stepSeconds(NetworkRewardedVideo::kVideoSeconds + 0.1);
        if (videoShown()) host.tap(std::string(AdOverlay::kObjectName) + "/Close");
        host.step();
    }

    PlayerData player() { return SaveSystem::LoadPlayer(); }
    void setEnergy(int energy, bool freeEnergy = false) {
        PlayerData p = player();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, p.gem, energy, p.maxSlot, p.isFreeAds, freeEnergy);
    }
    void setFreeAds() {
        PlayerData p = player();
        SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint,
                               p.gold, p.gem, p.energy, p.maxSlot, true, p.isFreeEnergy);
    }

    std::vector<engine::AnalyticsEvent> adsClicks() {
        return host.runtime().analytics().eventsNamed("adsClick");
    }
    void queueDraws(std::initializer_list<int> draws) {
        host.runtime().logicRandom().queueInts(draws);
    }
    std::string sceneName() { return host.manager().sceneName(); }
};

}  // namespace battle_test
