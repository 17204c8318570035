/*
 * Loads the title, map, battle and status scenes headless, writes strings of the text table into
 * the Text objects that show them and measures the result at several window sizes. check does the
 * measuring and adds each misfit to problems; a test ends by comparing that list with an empty
 * one, so a single run names all the misfits it found on its screen. Popups that exist only as
 * templates are first copied onto the canvas by open, which needs a loaded scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_scene.hpp"
#include "battle/game_manager.hpp"
#include "data/localization_data.hpp"
#include "data/pref_keys.hpp"
#include "engine/app/test_host.hpp"
#include "engine/render/offscreen_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/text_render.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "meta/cover_scene.hpp"
#include "meta/engine_cover.hpp"
#include "status/engine_status.hpp"
#include "status/status_scene.hpp"
#include "status/touch_controller_menu_status.hpp"
#include "world/pop_up_ads_not_ready.hpp"
#include "world/pop_up_config.hpp"
#include "world/pop_up_confirm_stage.hpp"
#include "world/pop_up_login_calendar.hpp"
#include "world/pop_up_quit.hpp"
#include "world/pop_up_rate.hpp"
#include "world/pop_up_tutor_shop.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_scene.hpp"

namespace {

// The default window, a squat one and a tall high-density one.
constexpr std::pair<int, int> kWindows[] = {{518, 921}, {600, 800}, {1080, 1920}};

// Sets each dialog, hint and notice text of the text table in the box the game shows it in and
// draws it at three window sizes: every line must stay inside the box, and the lines must be the
// same at every size.
struct TextsFitTest : testing::Test {
    engine::TestHost host;
    // These 16 x 16 pixels are not a window under test: check passes the window size in a Screen
    // of its own. The target has to stand before the renderer, which is built from it, because
    // members are initialized in the order they are declared.
    engine::OffscreenTarget target{16, 16};
    engine::Renderer renderer{target.renderer()};
    std::vector<std::string> problems;

    // Runs before each test on a fresh fixture, so a test can load its scene by name and starts
    // with no problems listed.
    void SetUp() override {
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        registerBattleScene(host.manager());
        registerStatusScene(host.manager());
    }

    void check(engine::Text& text, const std::string& key) {
        const std::string shown = LocalizationData::getText(key);
        // An empty text would fit in any box, so it counts as a failure. The ASSERT leaves only
        // this function: the caller goes on with its next key.
        ASSERT_FALSE(shown.empty()) << key;
        // The text goes into the game's own Text object, so that object's settings and rectangle
        // decide the layout. It stays there until the next key replaces it.
        text.setText(shown);
        const auto& rt = *text.gameObject().getComponent<engine::RectTransform>();
        // Empty until a window has placed the text, so the first one placed has nothing to be
        // compared with.
        std::optional<std::vector<std::string>> firstLines;
        for (auto [width, height] : kWindows) {
            engine::Screen screen;
            screen.setSize(width, height);
            std::string at = key + " at " + std::to_string(width) + " x " + std::to_string(height);
            std::optional<engine::Text::Placement> p = text.place(renderer, screen, rt);
            if (!p) {
                // Without a placement there is nothing to measure; the remaining windows are still
                // tried, and the lines kept for comparison stay as they were.
                problems.push_back(at + ": not drawn");
                continue;
            }
            // Half a pixel either way is rounding, not overflow.
            if (p->block.width > p->box.width + 0.5f || p->block.height > p->box.height + 0.5f) {
                // In a box 300 pixels wide a block of 300.4 passes and one of 300.6 is reported.
                // Too much width or too much height is enough by itself, and the message gives
                // both sizes.
                problems.push_back(at + ": " + std::to_string(p->block.width) + " x " +
                                   std::to_string(p->block.height) + " pixels in a box of " +
                                   std::to_string(p->box.width) + " x " +
                                   std::to_string(p->box.height));
            }
            // Laid out with the style that place returned for this window, so the line breaks are
            // those of this window's scale. The lines are compared as strings, not by position.
            std::vector<std::string> lines = engine::layoutText(shown, p->style);
            if (firstLines && lines != *firstLines) problems.push_back(at + ": other lines");
            // Kept from each placed window, so the comparison is with the one before. A break that
            // differs only at 600 x 800 is reported twice: there, and again at 1080 x 1920 where
            // it changes back.
            firstLines = lines;
        }
    }
    // For a Text that shows different strings in turn: its one box has to hold the longest of
    // them.
    void checkAll(engine::Text& text, std::initializer_list<const char*> keys) {
        for (const char* key : keys) check(text, key);
    }
    // A copy of a popup template on the canvas, as the screens open them.
    engine::GameObject& open(const engine::ObjectRef& popup) {
        // The template itself is left alone. The copy belongs to the scene and is not closed
        // again, so the returned reference serves for the rest of the test, and several copies may
        // lie on the canvas at once.
        engine::GameObject& copy =
            host.scene().instantiate(*popup, {0, 0, 0}, &host.object("Canvas"));
        auto* rt = copy.getComponent<engine::RectTransform>();
        // Zero offsets put the copy's corners right on its anchors; the boxes inside are measured
        // from that rectangle.
        rt->setOffsetMin({0, 0});
        rt->setOffsetMax({0, 0});
        host.step();
        return copy;
    }
};

TEST_F(TextsFitTest, TheTitlesStoryAndDialog) {
    host.load(kCoverSceneName);
    host.step();
    auto& cover = *host.scene().findObjectOfType<EngineCover>();
    check(*cover.textFirstStory, "tutor_s0");
    checkAll(*cover.dialogDesc,
             {"tutor_s1", "tutor_s2", "tutor_s3", "tutor_s4", "tutor_s5", "tutor_s6", "tutor_s7"});
    // Compared with an empty list instead of testing empty(), so that a failure prints the
    // messages.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(TextsFitTest, TheMapsPromptsAndNotices) {
    host.load(kWorldSceneName);
    host.step();
    auto& tm = *host.scene().findObjectOfType<TouchControllerMenuStage>();
    // This hint already stands in the scene and is checked in place, while the popups below are
    // templates and go through open.
    check(*tm.texTutorSelectStage1, "tutor_s8");
    auto& confirm = *open(tm.popupConfirmation).getComponent<popUpConfirmStage>();
    check(*confirm.texTutorConfirmStage1, "tutor_s9");
    check(*open(tm.popupTutorialShop).getComponent<popUpTutorShop>()->texTutorGoToShop,
          "tutor_s17");
    check(*open(tm.popupTutorialStatus).getComponent<popUpTutorStatu>()->texTutorGoToStatus,
          "tutor_s22");
    auto& ads = *open(tm.popupWaitAds).getComponent<popUpAdsNotReady>();
    check(*ads.textAdsTitle, "titleAdsNotReady");
    check(*ads.textAdsDesc, "descAdsNotReady");
    auto& calendar = *open(tm.popupLoginRewardList).getComponent<popUpLogin>();
    checkAll(
        *calendar.loginArmorSet,
        {"loginRewardSetSlime", "loginRewardSetMushroom", "loginRewardSetFish",
         "loginRewardSetWorm", "loginRewardSetSeal", "loginRewardSetGhost", "loginRewardSetMole"});
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(TextsFitTest, TheMapsSettingsQuitAndRatePopups) {
    host.load(kWorldSceneName);
    host.step();
    auto& tm = *host.scene().findObjectOfType<TouchControllerMenuStage>();
    auto& config = *open(tm.popUpConfig).getComponent<popUpConfig>();
    check(*config.textCodeTitle, "codeEnter");
    check(*config.textCodeDesc1, "codeDesc1");
    check(*config.textCodeDesc2, "codeDesc2");
    check(*config.incorrectCode, "codeInvalid");
    check(*config.textCodePopupGet, "rewardReceived");
    check(*config.buttonCodeSubmit, "submitHere");
    // The same button carries either caption, so both must fit it.
    checkAll(*config.textButtonPlayStore, {"signIn", "signOut"});
    auto& quit = *open(tm.popupQuitGame).getComponent<popupQuit>();
    check(*quit.textQuitDesc, "confirmQuit");
    // The rate popup is switched on where it stands instead of being copied, and gets a frame
    // before its texts are measured.
    tm.popupRate->setActive(true);
    host.step();
    auto& rate = *tm.popupRate->getComponent<popUpRate>();
    check(*rate.textRateTitle, "rateTitle");
    check(*rate.textRateDesc, "rateDesc");
    check(*rate.textRateButtonNo, "nothanks");
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(TextsFitTest, TheBattlesDialogHintsAndNotices) {
    host.load("BattleScene");
    host.step();
    auto& gm = *host.scene().findObjectOfType<GameManager>();
    // tutor_s12 and tutor_s16 are left out here because they have boxes of their own, in the list
    // below.
    checkAll(*gm.screen.tutorial.dialogDesc,
             {"tutor_s10", "tutor_s11", "tutor_s13", "tutor_s14", "tutor_s15"});
    // The fields sit in structs nested inside gm.screen, which a pointer to member of GameManager
    // cannot reach, so the list holds the references themselves.
    const std::pair<engine::Ref<engine::Text>, const char*> notices[] = {
        {gm.screen.tutorial.textTutorialSwipe, "tutor_s12"},
        {gm.screen.cards.textTutorialSelectCard, "tutor_s16"},
        {gm.screen.energy.textTitleNotEnoughtEnergy, "notEnoughEnergy"},
        {gm.screen.levelUp.textTitleLevelUp, "levelUp"},
        {gm.screen.levelUp.textDescLevelUp, "levelUpDesc"},
        {gm.screen.rareMonster.textRareMonsterTitle, "rareTitle"},
        {gm.screen.rareMonster.textRareMonsterDesc, "rareDesc"},
        {gm.screen.cards.textTitleSelectCard, "titleSelectCard"},
        {gm.screen.gearDraft.textDungeonTitleEquipedItem, "titleEquipedItem"},
        {gm.screen.gearDraft.textDungeonTitleSelectItem, "titleSelectItem"},
        {gm.screen.gearDraft.textDungeonDescRecoverInfo, "descRecoverDungeon"},
        {gm.screen.gearDraft.textTitleReplaceSoul, "titleReplaceSoul"},
        {gm.screen.waitAds.textTitleAdsNotReady, "titleAdsNotReady"},
        {gm.screen.waitAds.textDescAdsNotReady, "descAdsNotReady"},
        {gm.screen.exit.textTitleConfirmExit, "titleConfirmExit"},
    };
    for (const auto& [text, key] : notices) check(*text, key);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(TextsFitTest, TheStatusScreensDialogPointerAndNotices) {
    host.load(kStatusSceneName);
    host.step();
    auto& tm = *host.scene().findObjectOfType<TouchControllerMenuStatus>();
    // tutor_s24 is missing from this run of lines because the pointer to the build button shows
    // it, in its own box.
    checkAll(*tm.dialogDesc, {"tutor_s23", "tutor_s25", "tutor_s26", "tutor_s27", "tutor_s28"});
    check(*tm.texTutorClickBuild, "tutor_s24");
    auto& status = *host.scene().findObjectOfType<EngineStatus>();
    // Pointers to members name the fields without an object; the loop below applies each to the
    // EngineStatus found in the scene. A new notice needs only its field and key here.
    const std::pair<engine::Ref<engine::Text> EngineStatus::*, const char*> notices[] = {
        {&EngineStatus::textTitleReplaceSoul, "replaceSoul"},
        {&EngineStatus::textTitleEnhance, "confirmEnhance"},
        {&EngineStatus::textTitleSell, "confirmSell"},
        {&EngineStatus::textPopupResetStatDesc, "restStatDesc"},
        {&EngineStatus::textResetSuccessDesc, "resetPointSuccessDesc"},
        {&EngineStatus::textPopupTitleResetStat, "totalStatPoint"},
    };
    for (const auto& [field, key] : notices) check(*(status.*field), key);
    EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
