/*
 * Checks equipping and selling from the item information popup, down to the item file, the worn
 * slots, the grid and the gold. A tapped cell or slot sets the selected position, and the equip,
 * sell and confirmation buttons then act on that position. Equipping keeps worn entries at the
 * front of the list and a sale closes the gap it leaves, so positions change after both. The tests
 * therefore look items up by catalogue id where the order may have moved. The last tests follow
 * the back key through popups that are open or just closed.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/platform/log.hpp"
#include "grid_fixture.hpp"

namespace {

struct EquipSellTest : GridFixture {
    // Shows the item information of the grid's cell holding the catalogue item.
    void openInfoOf(int itemId) {
        // The ids are read on each call, since the grid is rebuilt after a change. With several
        // copies of an item the first cell is used.
        std::vector<int> ids = cellItemIds();
        auto at = std::find(ids.begin(), ids.end(), itemId);
        ASSERT_NE(at, ids.end()) << itemId;
        openInfo(static_cast<std::size_t>(at - ids.begin()));
    }
    // Presses the button but does not check the result, because a third soul opens the soul choice
    // and changes nothing yet.
    void equip(int itemId) {
        openInfoOf(itemId);
        tapInfo("EquipButton");
    }
    std::vector<int> wornSouls() {
        std::vector<int> souls;
        // The slots hold positions in the saved list, not item ids. A negative position is an
        // empty slot and must be caught before it is used as an index.
        for (EngineStatus::Int position : {status().idEquipSoul1, status().idEquipSoul2}) {
            souls.push_back(position < 0 ? -1 : SaveSystem::LoadItemOwn().itemOwn[position].itemId);
        }
        return souls;
    }
    std::string totals() {
        return status().newTextHPATK->text() + "|" + status().newTextDEFSPD->text();
    }
    int playsOfSell() { return playsOn("Status/SellSound"); }
};

// The starting ball is already worn, so the press leaves the file byte for byte the same and keeps
// the popup open.
TEST_F(EquipSellTest, EquippingAWornItemChangesNothingAndLeavesThePopupOpen) {
    open();
    std::string before = itemFile();
    tapSlot("Ball");
    tapInfo("EquipButton");
    EXPECT_EQ(itemFile(), before);
    EXPECT_TRUE(shown(status().popupInfo));
    EXPECT_FALSE(shown(tm().popupUpChoiceSoul));
}

TEST_F(EquipSellTest, AnUnwornShieldReplacesTheWornOneAndClosesThePopup) {
    grant(42, 0, false);  // Crab Shield
    open();
    std::string before = totals();
    equip(42);
    EXPECT_EQ(wornItemIds(), (std::vector<int>{4, 42}));
    EXPECT_EQ(cellItemIds(), (std::vector<int>{0}));
    EXPECT_NE(totals(), before);
    EXPECT_FALSE(shown(status().popupInfo));
    // The Crab Shield was granted at position 2 but now stands at 1: worn entries come first, ball
    // before shield, and the old shield goes back to the grid.
    EXPECT_EQ(status().idEquipShield, 1);
    EXPECT_EQ(picture(status().newEquipedShield), ItemMasterData::itemPictureKey(42, "icon"));
}

TEST_F(EquipSellTest, ABallReplacesTheWornBallAndLogsThePositions) {
    grant(39, 0, false);  // Crab Ball
    open();
    openInfoOf(39);
    engine::LogCapture log;
    tapInfo("EquipButton");
    EXPECT_EQ(wornItemIds(), (std::vector<int>{39, 0}));
    EXPECT_EQ(cellItemIds(), (std::vector<int>{4}));
    // The line names both positions before the change: the worn ball at 0 and the chosen ball at
    // 2.
    EXPECT_TRUE(log.contains("Equip Shield existing:0, id selected index:2"))
        << testing::PrintToString(log.lines());
}

TEST_F(EquipSellTest, SoulsFillTheSlotsAndTheHigherGradeEndsInSlotOne) {
    struct Case {
        const char* name;
        std::vector<int> granted;  // equipped in this order
        std::vector<int> souls;    // soul 1 and soul 2 afterwards
    };
    // Slots are ordered by grade and not by the order of equipping, so grade 2 followed by grade 4
    // still puts 11 in slot one. With equal grades the soul worn first keeps its place.
    const Case cases[] = {
        {"one soul", {10}, {10, -1}},
        {"grade 2 then grade 4", {8, 11}, {11, 8}},
        {"grade 4 then grade 2", {11, 8}, {11, 8}},
        {"equal grades keep the one worn first", {10, 14}, {10, 14}},
        {"two copies of one soul", {10, 10}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSaves();
        for (int id : c.granted) grant(id, 0, false);
        open();
        // Each call looks at the rebuilt grid, so in the last row the second call finds the copy
        // that is still unworn.
        for (int id : c.granted) equip(id);
        EXPECT_EQ(wornSouls(), c.souls);
        EXPECT_FALSE(shown(tm().popupUpChoiceSoul));
    }
}

TEST_F(EquipSellTest, AThirdSoulOpensTheSoulChoiceAndTheChoiceReplacesThatSlot) {
    struct Case {
        const char* button;  // under the soul choice
        std::vector<int> souls;
        std::vector<int> cells;
        bool infoShown;
    };
    const Case cases[] = {
        // Soul 1 goes; of the two grade "3" souls left the one worn earlier stays first.
        {"equipedChoseBoxSoul1", {14, 10}, {11}, false},
        {"equipedChoseBoxSoul2", {11, 10}, {14}, false},
        {"BackButton", {11, 14}, {10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        clearSaves();
        grant(11, 0, true);   // Golem Core Soul, grade "4"
        grant(14, 0, true);   // Snake Soul, grade "3"
        grant(10, 0, false);  // Bat Soul, grade "3"
        open();
        openInfoOf(10);
        // Taken before the press to show that a third soul writes nothing by itself; the file
        // changes only when one of the two slots is chosen.
        std::string before = itemFile();
        tapInfo("EquipButton");
        ASSERT_TRUE(shown(tm().popupUpChoiceSoul));
        EXPECT_EQ(itemFile(), before);
        EXPECT_TRUE(shown(status().popupInfo));
        host.tap(std::string("Canvas/PopupChoiceSoul/Panel/") + c.button);
        EXPECT_FALSE(shown(tm().popupUpChoiceSoul));
        EXPECT_EQ(wornSouls(), c.souls);
        EXPECT_EQ(cellItemIds(), c.cells);
        // A choice closes the item information too, while going back leaves it open on the same
        // soul.
        EXPECT_EQ(shown(status().popupInfo), c.infoShown);
    }
}

// The two boxes are filled by open() already, before any third soul is equipped, so the popup has
// current pictures whenever it appears. A level of 0 is shown as empty text.
TEST_F(EquipSellTest, TheSoulChoiceShowsTheTwoWornSouls) {
    grant(11, 1, true);
    grant(14, 0, true);
    grant(10, 0, false);
    open();
    EngineStatus& s = status();
    EXPECT_EQ(picture(s.equipedChoseItemSoul1), ItemMasterData::itemPictureKey(11, "icon"));
    EXPECT_EQ(picture(s.equipedChoseItemSoul2), ItemMasterData::itemPictureKey(14, "icon"));
    EXPECT_EQ(s.plusStatChoseSoul1->text(), "+1");
    EXPECT_EQ(s.plusStatChoseSoul2->text(), "");
}

TEST_F(EquipSellTest, ASalePaysByGradeAndRemovesTheItem) {
    struct Case {
        int itemId;
        int plus;
        int gold;
    };
    // A +0 Crab Shield of grade "3" brings 1000, while a Wooden Shield of grade "1" brings only
    // 100 even at +5.
    const Case cases[] = {{42, 0, 1000}, {0, 5, 100}, {102, 3, 5000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        clearSaves();
        grant(c.itemId, c.plus, false);
        open();
        int before = gold();
        openInfo(0);
        audio().clear();
        tapInfo("SellButton");
        ASSERT_TRUE(shown(tm().popupUpConfirmationSell));
        host.tap("Canvas/PopupConfirmationSell/Panel/OKButton");
        EXPECT_EQ(gold(), before + c.gold);
        // The label on the screen has to follow the sale at once, without opening the scene again.
        EXPECT_EQ(status().loadGameInfo->textGold->text(), std::to_string(before + c.gold));
        EXPECT_EQ(playsOfSell(), 1);
        EXPECT_TRUE(cells().empty());
        EXPECT_EQ(savedItemIds(), (std::vector<int>{4, 0}));
        EXPECT_FALSE(shown(tm().popupUpConfirmationSell));
        EXPECT_FALSE(shown(status().popupInfo));
    }
}

TEST_F(EquipSellTest, AfterASaleThePositionsRunWithoutGapsAndLaterCellsMoveUp) {
    struct Case {
        const char* name;
        std::size_t sold;  // the cell sold
        std::vector<int> cells;
    };
    // The grid starts as 102, 39, 39, 42 at positions 2 to 5, because it is sorted by grade and
    // not by the order of the grants below.
    const Case cases[] = {
        {"the first unworn entry", 0, {39, 39, 42}},
        {"an entry in the middle", 1, {102, 39, 42}},
        {"the last entry", 3, {102, 39, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSaves();
        grant(42, 0, false);
        grant(102, 0, false);
        grant(39, 0, false);
        grant(39, 2, false);
        open();
        std::vector<int> idsBefore = cellIds();
        openInfo(c.sold);
        tapInfo("SellButton");
        host.tap("Canvas/PopupConfirmationSell/Panel/OKButton");
        EXPECT_EQ(savedPositions(), (std::vector<int>{0, 1, 2, 3, 4}));
        EXPECT_EQ(cellItemIds(), c.cells);
        // Cells before the sold one keep their position and each later one drops by 1. Selling
        // cell 1 of {2, 3, 4, 5} keeps 2, turns 4 and 5 into 3 and 4, and gives {2, 3, 4}.
        std::vector<int> expected(idsBefore.begin(), idsBefore.begin() + c.sold);
        for (std::size_t i = c.sold + 1; i < idsBefore.size(); ++i) {
            expected.push_back(idsBefore[i] - 1);
        }
        EXPECT_EQ(cellIds(), expected);
    }
}

// The refusal comes at the sell button, so a worn item never gets as far as the confirmation and
// its OK.
TEST_F(EquipSellTest, AWornItemsSellConfirmationDoesNotOpen) {
    open();
    int before = gold();
    tapSlot("Shield");
    tapInfo("SellButton");
    EXPECT_FALSE(shown(tm().popupUpConfirmationSell));
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(gold(), before);
}

TEST_F(EquipSellTest, APositionPastTheEndPaysNothingAndChangesNoFile) {
    grant(42, 0, false);
    open();
    openInfo(0);
    tapInfo("SellButton");
    std::string items = itemFile();
    int before = gold();
    // The list has three entries, so 3 is the first position past the end. It is set after the
    // confirmation opened, so the OK handler itself has to catch it.
    status().selectedIndex = 3;
    engine::LogCapture log;
    host.tap("Canvas/PopupConfirmationSell/Panel/OKButton");
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(itemFile(), items);
    EXPECT_TRUE(log.contains("outside a list"));
    // Called directly, the method lets the exception reach the caller; the file must still be
    // unchanged afterwards.
    EXPECT_THROW(status().equipSelectedItem(), std::out_of_range);
    EXPECT_EQ(itemFile(), items);
}

TEST_F(EquipSellTest, NothingUnderAnOpenChoiceOrConfirmationChangesTheSelection) {
    struct Case {
        const char* name;
        bool soulChoice;
    };
    for (const Case& c : {Case{"soul choice", true}, Case{"sell confirmation", false}}) {
        SCOPED_TRACE(c.name);
        clearSaves();
        grant(11, 0, true);
        grant(14, 0, true);
        grant(10, 0, false);
        grant(42, 0, false);
        open();
        openInfoOf(10);
        tapInfo(c.soulChoice ? "EquipButton" : "SellButton");
        ASSERT_TRUE(shown(c.soulChoice ? tm().popupUpChoiceSoul : tm().popupUpConfirmationSell));
        // The open popup will act on the selected position, so a tap that got through could make
        // it sell or equip a different item from the one shown.
        EngineStatus::Int selected = status().selectedIndex;
        EngineStatus::Int price = status().sellPrice;
        for (std::size_t cell = 0; cell < cells().size(); ++cell) tapCell(cell);
        // The soul choice's own two boxes lie over the ball and soul 1 slots.
        for (const char* slot : {"Shield", "Soul2"}) tapSlot(slot);
        EXPECT_EQ(status().selectedIndex, selected);
        EXPECT_EQ(status().sellPrice, price);
        EXPECT_TRUE(shown(c.soulChoice ? tm().popupUpChoiceSoul : tm().popupUpConfirmationSell));
    }
}

TEST_F(EquipSellTest, TheBackKeyStepsBackFromTheSellConfirmation) {
    grant(42, 0, false);
    open();
    openInfo(0);
    tapInfo("SellButton");
    // Pressed three times, the back key closes the confirmation, then the information, and then
    // leaves the scene. After each step tm().popup has to name what is still open, as the next
    // press depends on it.
    host.pressBack();
    EXPECT_FALSE(shown(tm().popupUpConfirmationSell));
    EXPECT_TRUE(shown(status().popupInfo));
    EXPECT_EQ(tm().popup, "popupInfo");
    host.pressBack();
    EXPECT_FALSE(shown(status().popupInfo));
    EXPECT_EQ(tm().popup, "no");
    EXPECT_TRUE(arrivals.empty());
    host.pressBack();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "status"}}));
}

TEST_F(EquipSellTest, AfterTheSellOKTwoBackPressesChangeNothingAndTheThirdLeaves) {
    grant(42, 0, false);
    grant(39, 0, false);
    open();
    openInfo(0);
    tapInfo("SellButton");
    host.tap("Canvas/PopupConfirmationSell/Panel/OKButton");
    // Both popups are already hidden here, but the name of the confirmation stays. The next two
    // back presses are used up by the closed confirmation and the closed information, so only the
    // third leaves the scene.
    EXPECT_EQ(tm().popup, "popupUpConfirmationSell");
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        host.pressBack();
        EXPECT_TRUE(onStatus());
        EXPECT_FALSE(shown(tm().popupUpConfirmationSell));
        EXPECT_FALSE(shown(status().popupInfo));
    }
    EXPECT_TRUE(arrivals.empty());
    host.pressBack();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "status"}}));
}

TEST_F(EquipSellTest, TheSellConfirmationsBackButtonKeepsTheItemInformation) {
    grant(42, 0, false);
    open();
    openInfo(0);
    tapInfo("SellButton");
    audio().clear();
    host.tap("Canvas/PopupConfirmationSell/Panel/BackButton");
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(shown(tm().popupUpConfirmationSell));
    EXPECT_TRUE(shown(status().popupInfo));
    // Unlike the back key, which sets the name to "popupInfo", this button leaves the
    // confirmation's name in place while the item information is showing.
    EXPECT_EQ(tm().popup, "popupUpConfirmationSell");
    EXPECT_EQ(cellItemIds(), (std::vector<int>{42}));
}

}  // namespace
