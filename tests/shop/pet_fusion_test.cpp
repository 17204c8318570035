/*
 * Takes a pet fusion from the four soul picks to the OK press and checks the saved files as well
 * as the screen. A test writes the pets, gems and bag first, because the panel reads them when it
 * opens; confirmSlot then walks to the confirmation, and pressOK or the back key ends the walk.
 * Files are compared byte for byte where a step must leave them alone.
 */
#include <functional>
#include <string>
#include <vector>

#include "data/first_run_records.hpp"
#include "engine/platform/log.hpp"
#include "pet_fixture.hpp"

namespace {

struct PetFusionTest : PetFixture {
    // Opens the pet panel on `slot` and picks its four souls, the first box each time, so that
    // the confirmation is open.
    void confirmSlot(int slot) {
        openPets();
        host.tap(std::string(kBoard) + "/AreaSelectPet/SelectPet" + std::to_string(slot));
        host.tap(std::string(kBoard) + "/ButtonSelectMaterial");
        // Box 1 is right each time because pick waits until the list has moved on to the next
        // material's souls.
        for (int i = 0; i < 4; ++i) pick(1);
        // ASSERT_TRUE needs a function that returns void, and a failure leaves this helper, not
        // the test that called it.
        ASSERT_TRUE(tm().popupPetConfirmation->activeSelf());
    }
    void pressOK() { host.tap("Canvas/PopupPetConfirmation/Panel/OKButton"); }
};

TEST_F(PetFusionTest, FusingAPetMarksItOwnedAndEquippedAndTakesOnlyItsPrice) {
    editPets([](SaveList<PetOwn>& pets) {
        pets[0].isOwn = true;
        pets[0].isEquip = true;
    });
    setGems(700);
    std::vector<BagItem> bag = unworn(kFalconSouls);
    // The bag holds the souls of both pets, so the unchanged item file at the end shows that the
    // souls are required but not used up.
    for (const BagItem& b : unworn(kHoundSouls)) bag.push_back(b);
    setBag(bag);
    const SaveList<PetOwn> before = SaveSystem::LoadPetOwn().petOwn;
    const PlayerData playerBefore = SaveSystem::LoadPlayer();
    const std::string itemsBefore = bytes(SaveSystem::kItemFile);

    confirmSlot(2);
    // The picks made sounds of their own; clearing them leaves just the sound of the OK press for
    // the count below.
    audio().clear();
    pressOK();

    const SaveList<PetOwn> after = SaveSystem::LoadPetOwn().petOwn;
    ASSERT_EQ(after.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        PetOwn expected = before[i];
        // Index 1 is slot 2. The other five entries must come back exactly as they were, slot 1
        // with its equip mark included.
        if (i == 1) expected.isOwn = expected.isEquip = true;
        EXPECT_EQ(after[i], expected);
    }
    PlayerData expectedPlayer = playerBefore;
    // The bag of gems goes from 700 to 200, the figure the resource bar must show below without
    // the screen being opened again.
    expectedPlayer.gem -= 500;
    EXPECT_EQ(SaveSystem::LoadPlayer(), expectedPlayer);
    EXPECT_EQ(bytes(SaveSystem::kItemFile), itemsBefore);

    EXPECT_FALSE(tm().popupPetConfirmation->activeSelf());
    EXPECT_TRUE(boardShown("AreaSelectPet"));
    EXPECT_TRUE(boardShown("AreaSelectPet/SelectPet1/EquipFlag"));
    EXPECT_FALSE(boardShown("AreaSelectPet/SelectPet2/EquipFlag"));
    EXPECT_TRUE(boardShown("ButtonEquip"));
    EXPECT_EQ(picture(std::string(kBoard) + "/ButtonEquip"), tm().buttonDisabled);
    EXPECT_EQ(text("Canvas/ResourceBar/Gem/Value"), "200");
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].source, "Info/FuseSuccessSound");
}

TEST_F(PetFusionTest, ALateSoulPickNeverConfirmsAnotherPet) {
    setGems(5000);
    std::vector<BagItem> bag = unworn(kFalconSouls);
    for (const BagItem& b : unworn({11, 12, 117, 118})) bag.push_back(b);
    setBag(bag);
    const std::string pets = bytes(SaveSystem::kPetFile);
    openPets();
    host.tap(std::string(kBoard) + "/ButtonSelectMaterial");
    for (int i = 0; i < 3; ++i) pick(1);
    // The fourth soul is tapped directly instead of through pick, so its 0.8 s is still running
    // when the next two taps leave the choice and select slot 4.
    host.tap(std::string(kBoard) + "/" + soulBox(1));
    host.tap(std::string(kBoard) + "/ButtonSelectPet");
    host.tap(std::string(kBoard) + "/AreaSelectPet/SelectPet4");
    // Two seconds outlast the pending pick, so if it still had an effect, the confirmation would
    // be open by now.
    host.stepSeconds(2);
    EXPECT_FALSE(tm().popupPetConfirmation->activeSelf());
    EXPECT_EQ(tm().petIDSelected, 4);
    EXPECT_TRUE(boardShown("AreaSelectPet"));
    EXPECT_EQ(tm().soulBox[0]->getInteger("material"), 0);
    EXPECT_EQ(bytes(SaveSystem::kPetFile), pets);
}

// One way for a pet to lose its eligibility: change rewrites a save file, and reason is text that
// the logged refusal must contain.
struct RefusalCase {
    const char* name;
    std::function<void()> change;  // made while the confirmation is open
    const char* reason;
};

TEST_F(PetFusionTest, OKChecksAgainAndChangesNoFileWhenThePetIsNoLongerEligible) {
    const RefusalCase cases[] = {
        {"an owned pet", [] { editPets([](SaveList<PetOwn>& pets) { pets[0].isOwn = true; }); },
         "owned already"},
        {"499 gems", [] { setGems(499); }, "gems"},
        {"a material now worn",
         [] {
             // Index 2 is soul 27; the other three stay unworn, so this one soul alone causes the
             // refusal.
             std::vector<BagItem> bag = unworn(kFalconSouls);
             bag[2].worn = true;
             setBag(bag);
         },
         "souls"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts again from the first-run pets, exactly 500 gems and four unworn souls.
        // Without this, the pet marked as owned by the first case would carry over into the next
        // ones.
        SaveSystem::SavePet(FirstRunRecords::pets().petOwn);
        setGems(500);
        setBag(unworn(kFalconSouls));
        confirmSlot(1);
        c.change();
        // Read after the change, so the comparison covers just what the OK press writes and not
        // the change itself.
        const std::string pets = bytes(SaveSystem::kPetFile);
        const std::string player = bytes(SaveSystem::kPlayerFile);
        engine::LogCapture log;
        pressOK();
        EXPECT_EQ(bytes(SaveSystem::kPetFile), pets);
        EXPECT_EQ(bytes(SaveSystem::kPlayerFile), player);
        EXPECT_TRUE(log.contains("Pet fusion of Slime Falcon refused"))
            << testing::PrintToString(log.lines());
        EXPECT_TRUE(log.contains(c.reason));
        EXPECT_FALSE(tm().popupPetConfirmation->activeSelf());
        EXPECT_TRUE(boardShown("AreaSelectPet"));
        EXPECT_EQ(tm().petIDSelected, 1);
    }
}

TEST_F(PetFusionTest, AMaterialOutsideTheCatalogueIsLoggedAndTheScreenGoesOn) {
    editPets([](SaveList<PetOwn>& pets) { pets[0].material1 = 500; });
    // The capture has to exist before the panel opens, since it opens on slot 1 and meets the bad
    // id there.
    engine::LogCapture log;
    openPets();
    EXPECT_TRUE(log.contains("500")) << testing::PrintToString(log.lines());
    host.tap(std::string(kBoard) + "/AreaSelectPet/SelectPet2");
    EXPECT_EQ(boardText("PetName"), "Skull Hound (Lv.1)");
    EXPECT_EQ(tm().materialName[0]->text(), "Skull Soul");
    host.pressBack();
    host.step();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "info"}}));
}

TEST_F(PetFusionTest, TheBackKeyLeavesWithTheConfirmationOpenAndSavesNothing) {
    setGems(500);
    setBag(unworn(kFalconSouls));
    confirmSlot(1);
    const std::string pets = bytes(SaveSystem::kPetFile);
    const std::string player = bytes(SaveSystem::kPlayerFile);
    // The key leaves for the map instead of closing the confirmation first, and the fusion that
    // was waiting for OK is dropped.
    host.pressBack();
    host.step();
    EXPECT_EQ(arrivals, (std::vector<SceneArrival>{{"WorldScene", "info"}}));
    EXPECT_EQ(bytes(SaveSystem::kPetFile), pets);
    EXPECT_EQ(bytes(SaveSystem::kPlayerFile), player);
}

}  // namespace
