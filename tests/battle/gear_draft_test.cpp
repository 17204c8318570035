/*
 * Checks the gear draft of a dungeon: four random offers, of which the player takes one, skips
 * them all or has them dealt anew for a video. The tests open the first draft with queued draws,
 * set the four worn slots on the game manager, press the popup's buttons and read slots, stats,
 * pictures and flow flags. A taken offer goes into the slot of its type, and with both soul slots
 * full a second popup asks which soul to replace. Closing the draft computes the stats again and
 * lets the battle go on.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/actors/shown_picture.hpp"
#include "choice_fixture.hpp"
#include "data/item_master_data.hpp"
#include "data/item_stat_text.hpp"

using battle_test::ChoiceFixture;
using battle_test::Videos;

namespace {

// Path prefixes of the two popups, completed with a button name for host.tap. The soul choice lies
// inside the draft popup.
constexpr const char* kDraft = "PopupCanvas/LoadLevelRandomEquip/Box/";
constexpr const char* kSoulChoice = "PopupCanvas/LoadLevelRandomEquip/popupSelectRandomSoul/Box/";
// A dungeon's first draft opens 1.5 s + 2 s after the scene starts.
constexpr double kFirstDraftSeconds = 3.5;

using Slots = std::array<int, 4>;  // ball, shield, soul 1, soul 2

// Opens drafts and gives access to the worn slots. A slot holds an item id, with -9 for none; 0 is
// a real item, the shield worn at the start.
struct DraftFixture : ChoiceFixture {
    // Starts a dungeon whose first draft deals the offers.
    void openFirstDraft(std::initializer_list<int> offers) {
        start("blaze", 1);
        // The draws are queued only half a second before the draft opens, so that draws made
        // earlier in the scene don't use them up.
        stepSeconds(kFirstDraftSeconds - 0.5);
        queueDraws(offers);
        stepSeconds(0.5);
        // The failed assertion would end only this helper; the test that called it would run on
        // with a closed popup.
        ASSERT_TRUE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
    }
    Slots slots() {
        GameManager& g = gm();
        return {g.dungeonEquipBall, g.dungeonEquipShield, g.dungeonEquipSoul1, g.dungeonEquipSoul2};
    }
    // Writes the ids only. Stats and popup pictures follow when the game next computes or shows
    // them.
    void setSlots(const Slots& s) {
        GameManager& g = gm();
        g.dungeonEquipBall = s[0];
        g.dungeonEquipShield = s[1];
        g.dungeonEquipSoul1 = s[2];
        g.dungeonEquipSoul2 = s[3];
    }
    void press(const std::string& button) { host.tap(kDraft + button); }
    static std::string icon(int id) { return ItemMasterData::itemPictureKey(id, "icon"); }
};

}  // namespace

TEST(ItemStatText, ListsThePositiveStatsWithLineBreaksAfterAllButSpeed) {
    struct Case {
        int hp, atk, def, spd;
        const char* text;
    };
    // A stat of zero or less is left out. The line break belongs to HP, ATK and DEF even when
    // nothing follows, so HP and DEF alone end in one, while speed adds none.
    const Case cases[] = {
        {10, 0, 5, 0, "HP+10\nDEF+5\n"},
        {0, 0, 0, 2, "SPD+2"},
        {5, 5, 3, 0, "HP+5\nATK+5\nDEF+3\n"},
        {1, 2, 3, 4, "HP+1\nATK+2\nDEF+3\nSPD+4"},
        {0, 0, 0, 0, ""},
        {-3, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Item item;
        item.hpup = c.hp;
        item.atkup = c.atk;
        item.defup = c.def;
        item.spdup = c.spd;
        EXPECT_EQ(itemStatText(item), c.text);
    }
}

TEST_F(DraftFixture, TheDraftShowsTheSlotsAndFourOffersOfAnyType) {
    // A draw is used directly as the item id, and the same item may be offered twice, as 11 is
    // here.
    openFirstDraft({11, 3, 122, 11});
    GameManager& g = gm();
    EXPECT_EQ(host.runtime().logicRandom().queuedInts(), 0u);
    EXPECT_EQ((std::array<int, 4>{g.randItem1, g.randItem2, g.randItem3, g.randItem4}),
              (std::array<int, 4>{11, 3, 122, 11}));

    EXPECT_EQ(g.screen.gearDraft.randomItemImage1->picture(), icon(11));
    EXPECT_EQ(g.screen.gearDraft.randomItemGrade1->picture(), g.boxGradeYellow);
    EXPECT_EQ(g.screen.gearDraft.randomStat1->text(), "HP+5\nATK+5\nDEF+3\n");
    EXPECT_EQ(g.screen.gearDraft.randomItemType1->picture(), g.itemTypeSoul);
    EXPECT_EQ(g.screen.gearDraft.randomSet1->text(), "HP+15\nDEF+7");
    EXPECT_EQ(g.screen.gearDraft.randomItemType2->picture(), g.itemTypeShield);
    // A dash stands for an item without a set bonus, just as it does for the stats of an empty
    // slot further down.
    EXPECT_EQ(g.screen.gearDraft.randomSet2->text(), "-");
    EXPECT_EQ(g.screen.gearDraft.randomItemImage4->picture(), icon(11));
    EXPECT_EQ(host.object(std::string(kDraft) + "randomItemGrade4").findChild("Type"), nullptr)
        << "the fourth offer has no type icon";

    // A new dungeon starts with ball 4 and shield 0 and without souls.
    EXPECT_EQ(g.screen.gearDraft.equipedItemImage1->picture(), icon(4));
    EXPECT_EQ(g.screen.gearDraft.equipedItemGrade1->picture(), g.boxGradeGreen);
    EXPECT_EQ(g.screen.gearDraft.equipedStat1->text(), "ATK+1\n");
    EXPECT_EQ(g.screen.gearDraft.equipedItemImage2->picture(), icon(0));
    EXPECT_EQ(g.screen.gearDraft.equipedStat2->text(), "HP+2\nDEF+1\n");
    // Both soul slots are empty, so they have to show the blank picture, the blank frame and a
    // dash.
    for (auto [image, grade, stat] :
         {std::tuple{g.screen.gearDraft.equipedItemImage3, g.screen.gearDraft.equipedItemGrade3,
                     g.screen.gearDraft.equipedStat3},
          std::tuple{g.screen.gearDraft.equipedItemImage4, g.screen.gearDraft.equipedItemGrade4,
                     g.screen.gearDraft.equipedStat4}}) {
        EXPECT_EQ(image->picture(), g.blank);
        EXPECT_EQ(grade->picture(), g.boxBlankColor);
        EXPECT_EQ(stat->text(), "-");
    }
    EXPECT_EQ(shownPicture(*g.screen.gearDraft.buttonRerandomItem), g.buttonEnabledGreen);
    EXPECT_FALSE(g.flow.gameEnable);

    std::filesystem::create_directories("screenshots");
    host.screenshot("screenshots/battle_gear_draft_offers.png");
}

TEST_F(DraftFixture, WornSoulsShowInTheLaterDraftsSlots) {
    openFirstDraft({0, 0, 0, 0});
    setSlots({7, 3, 8, -9});
    // Deals and shows a further draft, which reads the slots written just before. Its offers are
    // not queued, so they are not compared.
    gm().setDungeonRandomEquip();
    EXPECT_EQ(gm().screen.gearDraft.equipedItemImage3->picture(), icon(8));
    EXPECT_EQ(gm().screen.gearDraft.equipedItemGrade3->picture(), gm().boxGradeBlue);
    EXPECT_EQ(gm().screen.gearDraft.equipedStat3->text(), "HP+4\n");
    EXPECT_EQ(gm().screen.gearDraft.equipedStat4->text(), "-");
    EXPECT_EQ(gm().screen.gearDraft.equipedItemGrade2->picture(), gm().boxGradeYellow);
}

namespace {

// One taken offer, with the slots before and after it. `soulChoice` says that the pick leaves the
// slots alone and opens the second popup.
struct PickCase {
    const char* name;
    Slots before;
    int offer;
    Slots after;
    bool soulChoice;
    int maxhp;  // the stats computed again from the slots; 0 while the soul choice is open
};

}  // namespace

TEST_F(DraftFixture, ATakenOfferGoesIntoTheSlotOfItsType) {
    // The maximum is the record's 20 HP plus the worn items: shield 0 gives 2, shield 3 gives 20,
    // soul 8 gives 4 and soul 13 gives 2. The second soul thus makes 20 + 2 + 4 + 2 = 28.
    const PickCase cases[] = {
        {"a ball replaces the ball", {4, 0, -9, -9}, 7, {7, 0, -9, -9}, false, 22},
        {"a shield replaces the shield", {4, 0, -9, -9}, 3, {4, 3, -9, -9}, false, 40},
        {"a first soul fills slot 1", {4, 0, -9, -9}, 8, {4, 0, 8, -9}, false, 26},
        {"a second soul fills slot 2", {4, 0, 8, -9}, 13, {4, 0, 8, 13}, false, 28},
        {"the first slot emptied again is filled first",
         {4, 0, -9, 13},
         8,
         {4, 0, 8, 13},
         false,
         28},
        {"a third soul asks which one it replaces", {4, 0, 8, 13}, 11, {4, 0, 8, 13}, true, 0},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new battle for each case, so neither stats nor popups carry over.
        openFirstDraft({0, 0, 0, 0});
        setSlots(c.before);
        GameManager& g = gm();
        // The offer is put in after the deal, so the third button hands out the item of the case
        // whatever was drawn.
        g.randItem3 = c.offer;
        // Set beforehand so that the check below sees a completed pick clear it.
        g.skipRandom = true;
        engine::Audio::current().recorder().clear();
        press("ButtonSelectRandom3");

        EXPECT_EQ(slots(), c.after);
        EXPECT_EQ(playsOn("audioButtonClick"), 1);
        EXPECT_EQ(g.screen.gearDraft.popupSelectRandomSoul->activeSelf(), c.soulChoice);
        // While the soul choice is open the draft stays open behind it, and the battle stays
        // halted until a soul is chosen.
        EXPECT_EQ(g.screen.gearDraft.loadLevelRandomEquip->activeSelf(), c.soulChoice);
        EXPECT_EQ(g.flow.gameEnable, !c.soulChoice);
        EXPECT_EQ(g.flow.isEnterbattle, c.soulChoice);
        EXPECT_EQ(g.stats.maxhp, c.maxhp);
        if (c.soulChoice) {
            EXPECT_EQ(g.selectedRandomSoul, c.offer);
            EXPECT_EQ(g.screen.gearDraft.randomEqSoulImage1->picture(), icon(8));
            EXPECT_EQ(g.screen.gearDraft.randomEqSoulStat1->text(), "HP+4\n");
            EXPECT_EQ(g.screen.gearDraft.randomEqSoulImage2->picture(), icon(13));
            EXPECT_EQ(g.screen.gearDraft.randomEqSoulGrade2->picture(), g.boxGradeBlue);
            EXPECT_EQ(g.screen.gearDraft.randomEqSoulStat2->text(), "HP+2\nDEF+1\n");
        } else {
            EXPECT_FALSE(g.skipRandom);
            // On the first stage the character starts with full HP.
            EXPECT_EQ(g.stats.hp, g.stats.maxhp);
            EXPECT_EQ(paddle().controllableWithDelay, 1);
        }
    }
}

TEST_F(DraftFixture, TheSoulChoiceReplacesTheChosenSoulAndKeepsTheOther) {
    struct Case {
        const char* button;
        Slots after;
    };
    // The new soul 11 takes the place of 8 under the first button and of 13 under the second; the
    // other soul keeps its slot.
    for (const Case c : {Case{"ButtonSelectRandomSoul1", {4, 0, 11, 13}},
                         Case{"ButtonSelectRandomSoul2", {4, 0, 8, 11}}}) {
        SCOPED_TRACE(c.button);
        openFirstDraft({0, 0, 0, 0});
        setSlots({4, 0, 8, 13});
        // Soul 11 meets two full soul slots, which is what opens the choice.
        gm().randItem2 = 11;
        press("ButtonSelectRandom2");
        ASSERT_TRUE(gm().screen.gearDraft.popupSelectRandomSoul->activeSelf());
        std::filesystem::create_directories("screenshots");
        host.screenshot("screenshots/battle_gear_draft_soul_choice.png");
        engine::Audio::current().recorder().clear();
        host.tap(std::string(kSoulChoice) + c.button);

        EXPECT_EQ(slots(), c.after);
        EXPECT_FALSE(gm().screen.gearDraft.popupSelectRandomSoul->activeSelf());
        EXPECT_FALSE(gm().screen.gearDraft.loadLevelRandomEquip->activeSelf());
        EXPECT_TRUE(gm().flow.gameEnable);
        EXPECT_FALSE(gm().flow.isEnterbattle);
        EXPECT_EQ(playsOn("audioButtonClick"), 1);
        // Base 20 and shield 2, then 5 for soul 11, 4 for soul 8 or 2 for soul 13. The first
        // button gives 20 + 2 + 5 + 2 = 29, the second 20 + 2 + 4 + 5 = 31. A single soul brings
        // no set bonus into the sum.
        EXPECT_EQ(gm().stats.maxhp,
                  20 + 2 + (c.after[2] == 11 ? 5 : 4) + (c.after[3] == 11 ? 5 : 2));
    }
}

namespace {

// One skipped draft. `recordHp` is the HP in the saved record; the previous values are those the
// character brings from the level before.
struct SkipCase {
    const char* name;
    int recordHp;
    Slots slots;
    int stage;
    int previousMaxhp;
    int previousHp;
    int hpAfter;
};

}  // namespace

TEST_F(DraftFixture, SkippingKeepsTheSlotsAndHealsATenthOfTheMaximum) {
    // A tenth is rounded up: 22 gives 3, so 10 becomes 13, and 95 gives 10, so 50 becomes 60. From
    // 21 the heal would reach 24 and stops at 22. Only the first stage ignores the previous HP and
    // fills up.
    const SkipCase cases[] = {
        {"first stage starts at full HP", 20, {4, 0, -9, -9}, 1, 0, 0, 22},
        {"a later draft heals ceil(2.2)", 20, {4, 0, -9, -9}, 6, 22, 10, 13},
        {"a maximum of 95 heals 10", 75, {4, 3, -9, -9}, 9, 95, 50, 60},
        {"the heal stops at the maximum", 20, {4, 0, -9, -9}, 4, 22, 21, 22},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData p = player();
        // Saved before the battle starts, so that the new maximum builds on this HP; the other
        // values of the record are passed through unchanged.
        SaveSystem::SavePlayer(p.exp, c.recordHp, p.atk, p.def, p.spd, p.totalPoint,
                               p.remainingPoint, p.gold, p.gem, p.energy, p.maxSlot, p.isFreeAds,
                               p.isFreeEnergy);
        openFirstDraft({0, 0, 0, 0});
        GameManager& g = gm();
        setSlots(c.slots);
        g.flow.gameStage = c.stage;
        // Overwritten after the draft has opened, to stand for the state an earlier level left
        // behind.
        g.stats.maxhp = c.previousMaxhp;
        g.stats.hp = c.previousHp;
        engine::Audio::current().recorder().clear();
        press("ButtonSkip");

        EXPECT_EQ(slots(), c.slots);
        EXPECT_TRUE(g.skipRandom);
        EXPECT_EQ(g.stats.hp, c.hpAfter);
        EXPECT_FALSE(g.screen.gearDraft.loadLevelRandomEquip->activeSelf());
        EXPECT_TRUE(g.flow.gameEnable);
        EXPECT_FALSE(g.flow.isEnterbattle);
        EXPECT_EQ(playsOn("audioButtonClick"), 1);
    }
}

namespace {

// One press on the re-roll button: how the ad networks behave, whether ads are bought off, and
// whether new offers or the notice about missing videos should follow.
struct RerollCase {
    const char* name;
    Videos videos;
    bool freeAds;
    bool rerolled;
    bool notice;
};

// GoogleTest finds this overload by the argument's type and prints the case by name instead of as
// raw bytes.
void PrintTo(const RerollCase& c, std::ostream* out) {
    *out << c.name;
}

struct RerollFixture : DraftFixture, testing::WithParamInterface<RerollCase> {};

}  // namespace

TEST_P(RerollFixture, NewOffersArePaidByAVideoOncePerBattle) {
    const RerollCase& c = GetParam();
    // Both the video behaviour and the free ads setting go in before the battle scene starts, as
    // the former only reaches the ad engines of the next scene.
    videos(c.videos);
    if (c.freeAds) setFreeAds();
    openFirstDraft({0, 1, 2, 3});
    GameManager& g = gm();
    host.runtime().analytics().clear();
    // Replacements for the first offers. If no re-roll takes place they stay in the queue, and the
    // first offers must still be shown.
    queueDraws({40, 41, 42, 43});
    engine::Audio::current().recorder().clear();
    press("buttonRerandomItem");
    EXPECT_EQ(playsOn("audioButtonClick"), 1);
    // With ads bought off, or without a video to play, nothing has opened and there is nothing to
    // watch.
    if (videoShown()) watchToTheEnd();

    const std::array<int, 4> offers{g.randItem1, g.randItem2, g.randItem3, g.randItem4};
    EXPECT_EQ(offers,
              c.rerolled ? (std::array<int, 4>{40, 41, 42, 43}) : (std::array<int, 4>{0, 1, 2, 3}));
    EXPECT_EQ(g.isRandomItem, c.rerolled);
    EXPECT_EQ(g.screen.waitAds.popupWaitAds->activeSelf(), c.notice);
    EXPECT_EQ(g.flow.popup, c.notice ? "ads" : "no");
    EXPECT_TRUE(g.screen.gearDraft.loadLevelRandomEquip->activeSelf())
        << "the offers stay open to a pick or a skip";
    // Without a re-roll the button stays usable, since the one chance per battle is not spent. The
    // remaining checks only concern a spent one.
    if (!c.rerolled) {
        EXPECT_EQ(shownPicture(*g.screen.gearDraft.buttonRerandomItem), g.buttonEnabledGreen);
        return;
    }
    EXPECT_EQ(g.screen.gearDraft.randomStat1->text(), itemStatText(SaveSystem::getListItem()[40]));
    EXPECT_EQ(shownPicture(*g.screen.gearDraft.buttonRerandomItem), g.buttonDisabled);
    const engine::AnalyticsData data{{"type", "randomItem"}, {"isFree", c.freeAds}};
    // Exactly one event is recorded, and it tells a free re-roll from one paid for with a video.
    EXPECT_EQ(adsClicks(), (std::vector<engine::AnalyticsEvent>{{"adsClick", data}}));

    press("ButtonSkip");
    queueDraws({50, 51, 52, 53});
    // The used re-roll outlasts the draft: the next one shows the button disabled, and pressing it
    // brings neither a video nor new offers nor another event.
    g.setDungeonRandomEquip();  // the battle's next draft
    EXPECT_EQ(shownPicture(*g.screen.gearDraft.buttonRerandomItem), g.buttonDisabled);
    press("buttonRerandomItem");
    EXPECT_FALSE(videoShown());
    EXPECT_EQ(g.randItem1, 50) << "a second re-roll deals nothing";
    EXPECT_EQ(adsClicks().size(), 1u);
}

// The names become part of the test names, where GoogleTest allows no spaces. The last row has no
// video ready and still deals anew, because with ads bought off no video is needed.
INSTANTIATE_TEST_SUITE_P(
    Videos, RerollFixture,
    testing::Values(RerollCase{"FirstNetworksVideoWatched", Videos::Ready, false, true, false},
                    RerollCase{"SecondNetworksVideoWatched", Videos::SecondOnly, false, true,
                               false},
                    RerollCase{"VideoClosedEarly", Videos::ClosedEarly, false, false, false},
                    RerollCase{"NoVideoReady", Videos::None, false, false, true},
                    RerollCase{"NoAds", Videos::None, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DraftFixture, AGearChangeThatLowersTheMaximumLeavesTheCharacterStanding) {
    struct Case {
        int previousMaxhp;
        int previousHp;
        int hpAfter;
    };
    // The Wooden Shield replaces the Saphire Shield: the maximum falls from 40 to 22.
    for (const Case c : {Case{40, 5, 1}, Case{40, 30, 12}, Case{40, 40, 22}}) {
        SCOPED_TRACE(c.previousHp);
        openFirstDraft({0, 0, 0, 0});
        GameManager& g = gm();
        setSlots({4, 3, -9, -9});
        // Past the first stage, where the HP would simply be filled up and the loss would not
        // show.
        g.flow.gameStage = 6;
        g.stats.maxhp = c.previousMaxhp;
        g.stats.hp = c.previousHp;
        // The first offer was dealt as item 0, the shield that gives only 2 HP.
        press("ButtonSelectRandom1");
        EXPECT_EQ(g.stats.maxhp, 22);
        EXPECT_EQ(g.stats.hp, c.hpAfter);
        EXPECT_EQ(g.screen.hud.hpText->text(), std::to_string(c.hpAfter));
        EXPECT_TRUE(g.flow.gameEnable);
    }
}
