/*
 * Drives the info screen on the test host and takes a picture at each stage of two walks: the menu
 * with the set pages, and the pet panel from preview to confirmation. Each walk stays on one open
 * screen, so a shot depends on the taps and frame steps before it.
 */
#include <string>
#include <vector>

#include "pet_fixture.hpp"
#include "support/screenshot_shooter.hpp"

namespace {

// Draws the info screen as a player sees it, into "screenshots/info-*.png" under the build
// folder, checking that every picture it shows is painted.
struct InfoScreenshotTest : PetFixture {
    void shoot(const std::string& name) { ScreenshotShooter(host).shoot("info-" + name); }
};

TEST_F(InfoScreenshotTest, TheMenuAndTheSetPagesAreFullyPainted) {
    open();
    host.step(10);
    shoot("main_menu.png");
    host.tap("Canvas/Panels/MenuSelection/EntrySets");
    host.step(10);
    shoot("set_first.png");
    stepTo(14);
    shoot("set_middle.png");
    stepTo(27);
    shoot("set_last.png");
}

TEST_F(InfoScreenshotTest, ThePetPanelIsFullyPainted) {
    setGems(800);
    std::vector<BagItem> bag = unworn(kFalconSouls);
    // Two more copies of soul 8 follow the four souls, at bag places 4 and 5. Box 2 is then the +3
    // copy, so the shots include a level.
    bag.push_back({8, false, 3});
    bag.push_back({8});
    setBag(bag);
    editPets([](SaveList<PetOwn>& pets) {
        pets[3].isOwn = true;
        pets[3].isEquip = true;
        pets[3].currentExp = 40;
    });
    openPets();
    host.step(10);
    shoot("pets_preview.png");
    host.tap(std::string(kBoard) + "/AreaSelectPet/SelectPet4");
    host.step(2);
    shoot("pets_owned.png");
    host.tap(std::string(kBoard) + "/AreaSelectPet/SelectPet1");
    host.tap(std::string(kBoard) + "/ButtonSelectMaterial");
    host.step(2);
    shoot("pets_material_choice.png");
    host.tap(std::string(kBoard) + "/" + soulBox(2));
    host.step(5);
    shoot("pets_soul_picked.png");
    host.step(kPastLockFrames);
    // Material 1 was already picked from box 2, so three picks finish materials 2 to 4 and open
    // the confirmation.
    for (int i = 0; i < 3; ++i) pick(1);
    host.step(2);
    shoot("pets_confirmation.png");
}

}  // namespace
