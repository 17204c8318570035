/*
 * Checks the enhancement panel, which spends gold and two copies of an item to raise a third, the
 * base, by one level. The usual path is an item's information, the panel, two picked cells, the
 * enhance button and the confirmation's OK. EnhanceID1 holds the base's position in the saved item
 * list and EnhanceID2 and EnhanceID3 those of the copies, with -1 for an empty box. Covers on the
 * grid cells show which items are chosen or cannot take part. Several tests pin what happens to
 * these positions when entries are removed, a save fails or a popup is closed.
 */
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/platform/log.hpp"
#include "grid_fixture.hpp"
#include "status/status_grid_pictures.hpp"
#include "status/status_pictures.hpp"

namespace {

// The helpers go through taps on the scene wherever they can, so layout and overlapping popups are
// tested along with the logic.
struct EnhancementTest : GridFixture {
    // Shows the item information of a cell and opens the enhancement panel on it.
    void openPanelOn(std::size_t cell) {
        // A failed ASSERT in a helper returns only from the helper, not from the test that called
        // it.
        openInfo(cell);
        tapInfo("EnhanceButton");
        ASSERT_TRUE(shown(tm().newEnhancePopup));
    }
    void tapPanel(const std::string& part) { host.tap("Canvas/NewEnhancePopup/Panel/" + part); }
    void tapConfirmation(const std::string& button) {
        host.tap("Canvas/PopupConfirmationEnhance/Panel/" + button);
    }
    // Writes to the save only, so the tests call it before open().
    static void setGold(int gold) {
        editPlayer([&](PlayerData& p) { p.gold = gold; });
    }
    // The cover of each cell: its picture, or "" while it is hidden.
    std::vector<std::string> covers() {
        std::vector<std::string> found;
        for (ItemGrid* cell : cells()) {
            // Visibility is read from the scale, because a cover can be shown with a blank
            // picture. That state gives kBlank here and is distinct from the "" of a hidden cover.
            engine::GameObject& cover = cell->coverEnhance->gameObject();
            found.push_back(cover.transform().localScale().x > 0 ? cell->coverEnhance->picture()
                                                                 : "");
        }
        return found;
    }
    static std::vector<int> savedLevels() {
        std::vector<int> levels;
        // Worn entries are included, so a list normally begins with the levels of the starting
        // ball and shield.
        for (const ItemOwn& item : SaveSystem::LoadItemOwn().itemOwn) {
            levels.push_back(item.plusStat);
        }
        return levels;
    }
    // Lines reported above the debug level.
    static int reports(const engine::LogCapture& log) {
        int count = 0;
        // rfind() with position 0 matches only at the start of the line, and the comparison adds 1
        // for each line that does not begin with "debug".
        for (const std::string& line : log.lines()) count += line.rfind("debug", 0) != 0;
        return count;
    }
    std::string proceedLook() { return picture(status().buttonEnhance); }
    // Three spare Wooden Shields: the panel opened on the first, the other two picked and the
    // enhance button pressed.
    void readyToConfirm(int gold) {
        // The starting ball and shield take positions 0 and 1, so these shields are entries 2 to 4
        // and cells 0 to 2. The confirmation is not asserted here, because callers also pass too
        // little gold for it to open.
        for (int i = 0; i < 3; ++i) grant(0, 0, false);
        setGold(gold);
        open();
        openPanelOn(0);
        tapCell(1);
        tapCell(2);
        tapPanel("buttonEnhance");
    }
};

// Cover pictures: the base, an item that cannot take part, and the copies in boxes 2 and 3. A cell
// that can still be picked has no visible cover.
constexpr const char* kBase = status_grid_pictures::kCoverBase;
constexpr const char* kOut = status_grid_pictures::kCoverOut;
constexpr const char* kCopy2 = status_grid_pictures::kCoverCopy2;
constexpr const char* kCopy3 = status_grid_pictures::kCoverCopy3;

TEST_F(EnhancementTest, AGradeOneBaseNeedsMoreGoldThanItsPriceAndRisesOneLevel) {
    for (int gold : {1000, 1001}) {
        SCOPED_TRACE(gold);
        clearSaves();
        readyToConfirm(gold);
        EXPECT_EQ(status().enhanceCostText->text(), "1000");
        // Gold equal to the price is refused; the comparison is strict, so 1001 is the smallest
        // amount that works, and it leaves 1.
        if (gold == 1000) {
            EXPECT_FALSE(shown(tm().popupUpConfirmationEnhance));
            EXPECT_EQ(tm().popup, "newEnhancePopup");
            continue;
        }
        ASSERT_TRUE(shown(tm().popupUpConfirmationEnhance));
        EXPECT_EQ(status().enhanceCostConfirmationText->text(), "Cost: 1000 Gold");
        audio().clear();
        tapConfirmation("OKButton");
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 1);
        // The two copies are gone, the base at position 2 is +1, and the remaining positions run 0
        // to 2 without a gap.
        EXPECT_EQ(savedItemIds(), (std::vector<int>{4, 0, 0}));
        EXPECT_EQ(savedLevels(), (std::vector<int>{0, 0, 1}));
        EXPECT_EQ(savedPositions(), (std::vector<int>{0, 1, 2}));
        EXPECT_FALSE(shown(tm().newEnhancePopup));
        EXPECT_FALSE(shown(tm().popupUpConfirmationEnhance));
        ASSERT_EQ(cells().size(), 1u);
        EXPECT_EQ(levelText(*cells()[0]), "+1");
        EXPECT_EQ(playsOn("Status/SuccessSound"), 1);
        EXPECT_EQ(clicks(), 2);
        EXPECT_EQ(status().selectedIndex, 0);
        EXPECT_EQ(covers(), (std::vector<std::string>{""}));
    }
}

TEST_F(EnhancementTest, ThePriceGrowsWithTheLevelAndATopLevelBaseIsRefused) {
    // The price is an amount set by the grade times the next level: for grade "5" it is 25000 * (4
    // + 1) = 125000. Paying it from 300000 leaves 175000.
    grant(102, 4, false);  // Gaia Soul, grade "5"
    grant(102, 0, false);
    grant(102, 0, false);
    setGold(300000);
    open();
    openPanelOn(0);
    EXPECT_EQ(status().enhanceCostText->text(), "125000");
    tapCell(1);
    tapCell(2);
    tapPanel("buttonEnhance");
    tapConfirmation("OKButton");
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 175000);
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_EQ(levelText(*cells()[0]), "+5");

    // The raised soul sorts before the new +0 copies, so it is cell 0 again.
    grant(102, 0, false);
    grant(102, 0, false);
    open();
    openPanelOn(0);
    // A price is still shown for a +5 base, 25000 * 6 = 150000. The 175000 gold left would cover
    // it, so the refusal below comes from the level and not from the gold.
    EXPECT_EQ(status().enhanceCostText->text(), "150000");
    tapCell(1);
    tapCell(2);
    EXPECT_EQ(proceedLook(), status_pictures::kButtonDisabled);
    tapPanel("buttonEnhance");
    EXPECT_FALSE(shown(tm().popupUpConfirmationEnhance));
}

// Both price texts are filled as soon as the panel opens, without gold, copies or a visible
// confirmation. For grade "3" at +2 the price is 5000 * (2 + 1) = 15000.
TEST_F(EnhancementTest, TheConfirmationShowsThePriceOfTheNextLevel) {
    grant(42, 2, false);  // Crab Shield, grade "3"
    open();
    openPanelOn(0);
    EXPECT_EQ(status().enhanceCostText->text(), "15000");
    EXPECT_EQ(status().enhanceCostConfirmationText->text(), "Cost: 15000 Gold");
    EXPECT_EQ(status().plusStatEnhance1->text(), "+2");
}

// Removing the copies at positions 2 and 3 moves the base from 4 to 2. The raise has to follow
// that move, or it would land on another entry or past the end of the list.
TEST_F(EnhancementTest, CopiesSortedBeforeTheBaseLeaveTheBaseTheEntryRaised) {
    grant(42, 0, false);
    grant(42, 3, false);
    grant(42, 2, false);
    setGold(6000);
    open();
    ASSERT_EQ(cellIds(), (std::vector<int>{2, 3, 4}));
    openPanelOn(2);  // the +0 copy, behind the +3 and the +2
    tapCell(0);
    tapCell(1);
    tapPanel("buttonEnhance");
    tapConfirmation("OKButton");
    EXPECT_EQ(savedItemIds(), (std::vector<int>{4, 0, 42}));
    // The base goes from +0 to +1; the levels of the used copies, +3 and +2, are not carried over.
    EXPECT_EQ(savedLevels(), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(SaveSystem::LoadPlayer().gold, 1000);
    EXPECT_FALSE(shown(tm().newEnhancePopup));
    EXPECT_EQ(playsOn("Status/SuccessSound"), 1);
}

// The base is taken from the shield slot, so it has no cell of its own and both grid cells are
// copies that can be picked.
TEST_F(EnhancementTest, AWornBaseStaysWornAndTheTotalsTakeItsNewBonus) {
    grant(0, 0, false);
    grant(0, 4, false);
    setGold(5000);
    open();
    std::string before = status().newTextHPATK->text();
    tapSlot("Shield");
    tapInfo("EnhanceButton");
    ASSERT_TRUE(shown(tm().newEnhancePopup));
    EXPECT_EQ(covers(), (std::vector<std::string>{"", ""}));
    tapCell(0);
    tapCell(1);
    tapPanel("buttonEnhance");
    tapConfirmation("OKButton");
    EXPECT_EQ(wornItemIds(), (std::vector<int>{4, 0}));
    EXPECT_EQ(savedLevels(), (std::vector<int>{0, 1}));
    // Base 20 HP, 2 from the shield and the bonus that a grade "1" item gets at +1.
    int hp = 20 + 2 + SaveSystem::getStatusAddedPlus("hp", "1", 1);
    EXPECT_EQ(status().newTextHPATK->text(), "HP\t: " + std::to_string(hp) + "\nATK\t: 2");
    // Guards the check above: if the level bonus were 0, the expected text would match even
    // without a new total.
    EXPECT_NE(status().newTextHPATK->text(), before);
}

TEST_F(EnhancementTest, AnEnhancementThatCannotRunOrBeSavedPaysNothingAndIsReported) {
    struct Case {
        const char* name;
        // Position 9 lies past the five entries of the list, and position 1 is the worn shield,
        // which must not be used up.
        int material3;  // EnhanceID3 written before the OK; -1 keeps the pick
        enum class Fails { Nothing, Reads, Writes } itemFileFails;
    };
    using enum Case::Fails;
    const Case cases[] = {
        {"a material past the end", 9, Nothing},
        {"a worn material", 1, Nothing},  // the worn Wooden Shield
        {"the item file cannot be read", -1, Reads},
        {"the item file cannot be written", -1, Writes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSaves();
        host.runtime().clearFailures(SaveSystem::kItemFile);
        readyToConfirm(5000);
        ASSERT_TRUE(shown(tm().popupUpConfirmationEnhance));
        if (c.material3 >= 0) status().EnhanceID3 = c.material3;
        std::string items = itemFile();
        // The failure is set only after the popup is ready, so the setup can still read and write,
        // and it is cleared before the checks read the file.
        if (c.itemFileFails == Reads) host.runtime().failReads(SaveSystem::kItemFile);
        if (c.itemFileFails == Writes) host.runtime().failWrites(SaveSystem::kItemFile);
        // Capturing starts here, so the counted lines come from the OK press alone.
        engine::LogCapture log;
        tapConfirmation("OKButton");
        host.runtime().clearFailures(SaveSystem::kItemFile);
        // Gold and items must change together: when the item change fails, the price must not be
        // taken either.
        EXPECT_EQ(SaveSystem::LoadPlayer().gold, 5000);
        EXPECT_EQ(itemFile(), items);
        // A failed write is also reported by the save notice, beside the handler's line.
        EXPECT_EQ(reports(log), c.itemFileFails == Writes ? 2 : 1)
            << testing::PrintToString(log.lines());
    }
}

// Cells are sorted by grade and then by level: the Gaia Soul, the Crab Balls +2 and +0, the Crab
// Shield. With the +0 ball as base, the +2 ball stays free to pick, so a different level does not
// rule out a copy; the other two items are covered as out.
TEST_F(EnhancementTest, OpeningThePanelCoversTheCellsThatCannotTakePart) {
    grant(42, 0, false);
    grant(102, 0, false);
    grant(39, 0, false);
    grant(39, 2, false);
    open();
    ASSERT_EQ(cellIds(), (std::vector<int>{2, 3, 4, 5}));
    openPanelOn(2);  // Crab Ball +0, id 4
    EXPECT_EQ(status().EnhanceID1, 4);
    EXPECT_EQ(covers(), (std::vector<std::string>{kOut, "", kBase, kOut}));
    EXPECT_FALSE(shown(status().popupInfo));
    EXPECT_TRUE(status().isEnhanceScreen);
    EXPECT_EQ(tm().popup, "newEnhancePopup");
    for (ItemGrid* cell : cells()) EXPECT_FALSE(infoBoxShown(*cell));
}

TEST_F(EnhancementTest, PickingFillsTheFirstFreeBoxWithAnUnchosenCopyOfTheBase) {
    for (int i = 0; i < 4; ++i) grant(39, i == 1 ? 3 : 0, false);  // Crab Balls
    grant(42, 0, false);
    setGold(100000);
    open();
    // Crab Balls +3, +0, +0, +0 at ids 2 to 5, the Crab Shield at 6.
    openPanelOn(1);
    EngineStatus& s = status();
    // The expected positions are those after the tap. Here a cell's position is its index plus 2,
    // so cell 0 gives 2 and cell 2 gives 4.
    struct Step {
        std::size_t cell;
        int copy2;
        int copy3;
    };
    const Step steps[] = {
        {1, -1, -1},  // the base itself
        {0, 2, -1},   // the first copy fills box 2
        {0, 2, -1},   // a chosen copy again
        {4, 2, -1},   // another catalogue item
        {2, 2, 4},    // the next copy fills box 3
        {3, 2, 4},    // both boxes are full
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.cell);
        // While the panel is open a tap picks a copy and must not open the cell's information box,
        // even when the pick is refused.
        tapCell(step.cell);
        EXPECT_EQ(s.EnhanceID2, step.copy2);
        EXPECT_EQ(s.EnhanceID3, step.copy3);
        for (ItemGrid* cell : cells()) EXPECT_FALSE(infoBoxShown(*cell));
    }
    EXPECT_EQ(s.plusStatEnhance2->text(), "+3");
    // Box 3 holds a +0 copy, and level 0 is shown as empty text, not as "+0".
    EXPECT_EQ(s.plusStatEnhance3->text(), "");
    EXPECT_EQ(picture(s.enhanceItem2), ItemMasterData::itemPictureKey(39, "icon"));
    EXPECT_EQ(picture(s.enhanceBox2), status_pictures::framePicture("3"));
    EXPECT_EQ(picture(s.closeSignItem2), status_grid_pictures::kCloseSign);
    EXPECT_EQ(picture(s.closeSignItem3), status_grid_pictures::kCloseSign);
    EXPECT_EQ(covers(), (std::vector<std::string>{kCopy2, kBase, kCopy3, "", kOut}));
    EXPECT_EQ(proceedLook(), status_pictures::kButtonEnabled);

    // Giving copy 2 back leaves its cell a shown, blank cover; another copy then fills box 2.
    tapPanel("enhanceBox2/closeSignItem2");
    EXPECT_EQ(s.EnhanceID2, -1);
    EXPECT_EQ(picture(s.enhanceBox2), status_pictures::kFrameEmpty);
    EXPECT_EQ(picture(s.closeSignItem2), status_pictures::kBlank);
    EXPECT_EQ(s.plusStatEnhance2->text(), "");
    EXPECT_EQ(proceedLook(), status_pictures::kButtonDisabled);
    EXPECT_EQ(covers(),
              (std::vector<std::string>{status_pictures::kBlank, kBase, kCopy3, "", kOut}));
    // Box 3 is still filled, so the new copy at position 5 goes into box 2: the first free box
    // counts, not the order of picking.
    tapCell(3);
    EXPECT_EQ(s.EnhanceID2, 5);
    EXPECT_EQ(covers(),
              (std::vector<std::string>{status_pictures::kBlank, kBase, kCopy3, kCopy2, kOut}));
}

// The button needs both copies, a base below +5 and more gold than the price. The +5 row has
// 1000000 gold, so only its level can disable the button.
TEST_F(EnhancementTest, TheProceedLookTurnsEnabledOnlyWhenAnEnhancementCanRun) {
    struct Case {
        const char* name;
        int gold;
        int baseLevel;
        int copies;  // picked
        bool enabled;
    };
    const Case cases[] = {
        {"both copies and gold above the price", 1001, 0, 2, true},
        {"one copy", 1001, 0, 1, false},
        {"gold equal to the price", 1000, 0, 2, false},
        {"a base at the top level", 1000000, 5, 2, false},
        {"a base at +4", 1000000, 4, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSaves();
        grant(0, c.baseLevel, false);
        grant(0, 0, false);
        grant(0, 0, false);
        setGold(c.gold);
        open();
        // The base's level is at least that of the copies, so it sorts into cell 0 and the copies
        // follow in cells 1 and 2.
        openPanelOn(0);
        for (int i = 1; i <= c.copies; ++i) tapCell(static_cast<std::size_t>(i));
        EXPECT_EQ(proceedLook(),
                  c.enabled ? status_pictures::kButtonEnabled : status_pictures::kButtonDisabled);
    }
}

TEST_F(EnhancementTest, ThePanelsButtonOnAnOpenPanelClosesItAndClearsEveryCover) {
    grant(39, 0, false);
    grant(39, 0, false);
    grant(42, 0, false);
    open();
    openPanelOn(0);
    tapCell(1);
    audio().clear();
    // The same call opens and closes the panel, depending on whether it is open, and makes one
    // click sound when it closes.
    tm().newOpenEnhance();
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(shown(tm().newEnhancePopup));
    EXPECT_FALSE(tm().isEnhanceOpen);
    EXPECT_FALSE(status().isEnhanceScreen);
    EXPECT_EQ(tm().popup, "no");
    EXPECT_EQ(covers(), (std::vector<std::string>(3, "")));
    // The chosen copy outlives the closing; the next opening shows the boxes empty.
    EXPECT_EQ(status().EnhanceID2, 3);
    // The panel is opened again directly, without choosing an item first, so the empty picture
    // shows that opening itself resets the boxes.
    tm().newOpenEnhance();
    EXPECT_EQ(picture(status().enhanceItem2), status_pictures::kBlank);
}

TEST_F(EnhancementTest, ASlotTapAfterPickingStartsTheNextEnhancementWithNoCopy) {
    grant(39, 0, false);
    grant(39, 0, false);
    grant(39, 0, false);
    open();
    openPanelOn(0);
    tapCell(1);
    tapCell(2);
    tapPanel("BackButton");
    // A slot tap must clear both picks. Otherwise the Crab Balls chosen for the previous base
    // would still be set as copies for the worn ball, which is a different item.
    tapSlot("Ball");
    EXPECT_EQ(status().EnhanceID2, -1);
    EXPECT_EQ(status().EnhanceID3, -1);
    EXPECT_EQ(picture(status().closeSignItem2), status_pictures::kBlank);
    tapInfo("EnhanceButton");
    EXPECT_EQ(status().EnhanceID1, status().idEquipBall);
    // None of the three Crab Balls is a copy of the worn ball, so every cell is covered as out.
    EXPECT_EQ(covers(), (std::vector<std::string>{kOut, kOut, kOut}));
}

// The preview lists only stats that rise from the given level to the next. HP and DEF lines end
// with a line break while a closing SPD line does not, so the expected texts differ at the end.
TEST_F(EnhancementTest, ThePreviewShowsWhatTheNextLevelAdds) {
    struct Case {
        int itemId;
        int level;
        const char* preview;
    };
    const Case cases[] = {
        {20, 1, "ATK +1\nSPD +1"},   // Slime Ball
        {19, 1, "HP +5\nDEF +2\n"},  // Golem Shield
        {8, 0, "HP +3\n"},           // Slime Soul
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemId);
        clearSaves();
        grant(c.itemId, c.level, false);
        open();
        openPanelOn(0);
        EXPECT_EQ(status().enhanceEffect->text(), c.preview);
    }
}

TEST_F(EnhancementTest, NothingUnderTheOpenPanelOrItsConfirmationChangesTheChoice) {
    // A worn soul fills the first soul slot, so selecting that slot would have an item to switch
    // to if the open panel did not block it.
    grant(10, 0, true);
    for (int i = 0; i < 4; ++i) grant(0, 0, false);
    setGold(5000);
    open();
    openPanelOn(0);
    EngineStatus& s = status();
    // The lambda reads the fields afresh at each call, so one snapshot can be compared before the
    // picks and another after them.
    auto state = [&] {
        return std::vector<int>{s.EnhanceID1, s.EnhanceID2, s.EnhanceID3, s.EnhanceCost,
                                s.EnhanceBaseItemId};
    };
    std::vector<int> before = state();
    // The panel lies over the slots (its own buttons over the ball and soul slots), and the
    // slot methods return at once while it is open.
    tapSlot("Shield");
    // The methods are called directly because a tap on a covered slot would not reach them; this
    // checks their own guard and not just the layering.
    s.newSelectEquipedShield();
    s.newSelectEquipedBall();
    s.newSelectEquipedSoul1();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(tm().popup, "newEnhancePopup");
    EXPECT_FALSE(shown(s.popupInfo));

    tapCell(1);
    tapCell(2);
    tapPanel("buttonEnhance");
    ASSERT_TRUE(shown(tm().popupUpConfirmationEnhance));
    before = state();
    tapCell(3);
    EXPECT_EQ(state(), before);
}

TEST_F(EnhancementTest, TheBackKeyStepsBackThroughTheConfirmationAndThePanel) {
    readyToConfirm(5000);
    // Each back press undoes one layer: the first returns to the panel with tm().popup naming it
    // again, the second closes the panel. The scene is not left.
    host.pressBack();
    EXPECT_FALSE(shown(tm().popupUpConfirmationEnhance));
    EXPECT_TRUE(shown(tm().newEnhancePopup));
    EXPECT_EQ(tm().popup, "newEnhancePopup");
    audio().clear();
    host.pressBack();
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(shown(tm().newEnhancePopup));
    EXPECT_EQ(tm().popup, "no");
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(EnhancementTest, AfterAnEnhancementTheFirstBackPressClicksAndTheSecondLeaves) {
    readyToConfirm(5000);
    tapConfirmation("OKButton");
    // The OK press hides the panel but leaves its name in tm().popup. The first back press
    // therefore goes to the panel that is already closed, and only the second leaves for the world
    // scene.
    EXPECT_EQ(tm().popup, "newEnhancePopup");
    audio().clear();
    host.pressBack();
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(onStatus());
    EXPECT_FALSE(shown(tm().newEnhancePopup));
    EXPECT_TRUE(arrivals.empty());
    host.pressBack();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "status"}}));
}

}  // namespace
