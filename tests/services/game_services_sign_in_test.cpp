#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/pref_keys.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/platform/log.hpp"
#include "meta/cover_scene.hpp"
#include "services/game_services_script.hpp"
#include "services/local_game_services.hpp"
#include "world/pop_up_config.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene.hpp"

namespace {

constexpr int kFrames = 12;  // the stand-in's sign-in delay in these tests
constexpr const char* kButton = "Canvas/PopupConfig/Panel/ServicesRow/PlayStoreButton";

// The real title and world map on a returning player's files, with the stand-in's outcome and
// delay set through the settings.
struct SignInTest : testing::Test {
    engine::TestHost host;
    engine::LogCapture log;
    std::vector<std::string> battles;

    void SetUp() override {
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        // An empty scene is enough for leaving the map; the builder captures the fixture, which
        // outlives the host's use of it.
        host.registerScene("BattleScene", [this](engine::Scene&) { battles.push_back("battle"); });
        SaveSystem::LoadPlayer();
        settings().set("game_services_sign_in_frames", kFrames);
    }
    engine::Settings& settings() { return host.runtime().settings(); }
    engine::Preferences& prefs() { return host.runtime().prefs(); }
    const LocalGameServices::Calls& calls() { return LocalGameServices::current().calls(); }
    int signedPref() { return prefs().getInt(PrefKeys::playstoreSigned); }
    void outcome(const char* result) { settings().set("game_services_sign_in", result); }

    // A run of the game starts on the title; the sign-in's delay is waited out there.
    void startRun(int signedIn, int step) {
        // Both preferences are written before the title loads, because the title decides from them
        // whether to sign in by itself.
        prefs().setInt(PrefKeys::playstoreSigned, signedIn);
        prefs().setInt(PrefKeys::tutorialSeq, step);
        host.load(kCoverSceneName);
        host.step(kFrames + 2);
    }
    // Opens the map (a new visit) with its settings popup.
    void openMapSettings() {
        host.load(kWorldSceneName);
        host.step();
        tm().openPopupConfig();
        host.step();
    }
    // Looked up again on each call, since every load of the map builds a new controller and a kept
    // reference would point into the old scene.
    TouchControllerMenuStage& tm() {
        return *host.scene().findObjectOfType<TouchControllerMenuStage>();
    }
    popUpConfig& config() { return *tm().popUpConfig->getComponent<popUpConfig>(); }
    // The button's look: true for the signed-in one ("Sign In" with its icon).
    bool looksSignedIn() {
        // The text decides the result and the picture has to agree with it. Any text other than
        // "Sign In" must be exactly "Sign Out", so a third wording fails here instead of passing
        // as signed out.
        popUpConfig& c = config();
        const bool in = c.textButtonPlayStore->text() == "Sign In";
        EXPECT_EQ(c.buttonPlayStore->picture(),
                  in ? world_pictures::kSignIn : world_pictures::kSignOut);
        EXPECT_EQ(c.textButtonPlayStore->text(), in ? "Sign In" : "Sign Out");
        return in;
    }
    void tapAndWait() {
        host.tap(kButton);
        // A sign-in ends on the twelfth step after the tap; the extra step lets the popup and the
        // banner settle.
        host.step(kFrames + 1);
    }
};

// One start of the game: the stored preference and tutorial step, and what the automatic sign-in
// leaves behind.
struct AutomaticCase {
    const char* outcome;
    int signedIn;
    int step;
    int authentications;
    const char* line;  // logged by the completion, or null
    int signedAfter;
};

TEST_F(SignInTest, TheFirstTitleOfARunSignsInByItselfOnlyWhenSignedInBeforeAndPastTheTutorial) {
    // Only a preference of exactly 1 with step 5 or later signs in: step 4 does not, nor does a
    // preference of 0 or 2. A failed or cancelled attempt leaves the preference at 1, so the
    // button still looks signed in afterwards.
    const AutomaticCase cases[] = {
        {"success", 1, 5, 1, "Login Success", 1}, {"failure", 1, 5, 1, "Failed Login", 1},
        {"cancel", 1, 5, 1, "Failed Login", 1},   {"success", 1, 4, 0, nullptr, 1},
        {"success", 0, 5, 0, nullptr, 0},         {"success", 2, 9, 0, nullptr, 2},
    };
    for (const AutomaticCase& c : cases) {
        SCOPED_TRACE(std::string(c.outcome) + " " + std::to_string(c.signedIn) + " step " +
                     std::to_string(c.step));
        // The expected counts are those of one run, so each case needs a restart; SetUp then
        // registers the scenes and sets the delay again before the title loads.
        host.runtime().restart();
        SetUp();
        log.clear();
        outcome(c.outcome);
        startRun(c.signedIn, c.step);
        EXPECT_EQ(calls().authentications, c.authentications);
        EXPECT_EQ(calls().completions, c.authentications);
        // A null line makes both right-hand sides false, so those cases require that neither
        // message was logged. The null test comes first because a std::string must not be built
        // from a null pointer.
        EXPECT_EQ(log.contains("Login Success"), c.line && std::string(c.line) == "Login Success");
        EXPECT_EQ(log.contains("Failed Login"), c.line && std::string(c.line) == "Failed Login");
        EXPECT_EQ(signedPref(), c.signedAfter);
        openMapSettings();
        EXPECT_EQ(looksSignedIn(), c.signedAfter == 1);
        // Opening the map and its popup must not start another sign-in, so the count is the same
        // as on the title.
        EXPECT_EQ(calls().authentications, c.authentications);
    }
}

// One tap of the sign-in button and what it leaves.
struct Tap {
    const char* outcome;
    int signedAfter;
    const char* line;
    int signOuts;  // of the stand-in, so far
};

// A run from its start on the title through a series of taps; each tap starts from the state the
// one before it left.
struct TapSequence {
    const char* name;
    const char* automatic;
    int signedIn;
    int step;
    std::vector<Tap> taps;
};

TEST_F(SignInTest, TheButtonSignsOutWhileSignedInAndOtherwiseSignsIn) {
    // In the last sequence the preference goes 0, 0, 0, 1, 0: two attempts fail, the third signs
    // in and the fourth tap signs out. The sign-out count stays at 0 until that last tap.
    const TapSequence sequences[] = {
        {"a failed automatic sign-in leaves the next tap a sign-out",
         "failure",
         1,
         5,
         {{"success", 0, "Sign out", 1}, {"success", 1, "Login Success", 1}}},
        {"signed in below step 5: a tap signs out at once",
         "success",
         1,
         4,
         {{"success", 0, "Sign out", 1}}},
        {"signed out: a tap signs in on success only",
         "success",
         0,
         5,
         {{"failure", 0, "Failed Login", 0},
          {"cancel", 0, "Failed Login", 0},
          {"success", 1, "Login Success", 0},
          {"success", 0, "Sign out", 1}}},
    };
    for (const TapSequence& s : sequences) {
        SCOPED_TRACE(s.name);
        host.runtime().restart();
        SetUp();
        outcome(s.automatic);
        startRun(s.signedIn, s.step);
        openMapSettings();
        for (const Tap& tap : s.taps) {
            SCOPED_TRACE(std::string(tap.outcome) + " " + tap.line);
            // Set before the tap, because a sign-in takes its outcome when it starts.
            outcome(tap.outcome);
            const bool lookBefore = looksSignedIn();
            // Cleared so that the line checked below can only come from this tap and not from the
            // automatic sign-in or an earlier tap.
            log.clear();
            tapAndWait();
            EXPECT_EQ(signedPref(), tap.signedAfter);
            EXPECT_TRUE(log.contains(tap.line));
            EXPECT_EQ(calls().signOuts, tap.signOuts);
            // A failed attempt leaves the button as it was, while a sign-in or sign-out makes it
            // match the preference.
            const bool changed = std::string(tap.line) != "Failed Login";
            EXPECT_EQ(looksSignedIn(), changed ? tap.signedAfter == 1 : lookBefore);
        }
    }
}

// The first title of the run decides once: it sees step 4, so a second title in the same run does
// nothing although step 5 is stored by then.
TEST_F(SignInTest, AStepReachedDuringTheRunWaitsForTheNextRun) {
    startRun(1, 4);
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    host.load(kCoverSceneName);
    host.step(kFrames + 2);
    openMapSettings();
    host.step(kFrames + 2);
    EXPECT_EQ(calls().authentications, 0);
    // The preferences keep 1 and step 5 over the restart, so this run's first title signs in. The
    // delay is a setting and is set again before the load.
    host.runtime().restart();
    settings().set("game_services_sign_in_frames", kFrames);
    host.load(kCoverSceneName);
    host.step(kFrames + 2);
    EXPECT_EQ(LocalGameServices::current().calls().authentications, 1);
}

TEST_F(SignInTest, TheButtonFollowsATapOnEveryVisitOfTheMap) {
    startRun(0, 5);
    openMapSettings();
    tapAndWait();
    EXPECT_TRUE(looksSignedIn());
    // After a battle, and after the reload of the map's own map button.
    for (const char* leave : {"battle", "reload"}) {
        SCOPED_TRACE(leave);
        if (std::string(leave) == "battle") {
            host.load("BattleScene");
            host.step();
            host.load(kWorldSceneName);
        } else {
            tm().toQuest();
        }
        host.step(2);
        ASSERT_EQ(host.manager().sceneName(), kWorldSceneName);
        // On a new visit the popup is still a template, so the look checked below comes from
        // opening it now and not from the last visit.
        ASSERT_TRUE(tm().popUpConfig->isTemplate());
        tm().openPopupConfig();
        host.step();
        // Each round starts signed in, signs out and signs in again, which leaves the same state
        // for the next way of leaving the map.
        ASSERT_TRUE(looksSignedIn());
        tapAndWait();
        EXPECT_EQ(signedPref(), 0);
        EXPECT_FALSE(looksSignedIn());
        tapAndWait();
        EXPECT_EQ(signedPref(), 1);
        EXPECT_TRUE(looksSignedIn());
    }
}

TEST_F(SignInTest, ASignInThatEndsAfterTheMapWasLeftIsKeptForTheNextVisit) {
    startRun(0, 5);
    openMapSettings();
    host.tap(kButton);
    host.load("BattleScene");
    // The sign-in ends while the battle is the current scene, so its completion must work without
    // the map's button.
    host.step(kFrames + 1);
    EXPECT_EQ(signedPref(), 1);
    EXPECT_TRUE(log.contains("Login Success"));
    openMapSettings();
    EXPECT_TRUE(looksSignedIn());
}

TEST_F(SignInTest, ThePlatformIsConfiguredOnceAndEachPendingSignInEndsOnItsOwn) {
    startRun(1, 5);
    openMapSettings();
    tapAndWait();  // signs out
    outcome("failure");
    host.tap(kButton);
    // The setting changes while the first sign-in is still pending. If outcomes were read at the
    // end, both would succeed and "Failed Login" would be missing from the log.
    outcome("success");
    host.tap(kButton);
    // One automatic sign-in on the title and two taps make three; the tap that signed out is not
    // counted.
    EXPECT_EQ(calls().authentications, 3);
    EXPECT_EQ(signedPref(), 0);
    log.clear();
    host.step(kFrames);
    EXPECT_EQ(calls().completions, 3);
    EXPECT_TRUE(log.contains("Failed Login"));
    EXPECT_TRUE(log.contains("Login Success"));
    EXPECT_EQ(signedPref(), 1);
    EXPECT_TRUE(looksSignedIn());
    EXPECT_EQ(calls().configurations, 1);
    EXPECT_EQ(calls().initializations, 1);
    EXPECT_EQ(calls().activations, 1);
    EXPECT_EQ(calls().debugSwitches, 1);
    EXPECT_TRUE(LocalGameServices::current().debugLog());
}

TEST_F(SignInTest, ASignInChangesThePreferenceOnTheFrameItsDelayEnds) {
    startRun(0, 5);
    openMapSettings();
    host.tap(kButton);
    EXPECT_EQ(LocalGameServices::current().pendingAuthentications(), 1);
    EXPECT_TRUE(host.scene().findByPath("SignInBanner"));
    // One frame short of the delay nothing has changed yet; the next step is the twelfth and
    // brings the preference and the button over together.
    host.step(kFrames - 1);
    EXPECT_EQ(signedPref(), 0);
    EXPECT_FALSE(looksSignedIn());
    host.step();
    EXPECT_EQ(signedPref(), 1);
    EXPECT_TRUE(looksSignedIn());
    host.step();
    EXPECT_FALSE(host.scene().findByPath("SignInBanner"));
}

TEST_F(SignInTest, ALaterCopyRemovesItselfAndTheLiveObjectKeepsItsState) {
    startRun(0, 5);
    GameServicesScript* live = GameServicesScript::Instance();
    ASSERT_TRUE(live);
    openMapSettings();
    tapAndWait();
    host.load(kCoverSceneName);
    host.step();
    openMapSettings();
    EXPECT_EQ(GameServicesScript::Instance(), live);
    int objects = 0;
    // Destroyed objects can still be in the scene's list, so they are left out of the count.
    for (const auto& object : host.scene().objects()) {
        objects += object->name() == GameServicesScript::kObjectName && !object->isDestroyed();
    }
    EXPECT_EQ(objects, 1);
    outcome("success");
    tapAndWait();
    tapAndWait();
    EXPECT_EQ(calls().configurations, 1);
    // The preference goes 0, 1, 0, 1 over the three taps, so two of them sign in and the middle
    // one signs out without an authentication.
    EXPECT_EQ(calls().authentications, 2);
    EXPECT_TRUE(looksSignedIn());
}

TEST_F(SignInTest, WithoutALiveObjectTheButtonOnlyLogs) {
    prefs().setInt(PrefKeys::tutorialSeq, 5);
    openMapSettings();
    host.scene().destroy(GameServicesScript::Instance()->gameObject());
    host.step();
    ASSERT_FALSE(GameServicesScript::Instance());
    const bool before = looksSignedIn();
    // A copy is needed, because calls() returns a reference to the live counters and comparing
    // that with itself would prove nothing.
    const LocalGameServices::Calls started = calls();
    host.tap(kButton);
    host.step(kFrames + 1);
    EXPECT_TRUE(log.contains("no game services in this run"));
    EXPECT_EQ(signedPref(), 1);
    EXPECT_EQ(looksSignedIn(), before);
    EXPECT_EQ(calls().authentications, started.authentications);
    EXPECT_EQ(calls().signOuts, 0);
}

// An outcome that is none of the known words is quoted in the log and then handled as a success.
TEST_F(SignInTest, AnUnknownOutcomeIsLoggedAndSucceeds) {
    outcome("maybe");
    startRun(0, 5);
    openMapSettings();
    tapAndWait();
    EXPECT_EQ(signedPref(), 1);
    EXPECT_TRUE(log.contains("game_services_sign_in is \"maybe\""));
}

}  // namespace
