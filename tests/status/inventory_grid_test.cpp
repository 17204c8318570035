/*
 * Checks the inventory grid of the status screen against the item file. Most tests fill the file
 * with grantMixedInventory before open(), then read the cells through the fixture in the order the
 * grid made them. Opening the screen also writes the file back sorted, so a cell's id can be
 * compared with a position in the file and with selectedIndex. The tap and touch tests go through
 * the host, as a player's finger would.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "engine/render/animator.hpp"
#include "grid_fixture.hpp"
#include "status/populate_grid_item.hpp"
#include "status/status_grid_pictures.hpp"
#include "status/status_pictures.hpp"

namespace {

using InventoryGridTest = GridFixture;

// Worn Wooden Shield and Wooden Ball, then four unworn items out of order.
void grantMixedInventory() {
    StatusFixture::grant(42, 0, false);   // Crab Shield, grade "3"
    StatusFixture::grant(102, 0, false);  // Gaia Soul, grade "5"
    StatusFixture::grant(39, 0, false);   // Crab Ball, grade "3"
    // The +2 copy is granted after the plain one, so the sort has to move it ahead.
    StatusFixture::grant(39, 2, false);
}

TEST_F(InventoryGridTest, TheGridShowsTheUnwornItemsInTheSortedOrderAndRewritesTheFile) {
    grantMixedInventory();
    open();
    EXPECT_EQ(cellItemIds(), (std::vector<int>{102, 39, 39, 42}));
    // The two worn items take positions 0 and 1, so the cells start at 2.
    EXPECT_EQ(cellIds(), (std::vector<int>{2, 3, 4, 5}));
    std::vector<std::string> levels;
    for (ItemGrid* cell : cells()) levels.push_back(levelText(*cell));
    EXPECT_EQ(levels, (std::vector<std::string>{"", "+2", "", ""}));

    std::vector<int> saved = savedItemIds();
    // Skips the two worn items at the front; the rest must match the order of the cells.
    EXPECT_EQ(std::vector<int>(saved.begin() + 2, saved.end()),
              (std::vector<int>{102, 39, 39, 42}));
    EXPECT_EQ(savedPositions(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Position 3 is the first Crab Ball, so the enhancement has moved together with its item.
    EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn[3].plusStat, 2);
}

TEST_F(InventoryGridTest, ACellShowsItsGradeIconAndType) {
    grantMixedInventory();
    open();
    struct Case {
        std::size_t cell;
        const char* grade;
        int itemId;
        const char* badge;
    };
    // Cell numbers follow the sorted order; cell 2 is left out because it is the second Crab Ball.
    const Case cases[] = {{0, "5", 102, status_grid_pictures::kTypeSoul},
                          {1, "3", 39, status_grid_pictures::kTypeBall},
                          {3, "3", 42, status_grid_pictures::kTypeShield}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The images are told apart by their order among the cell's children: background, icon,
        // type badge.
        auto images = cells().at(c.cell)->gameObject().getComponentsInChildren<engine::Image>(true);
        EXPECT_EQ(images.at(0)->picture(), status_grid_pictures::backgroundPicture(c.grade));
        EXPECT_EQ(images.at(1)->picture(), ItemMasterData::itemPictureKey(c.itemId, "icon"));
        EXPECT_EQ(images.at(2)->picture(), c.badge);
    }
}

TEST_F(InventoryGridTest, TheFirstRunInventoryShowsNoCell) {
    open();
    EXPECT_TRUE(cells().empty());
    EXPECT_EQ(savedItemIds().size(), 2u);
}

TEST_F(InventoryGridTest, ATapShowsOnlyThatCellsInfoBox) {
    grantMixedInventory();
    open();
    // Ends on a cell before the others, so a box left open by an earlier tap shows up whichever
    // way the selection moves.
    for (std::size_t tapped : {1u, 3u, 0u}) {
        SCOPED_TRACE(tapped);
        tapCell(tapped);
        std::vector<bool> boxes;
        for (ItemGrid* cell : cells()) boxes.push_back(infoBoxShown(*cell));
        std::vector<bool> expected(4, false);
        expected[tapped] = true;
        EXPECT_EQ(boxes, expected);
        EXPECT_EQ(status().selectedIndex, cells()[tapped]->id);
        EXPECT_FALSE(shown(status().popupInfo));
    }
    EXPECT_EQ(cells()[0]->textInfo->text(), "INFO");
}

TEST_F(InventoryGridTest, ARebuildAndALookUpInOneHandlerSeeOnlyTheNewCells) {
    grantMixedInventory();
    open();
    std::vector<ItemGrid*> before = cells();
    // No step runs between the rebuild and the lookup, so old cells must already be out of the tag
    // search. Their old pointers are only compared, not followed.
    status().populateGridItem->Populate();
    std::vector<ItemGrid*> after = cells();
    ASSERT_EQ(after.size(), 4u);
    for (ItemGrid* cell : after) {
        EXPECT_EQ(std::find(before.begin(), before.end(), cell), before.end());
    }
    host.step();
    EXPECT_EQ(cellIds(), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(InventoryGridTest, ACellLooksPressedWhileTheFingerIsDown) {
    grantMixedInventory();
    open();
    ItemGrid& cell = *cells()[2];
    auto* rt = cell.gameObject().getComponent<engine::RectTransform>();
    // Touches are given in screen coordinates, so the cell's centre is converted from the canvas
    // first.
    engine::Vec2 at = engine::Screen::of(host.manager()).canvasToScreen(rt->worldCenter());
    auto& press = *cell.animatorItem;
    auto* look = press.gameObject().getComponent<engine::Image>();
    host.touch(at, engine::TouchPhase::Began);
    host.step();
    EXPECT_TRUE(press.getBool("isSelected"));
    EXPECT_EQ(look->picture(), status_grid_pictures::kPressed);
    host.touch(at, engine::TouchPhase::Ended);
    host.step();
    EXPECT_FALSE(press.getBool("isSelected"));
    EXPECT_EQ(look->picture(), status_pictures::kBlank);
}

}  // namespace
