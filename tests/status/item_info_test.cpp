/*
 * Checks the item information popup and the preparation that fills it. Each test grants its items,
 * opens the screen and then takes one of two ways in. A tap on a cell fills the fields and shows
 * the cell's info box, whose own tap shows the popup; a tap on a worn slot does both at once. Both
 * ways write the same selection fields, such as selectedIndex, EnhanceID1 and sellPrice. They
 * differ in the popup value, which is "popupInfo" after the first way and stays "no" after the
 * second.
 */
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/platform/log.hpp"
#include "grid_fixture.hpp"
#include "status/status_grid_pictures.hpp"
#include "status/status_pictures.hpp"

namespace {

using ItemInfoTest = GridFixture;

// Collects the twelve change texts as total lines, then soul 1, then soul 2. The colours are left
// out, as these tests only ask whether a text is empty.
std::vector<std::string> changeTexts(EngineStatus& s) {
    std::vector<std::string> texts;
    for (const EngineStatus::TextRef* t :
         {&s.newTextHPPlus, &s.newTextATKPlus, &s.newTextDEFPlus, &s.newTextSPDPlus,
          &s.newSoul1PlusStat1, &s.newSoul1PlusStat2, &s.newSoul1PlusStat3, &s.newSoul1PlusStat4,
          &s.newSoul2PlusStat1, &s.newSoul2PlusStat2, &s.newSoul2PlusStat3, &s.newSoul2PlusStat4}) {
        texts.push_back((*t)->text());
    }
    return texts;
}

// One empty string for each text that changeTexts() returns; the two sizes must stay equal.
const std::vector<std::string> kNoChange(12, "");

TEST_F(ItemInfoTest, TheItemInformationShowsTheItemWithItsEnhancedStatsSetAndPrice) {
    struct Case {
        int itemId;
        int plus;
        const char* name;
        // Null where the case does not compare the stat text.
        const char* stats;
        const char* set;  // armor-set key; empty for none
        const char* setText;
        const char* earning;
        const char* frame;
        const char* type;
    };
    // Texts are compared character by character. The Bat Ball and the Bat Soul share a set but
    // space its bonus differently, and the Bat Ball's stats, which end with SPD, have no closing
    // line break while the other stat texts do.
    const Case cases[] = {
        {42, 2, "Crab Shield", "HP+23\nATK+7\nDEF+14\n", "crab", "Set Bonus:\nDEF+7",
         "Earning: 1000 Gold", "3", status_grid_pictures::kTypeShield},
        {24, 0, "Bat Ball", "ATK+6\nSPD+2", "bat", "Set Bonus:\nATK +7", "Earning: 1000 Gold", "3",
         status_grid_pictures::kTypeBall},
        {10, 0, "Bat Soul", "HP+2\nATK+2\n", "bat", "Set Bonus:\nATK+7", "Earning: 1000 Gold", "3",
         status_grid_pictures::kTypeSoul},
        {9, 0, "Wolf Soul", "ATK+2\nDEF+1\n", "", "Set Bonus:\n-", "Earning: 1000 Gold", "3",
         status_grid_pictures::kTypeSoul},
        {21, 0, "Golem Ball", "ATK+8\nDEF+5\n", "golem", "Set Bonus:\nHP +15, DEF+7",
         "Earning: 2000 Gold", "4", status_grid_pictures::kTypeBall},
        {21, 5, "Golem Ball", nullptr, "golem", "Set Bonus:\nHP +15, DEF+7", "Earning: 2000 Gold",
         "4", status_grid_pictures::kTypeBall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " +" + std::to_string(c.plus));
        clearSaves();
        // Must come before open(), which builds the grid from the file. As the only unworn item it
        // becomes cell 0.
        grant(c.itemId, c.plus, false);
        open();
        openInfo(0);
        EngineStatus& s = status();
        ASSERT_TRUE(shown(s.popupInfo));
        EXPECT_EQ(tm().popup, "popupInfo");
        EXPECT_EQ(s.newInfoItemName->text(), c.name);
        if (c.stats) {
            EXPECT_EQ(s.newInfoItemStat->text(), c.stats);
        }
        // An item without a set shows the blank picture instead of an armor.
        EXPECT_EQ(picture(s.previewSelectedArmorSet),
                  *c.set ? ItemMasterData::armorPictureKey(c.set) : status_pictures::kBlank);
        EXPECT_EQ(s.newInfoItemSetStat->text(), c.setText);
        EXPECT_EQ(s.sellPriceText->text(), c.earning);
        EXPECT_EQ(picture(s.newInfoGrade), status_pictures::framePicture(c.frame));
        EXPECT_EQ(picture(s.newInfoItem), ItemMasterData::itemPictureKey(c.itemId, "icon"));
        EXPECT_EQ(picture(s.previewSelectedType), c.type);
        EXPECT_EQ(picture(s.newButtonSell), status_pictures::kButtonEnabled);
        EXPECT_EQ(picture(s.newButtonEquip), status_pictures::kButtonEnabled);
        // The selection the equip, sell and enhance flows act on.
        EXPECT_EQ(s.selectedIndex, 2);
        EXPECT_EQ(s.EnhanceID1, 2);
        EXPECT_EQ(s.EnhanceBaseItemId, c.itemId);
        // A newly shown item starts with no further items chosen for its enhancement, which -1
        // stands for.
        EXPECT_EQ(s.EnhanceID2, -1);
        EXPECT_EQ(s.EnhanceID3, -1);
    }
}

TEST_F(ItemInfoTest, TheStatLinesCarryTheEnhancementBonusOfEveryStatTheItemHas) {
    grant(21, 5, false);  // Golem Ball, grade "4": ATK 8, DEF 5
    open();
    openInfo(0);
    // The bonus comes from the same function the game uses, so the test holds when the bonus
    // values are changed. It is asked for each stat separately, with the item's grade and level.
    std::string expected =
        "ATK+" + std::to_string(8 + SaveSystem::getStatusAddedPlus("atk", "4", 5)) + "\nDEF+" +
        std::to_string(5 + SaveSystem::getStatusAddedPlus("def", "4", 5)) + "\n";
    EXPECT_EQ(status().newInfoItemStat->text(), expected);
    // Guards the check above: with a bonus of zero it would pass even if the enhancement were
    // ignored.
    EXPECT_NE(expected, "ATK+8\nDEF+5\n");
}

TEST_F(ItemInfoTest, ThePreparationEmptiesChangeTextsLeftByAnEarlierOne) {
    // A copy of the worn Wooden Shield at the same level: its comparison changes nothing.
    grant(0, 0, false);
    open();
    // Planted after opening and before the tap, one in the totals and one in the soul lines, so
    // only the preparation can have emptied them.
    status().newTextHPPlus->setText("+7");
    status().newSoul2PlusStat3->setText("DEF-2");
    tapCell(0);
    EXPECT_EQ(changeTexts(status()), kNoChange);
}

TEST_F(ItemInfoTest, AWornSlotShowsItsItemAtOnceWithSellAndEquipDisabled) {
    grant(42, 0, false);
    grant(11, 0, true);  // Golem Core Soul, grade "4", worn
    open();
    // Leaves an info box open, so the slot taps have something to hide.
    tapCell(0);
    ASSERT_TRUE(infoBoxShown(*cells()[0]));
    struct Case {
        const char* slot;
        // A pointer to the field rather than a number, because the position is only known once the
        // screen has opened and sorted the file.
        EngineStatus::Int EngineStatus::*position;
        const char* name;
        const char* earning;
        int price;
    };
    const Case cases[] = {
        {"Shield", &EngineStatus::idEquipShield, "Wooden Shield", "Earning: 100 Gold", 100},
        {"Soul1", &EngineStatus::idEquipSoul1, "Golem Core Soul", "Earning: 2000 Gold", 2000},
        {"Ball", &EngineStatus::idEquipBall, "Wooden Ball", "Earning: 100 Gold", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Closes the popup of the round before, so that finding it shown proves this tap opened
        // it.
        status().popupInfoWithIDClosed();
        tapSlot(c.slot);
        EngineStatus& s = status();
        EXPECT_TRUE(shown(s.popupInfo));
        EXPECT_EQ(s.newInfoItemName->text(), c.name);
        EXPECT_EQ(picture(s.newButtonSell), status_pictures::kButtonDisabled);
        EXPECT_EQ(picture(s.newButtonEquip), status_pictures::kButtonDisabled);
        EXPECT_EQ(picture(s.buttonSell), status_pictures::kButtonDisabled);
        EXPECT_EQ(changeTexts(s), kNoChange);
        EXPECT_FALSE(infoBoxShown(*cells()[0]));
        // The slot's own position replaces the one the earlier cell tap had selected.
        EXPECT_EQ(s.selectedIndex, s.*c.position);
        EXPECT_EQ(s.EnhanceID1, s.*c.position);
        EXPECT_EQ(s.sellPrice, c.price);
        EXPECT_EQ(s.sellPriceText->text(), c.earning);
        EXPECT_EQ(tm().popup, "no");
    }
    // No popup was recorded, so the back key leaves the screen.
    host.pressBack();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "status"}}));
}

TEST_F(ItemInfoTest, TheEmptySecondSoulSlotOpensNothingAndWritesNoField) {
    grant(42, 0, false);
    grant(11, 0, true);
    open();
    // Fills the fields from the Crab Shield first, so that any write by the empty slot would be
    // visible.
    tapCell(0);
    EngineStatus& s = status();
    // The only granted soul went to slot 1; -1 marks slot 2 as empty.
    ASSERT_EQ(s.idEquipSoul2, -1);
    std::string name = s.newInfoItemName->text();
    tapSlot("Soul2");
    EXPECT_FALSE(shown(s.popupInfo));
    EXPECT_EQ(s.selectedIndex, cells()[0]->id);
    EXPECT_EQ(s.EnhanceID1, cells()[0]->id);
    // Still the Crab Shield's price, which the cell tap alone had set.
    EXPECT_EQ(s.sellPrice, 1000);
    EXPECT_EQ(s.newInfoItemName->text(), name);
    EXPECT_TRUE(infoBoxShown(*cells()[0]));
}

TEST_F(ItemInfoTest, APositionPastTheEndEndsThePreparationWithALogLineAndWritesNothing) {
    grant(42, 0, false);
    open();
    tapCell(0);
    // Starts after the screen is open and the cell tapped, so the lines it holds come from the
    // slot tap.
    engine::LogCapture log;
    // The file holds three items, the two starting ones and the Crab Shield, so 2 is the last
    // valid position and 7 lies outside.
    status().idEquipShield = 7;
    tapSlot("Shield");
    EXPECT_FALSE(shown(status().popupInfo));
    // The failed lookup ends the preparation before the selection is written, so the cell stays
    // selected.
    EXPECT_EQ(status().selectedIndex, cells()[0]->id);
    EXPECT_TRUE(log.contains("EquipedShieldGrade")) << testing::PrintToString(log.lines());
    EXPECT_TRUE(log.contains("index 7 outside a list of 3"));
}

TEST_F(ItemInfoTest, TheCloseButtonHidesTheItemInformationWithoutWritingThePopupValue) {
    grant(42, 0, false);
    open();
    openInfo(0);
    tapInfo("BackButton");
    EXPECT_FALSE(shown(status().popupInfo));
    // Closing leaves the value from opening in place, so it does not tell whether the popup is
    // still visible.
    EXPECT_EQ(tm().popup, "popupInfo");
}

}  // namespace
