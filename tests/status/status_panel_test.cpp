/*
 * Opens the status panel on a prepared player save and checks the texts, pictures and slot ids it
 * shows, along with the "status" analytics event. Where a test needs a special save, it sets it up
 * first through helpers such as editPlayer, editFirst, learn and grant, and then calls open().
 * Loops that reuse one fixture for several saves clear or overwrite the old state in each round.
 */
#include <string>

#include "data/item_master_data.hpp"
#include "status/status_pictures.hpp"
#include "status_fixture.hpp"
#include "support/event_shapes.hpp"

namespace {

using StatusPanelTest = StatusFixture;

// Builds the whole label, tab and line break included, so totals(22, 2) gives "HP\t: 22\nATK\t:
// 2".
std::string totals(int hp, int atk) {
    return "HP\t: " + std::to_string(hp) + "\nATK\t: " + std::to_string(atk);
}
std::string totalsLow(int def, int spd) {
    return "DEF\t: " + std::to_string(def) + "\nSPD\t: " + std::to_string(spd);
}

TEST_F(StatusPanelTest, ANewPlayerSeesLevelOneWithTheStartingTotalsAndOneStatusEvent) {
    open();
    EXPECT_EQ(status().newTextLevel->text(), "Level 1");
    EXPECT_EQ(status().newTextExp->text(), "Exp: 0/6");
    // Spelled out instead of built with totals(), so a slip in the helper cannot hide a wrong
    // label format here.
    EXPECT_EQ(status().newTextHPATK->text(), "HP\t: 22\nATK\t: 2");
    EXPECT_EQ(status().newTextDEFSPD->text(), "DEF\t: 2\nSPD\t: 1");
    EXPECT_FALSE(scaledUp(status().flagAllocateStatPoint));

    auto events = host.runtime().analytics().eventsNamed("status");
    // An assertion, because events[0] below must exist.
    ASSERT_EQ(events.size(), 1u);
    const engine::AnalyticsData expected{
        {"charLevel", 1},    {"charTotalHP", 22}, {"charTotalATK", 2}, {"charTotalDEF", 2},
        {"charTotalSPD", 1}, {"gold", 100},       {"gem", 0},          {"totalItem", 2}};
    EXPECT_EQ(events[0].data, expected);
    // The comparison above fixes the values; this one fixes key order and JSON types, both as
    // recorded and as written to a file.
    event_shapes::expectLandedShape(events[0], host.runtime().dataDir());
    // Stepping on with the panel open must not send the event again.
    host.step(30);
    EXPECT_EQ(host.runtime().analytics().eventsNamed("status").size(), 1u);
}

TEST_F(StatusPanelTest, TheLevelAndExperienceFollowTheLevelCurve) {
    struct Case {
        int exp;
        const char* level;
        const char* experience;
    };
    // The save holds the running total, and the label shows what is left of it within the level.
    // Level 1 takes 6 and level 2 takes 13, so 31 leaves 31 - 6 - 13 = 12 of level 3's 32. The
    // pair 23532690 and 23532691 sits on either side of the step to level 99, from where dashes
    // replace the numbers.
    const Case cases[] = {
        {6, "Level 2", "Exp: 0/13"},
        {31, "Level 3", "Exp: 12/32"},
        {23532690, "Level 98", "Exp: 941196/941197"},
        {23532691, "Level 99", "Exp: - / -"},
        {24502995, "Level 100", "Exp: - / -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        editPlayer([&](PlayerData& p) { p.exp = c.exp; });
        open();
        EXPECT_EQ(status().newTextLevel->text(), c.level);
        EXPECT_EQ(status().newTextExp->text(), c.experience);
    }
}

TEST_F(StatusPanelTest, TheTotalsCountWornStatsEnhancementAndTheTwoStatSkills) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int hp, atk, def, spd;
    };
    // Each row is read against the first, 22/2/2/1. The shield at +3 adds 6 HP and 3 DEF, the
    // attack skill at 3 adds 7 ATK, and the defence skill at 5 adds 15 DEF.
    const Case cases[] = {
        {"a new player", [] {}, 22, 2, 2, 1},
        {"the Wooden Shield at +3", [] { editFirst("shield", [](ItemOwn& i) { i.plusStat = 3; }); },
         28, 2, 5, 1},
        {"More Attack at 3", [] { learn("atk1", 3); }, 22, 9, 2, 1},
        {"More Defence at 5", [] { learn("def1", 5); }, 22, 2, 17, 1},
        {"another skill learned",
         [] {
             // Learned together, these three must leave the totals of a new player unchanged.
             learn("hp1", 2);
             learn("atk2", 1);
             learn("def2", 1);
         },
         22, 2, 2, 1},
        {"a worn soul with SPD", [] { grant(44, 0, true); }, 24, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, items and skills from the previous row would add to the next one.
        clearSaves();
        c.arrange();
        // Cleared just before open(), so the count of one below covers this opening alone.
        host.runtime().analytics().clear();
        open();
        EXPECT_EQ(status().newTextHPATK->text(), totals(c.hp, c.atk));
        EXPECT_EQ(status().newTextDEFSPD->text(), totalsLow(c.def, c.spd));
        auto events = host.runtime().analytics().eventsNamed("status");
        ASSERT_EQ(events.size(), 1u);
        // The event has to carry the same totals as the labels.
        EXPECT_EQ(events[0].data.at("charTotalSPD"), engine::AnalyticsValue(c.spd));
        EXPECT_EQ(events[0].data.at("charTotalATK"), engine::AnalyticsValue(c.atk));
    }
}

TEST_F(StatusPanelTest, TheHigherGradeSoulTakesTheFirstSlotWhicheverWasWornFirst) {
    for (bool higherFirst : {false, true}) {
        SCOPED_TRACE(higherFirst);
        clearSaves();
        // The soul granted first gets +2 in both rounds, so the plus belongs to soul 11 in one
        // round and to soul 8 in the other.
        grant(higherFirst ? 11 : 8, 2, true);
        grant(higherFirst ? 8 : 11, 0, true);
        open();
        EXPECT_EQ(status().newEquipedSoul1->picture(), ItemMasterData::getItemSprite(11, "icon"));
        EXPECT_EQ(status().newEquipedSoul2->picture(), ItemMasterData::getItemSprite(8, "icon"));
        EXPECT_EQ(status().newEquipedSoul1Grade->picture(), status_pictures::framePicture("4"));
        EXPECT_EQ(status().newEquipedSoul2Grade->picture(), status_pictures::framePicture("2"));
        // The chosen-item view must show the same soul as the first slot.
        EXPECT_EQ(status().equipedChoseItemSoul1->picture(),
                  ItemMasterData::getItemSprite(11, "icon"));
        EXPECT_EQ(status().equipedChoseBoxSoul1->picture(), status_pictures::framePicture("4"));
        // The plus follows its soul into whichever slot it lands in, and a plus of 0 shows as an
        // empty text, not "+0".
        EXPECT_EQ(status().newTextEquipedSoul1Plus->text(), higherFirst ? "+2" : "");
        EXPECT_EQ(status().newTextEquipedSoul2Plus->text(), higherFirst ? "" : "+2");
        // Golem Core: HP 5, ATK 5, DEF 3, and a grade "4" level's bonus on each.
        const std::string plain = "HP+5\nATK+5\nDEF+3\n";
        // Soul 11 has no plus only in this round, so the plain text applies only here.
        if (!higherFirst) {
            EXPECT_EQ(status().equipedChoseStatSoul1->text(), plain);
        }
        // The ids go with the slots: 2 is expected in the first and 3 in the second, whichever
        // soul was granted first.
        EXPECT_EQ(status().idEquipSoul1, 2);
        EXPECT_EQ(status().idEquipSoul2, 3);
    }
}

TEST_F(StatusPanelTest, AnEmptySoulSlotKeepsItsOutlineAndAnUnknownGradeItsFrame) {
    editFirst("shield", [](ItemOwn& i) { i.grade = "9"; });
    open();
    EXPECT_EQ(status().newEquipedSoul1Grade->picture(), status_pictures::kFrameEmpty);
    EXPECT_EQ(status().newEquipedSoul1->picture(), status_pictures::kBlank);
    // An empty slot is marked by -1, since 0 could be a real item id.
    EXPECT_EQ(status().idEquipSoul1, -1);
    EXPECT_EQ(status().idEquipSoul2, -1);
    EXPECT_EQ(status().newEquipedShieldGrade->picture(), status_pictures::kFrameEmpty);
    EXPECT_EQ(status().newEquipedBallGrade->picture(), status_pictures::framePicture("1"));
    // The unknown grade changes the frame only; the shield still counts towards HP.
    EXPECT_EQ(status().newTextHPATK->text(), totals(22, 2));
}

TEST_F(StatusPanelTest, TheCharacterWearsTheBaseArmorWithTheWornShieldAndBallIcons) {
    open();
    EXPECT_EQ(status().newCharArmor->picture(), ItemMasterData::getSetArmorSprite("base"));
    EXPECT_EQ(status().newCharShield->picture(), status().newEquipedShield->picture());
    EXPECT_EQ(status().newCharBall->picture(), status().newEquipedBall->picture());
    // Two blank pictures would also pass the equality checks above, so this rules that case out.
    EXPECT_NE(status().newCharShield->picture(), status_pictures::kBlank);
}

TEST_F(StatusPanelTest, TheMarkerShowsUnspentPointsAndTheResetOfferTheTotalPoints) {
    // Two different numbers, so showing the unspent points in place of the total would fail.
    editPlayer([](PlayerData& p) {
        p.remainingPoint = 2;
        p.totalPoint = 11;
    });
    open();
    EXPECT_TRUE(scaledUp(status().flagAllocateStatPoint));
    EXPECT_EQ(status().textPopupTotalskillPoint->text(), "11");
}

TEST_F(StatusPanelTest, TheFixedLabelsComeFromTheTextTable) {
    open();
    EXPECT_EQ(status().textButtonBuild->text(), "Build");
    EXPECT_EQ(status().textButtonBackEnhanceConfirm->text(), "Back");
    EXPECT_EQ(status().textResetSuccessButton->text(), "OK");
    EXPECT_EQ(status().textTitleSell->text(), "Are you sure to Sell this Equipment?");
    EXPECT_EQ(status().textPopupCostResetStat->text(), "Cost:");
    EXPECT_EQ(status().textResetSuccessDesc->text(),
              "You can re-allocate your status point, and learn new skill!");
    // This caption is read from tm(), not from the status panel.
    EXPECT_EQ(tm().textButtonDialog->text(), "OK");
}

}  // namespace
