#include <string>

#include "armor_set_fixture.hpp"
#include "support/screenshot_shooter.hpp"

namespace {

// The armor set as a player sees it, written under the build folder ("screenshots/") to be looked
// at; the test checks that no picture on the screen is a placeholder.
struct ArmorSetScreenshotTest : ArmorSetFixture {
    void shoot(const std::string& name) {
        ScreenshotShooter(host, ScreenshotShooter::Check::hiddenToo).shoot(name);
    }
};

TEST_F(ArmorSetScreenshotTest, TheWornSetAndItsPopupAreFullyPainted) {
    wearOnly({19, 21, 11, 12}, 2);
    open();
    host.step(5);
    shoot("armor_set_worn.png");
    host.tap("Canvas/Character/CharArmor");
    host.step(2);
    shoot("armor_set_popup.png");
}

TEST_F(ArmorSetScreenshotTest, TheComparisonsBesideTheTotalsAndTheSoulSlotsAreFullyPainted) {
    // Wooden Shield with the rest of the slime set: the Slime Shield would complete it.
    wearOnly({0, 20, 8, 17});
    grant(18, 0, false);
    grant(1, 0, false);
    open();
    tapCellAt(positionOf(18));
    host.step(2);
    shoot("comparison_shield_completes_set.png");
    for (ItemGrid* cell : cells()) {
        if (cell->itemId == 18) tapAt(*cell->infoBox);
    }
    host.step(2);
    shoot("comparison_shield_information.png");

    clearSaves();
    wearOnly({0, 4, 9, 27});
    grant(48, 0, false);
    open();
    tapCellAt(positionOf(48));
    host.step(2);
    shoot("comparison_two_souls.png");
}

}  // namespace
