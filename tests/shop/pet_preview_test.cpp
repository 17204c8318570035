/*
 * Checks what the pet panel shows before a fusion: the previewed pet's texts and pictures, the
 * cover over a pet that cannot be fused, and the soul choice up to the confirmation. The preview
 * tests write the save files, open the panel and read it back. In the choice, boxMaterialID holds
 * the bag place behind each box, a tap copies that place into selectedIdOwn, and 0.8 s later the
 * list moves on to the next material.
 */
#include <functional>
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "pet_fixture.hpp"
#include "shop/pet_portraits.hpp"

namespace {

// One pet as the preview must show it. The popup fields are checked too, although the popup stays
// closed, because selecting a slot already fills its texts and picture.
struct PreviewCase {
    const char* name;
    int slot;
    int exp;  // of the slot's pet
    const char* petName;
    const char* lvExp;
    const char* hpAtk;
    const char* defSpd;
    const char* cost;
    const char* popupName;
    const char* picture;
};

struct PetPreviewTest : PetFixture {};

TEST_F(PetPreviewTest, ThePreviewShowsThePetsLevelStatsAndPrice) {
    // Experience is shown as progress within the level: Talos reaches level 3 at 34, so 34 gives
    // 0/113 and 40 gives 40 - 34 = 6, or 6/113. At level 25 dashes replace both numbers.
    const PreviewCase cases[] = {
        {"a new pet file, slot 1", 1, 0, "Slime Falcon (Lv.1)", "Next Exp: 0/7",
         "HP\t: 15\nATK\t: 2", "DEF\t: 2\nSPD\t: Fast", "500", "Slime Falcon (Very Rare)",
         pet_portraits::kFalcon},
        {"Talos at 34 experience", 4, 34, "Talos (Lv.3)", "Next Exp: 0/113", "HP\t: 42\nATK\t: 5",
         "DEF\t: 8\nSPD\t: Normal", "1000", "Talos (Super Rare)", pet_portraits::kTalos},
        {"Talos at 40 experience", 4, 40, "Talos (Lv.3)", "Next Exp: 6/113", "HP\t: 42\nATK\t: 5",
         "DEF\t: 8\nSPD\t: Normal", "1000", "Talos (Super Rare)", pet_portraits::kTalos},
        {"a pet at level 25", 2, 2400000, "Skull Hound (Lv.25)", "Next Exp: -/-",
         "HP\t: 87\nATK\t: 27", "DEF\t: 26\nSPD\t: Normal", "500", "Skull Hound (Very Rare)",
         pet_portraits::kHound},
        {"Kaizer", 6, 0, "Kaizer (Lv.1)", "Next Exp: 0/7", "HP\t: 30\nATK\t: 5",
         "DEF\t: 4\nSPD\t: Very Fast", "2000", "Kaizer (Ultra Rare)", pet_portraits::kKaizer},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        editPets([&](SaveList<PetOwn>& pets) {
            // Slots count from 1 and the file's entries from 0. Experience written by an earlier
            // case stays in the file, but a case looks at its own slot, which it has just written.
            pets[static_cast<std::size_t>(c.slot - 1)].currentExp = c.exp;
        });
        openPets();
        host.tap(std::string(kBoard) + "/AreaSelectPet/SelectPet" + std::to_string(c.slot));
        EXPECT_EQ(tm().petIDSelected, c.slot);
        EXPECT_EQ(boardText("PetName"), c.petName);
        EXPECT_EQ(boardText("LvExp"), c.lvExp);
        EXPECT_EQ(boardText("HPATK"), c.hpAtk);
        EXPECT_EQ(boardText("DEFSPD"), c.defSpd);
        EXPECT_EQ(boardText("Cost"), std::string("Fusion Cost: \t") + c.cost);
        EXPECT_EQ(tm().popupPetCost->text(), std::string("Cost: \t") + c.cost);
        EXPECT_EQ(tm().popupPetName->text(), c.popupName);
        EXPECT_EQ(tm().selectedPet->picture(), c.picture);
        EXPECT_EQ(tm().popupSelectedPet->picture(), c.picture);
        EXPECT_TRUE(boardShown("ButtonSelectMaterial"));
        EXPECT_FALSE(boardShown("ButtonEquip"));
        EXPECT_FALSE(boardShown("ButtonSelectPet"));
    }
}

TEST_F(PetPreviewTest, ThePreviewShowsTheMaterialsWithTheirNamesAndGradeBoxes) {
    // No slot is tapped, because the panel opens on slot 1. The expected rows therefore follow
    // kFalconSouls in order, with material 1 at index 0.
    openPets();
    const char* names[] = {"Slime Soul", "Big Slime Soul", "Bird Soul", "Owl Soul"};
    const char* grades[] = {"2", "3", "3", "3"};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(tm().materialName[k]->text(), names[k]);
        EXPECT_EQ(tm().selectedMaterialGrade[k]->picture(), pet_portraits::gradeBox(grades[k]));
        EXPECT_EQ(tm().selectedMaterial[k]->picture(),
                  ItemMasterData::itemPictureKey(kFalconSouls[k], "icon"));
    }
}

TEST_F(PetPreviewTest, SlotsSevenAndEightOnlyMoveTheHighlight) {
    openPets();
    const std::string list = std::string(kBoard) + "/AreaSelectPet/SelectPet";
    host.tap(list + "4");
    // The pet file has six entries, so slots 7 and 8 have no pet behind them. A tap scales the
    // slot to 1.1 and slot 4 back to 1, while the texts and petIDSelected stay with pet 4.
    for (const char* slot : {"7", "8"}) {
        SCOPED_TRACE(slot);
        host.tap(list + slot);
        EXPECT_EQ(tm().petIDSelected, 4);
        EXPECT_EQ(boardText("PetName"), "Talos (Lv.1)");
        EXPECT_EQ(host.object(list + slot).transform().localScale(), (engine::Vec3{1.1f, 1.1f, 1}));
        EXPECT_EQ(host.object(list + "4").transform().localScale(), (engine::Vec3{1, 1, 1}));
    }
}

// A bag and a gem balance for one slot. The cover field is true when CoverNotEligible must be
// shown, that is, when the pet cannot be fused.
struct EligibilityCase {
    const char* name;
    int slot;
    int gems;
    std::vector<BagItem> bag;
    bool cover;
};

TEST_F(PetPreviewTest, OnlyAPetWithItsFourUnwornSoulsAndItsPriceCanBeFused) {
    const std::vector<BagItem> falcon = unworn(kFalconSouls);
    std::vector<BagItem> falcon27Worn = falcon;
    falcon27Worn[2].worn = true;
    std::vector<BagItem> falcon27WornAndCopy = falcon27Worn;
    // A worn soul does not count, but it does not block either: with a second, unworn 27 behind it
    // in the bag the pet can be fused again.
    falcon27WornAndCopy.push_back({27});
    const std::vector<BagItem> kaizer = unworn({51, 53, 102, 104});
    // The price is an inclusive limit, tested on both sides: 499 gems show the cover on slot 1 and
    // 500 do not, and slot 6 changes between 1999 and 2000.
    const EligibilityCase cases[] = {
        {"slot 1 with 500 gems", 1, 500, falcon, false},
        {"slot 1 with 499 gems", 1, 499, falcon, true},
        {"slot 1 with soul 27 worn", 1, 500, falcon27Worn, true},
        {"slot 1 with soul 27 worn and an unworn copy", 1, 500, falcon27WornAndCopy, false},
        {"slot 1 without soul 95", 1, 500, unworn({8, 17, 27}), true},
        {"slot 6 with 1999 gems", 6, 1999, kaizer, true},
        {"slot 6 with 2000 gems", 6, 2000, kaizer, false},
    };
    for (const EligibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        setGems(c.gems);
        setBag(c.bag);
        // The screen is opened anew for each case, after the files are written, so that the panel
        // works from this case's gems and bag.
        openPets();
        host.tap(std::string(kBoard) + "/AreaSelectPet/SelectPet" + std::to_string(c.slot));
        EXPECT_EQ(boardShown("CoverNotEligible"), c.cover);
        // The cover takes the press: only an eligible pet enters the material choice.
        host.tap(std::string(kBoard) + "/ButtonSelectMaterial");
        EXPECT_EQ(boardShown("AreaSelectMaterial"), !c.cover);
    }
}

TEST_F(PetPreviewTest, AnOwnedPetWithoutItsSoulsShowsTheCoverOverTheHiddenButton) {
    // The bag is still empty from SetUp and 5000 gems are plenty, so the cover comes from the
    // missing souls. It is shown even though owning the pet has replaced the button beneath it
    // with ButtonEquip.
    setGems(5000);
    editPets([](SaveList<PetOwn>& pets) {
        pets[0].isOwn = true;
        pets[0].isEquip = true;
    });
    openPets();
    EXPECT_TRUE(boardShown("CoverNotEligible"));
    EXPECT_FALSE(boardShown("ButtonSelectMaterial"));
    EXPECT_TRUE(boardShown("ButtonEquip"));
    EXPECT_EQ(picture(std::string(kBoard) + "/ButtonEquip"), tm().buttonDisabled);
    EXPECT_TRUE(boardShown("AreaSelectPet/SelectPet1/EquipFlag"));
}

// Tests of the soul choice for slot 1. The 500 gems are exactly its price, so a test only has to
// put the four souls in the bag; if one is missing, the cover takes the press and enterChoice
// fails.
struct SoulListTest : PetFixture {
    void SetUp() override {
        PetFixture::SetUp();
        setGems(500);
    }
    void enterChoice() {
        openPets();
        host.tap(std::string(kBoard) + "/ButtonSelectMaterial");
        ASSERT_TRUE(boardShown("AreaSelectMaterial"));
    }
};

TEST_F(SoulListTest, TenCopiesOfASoulListAsEightBoxes) {
    std::vector<BagItem> bag = unworn({17, 27, 95});
    // The other souls take bag places 0 to 2, so the copies lie at 3 to 12. The eight boxes show
    // places 3 to 10, and the last two copies get no box.
    for (int i = 0; i < 10; ++i) bag.push_back({8});
    setBag(bag);
    enterChoice();
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(tm().boxMaterialID[i], static_cast<int>(i) + 3) << i;
        EXPECT_EQ(tm().soulMaterial[i]->picture(), ItemMasterData::itemPictureKey(8, "icon"));
    }
}

TEST_F(SoulListTest, ASoulAtTheBagsFirstPlaceIsListedAndCanBePicked) {
    setBag(unworn(kFalconSouls));
    enterChoice();
    EXPECT_EQ(tm().boxMaterialID[0], 0);
    // Place 0 is a real soul, so an empty box has to be marked by nullopt and not by zero.
    EXPECT_EQ(tm().boxMaterialID[1], std::nullopt);
    EXPECT_EQ(tm().soulMaterial[1]->picture(), pet_portraits::kBlank);
    host.tap(std::string(kBoard) + "/" + soulBox(1));
    EXPECT_EQ(tm().selectedIdOwn[0], 0);
    EXPECT_EQ(tm().soulBox[0]->getInteger("material"), 1);
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(SoulListTest, AnEnhancedSoulShowsItsLevelAndAPlainOneShowsNone) {
    // Both copies of soul 8 lie in front of the other souls and fill boxes 1 and 2. Level 0 must
    // give an empty text, not "+0".
    setBag({{8, false, 3}, {8, false, 0}, {17}, {27}, {95}});
    enterChoice();
    EXPECT_EQ(tm().textSoulPlusStat[0]->text(), "+3");
    EXPECT_EQ(tm().textSoulPlusStat[1]->text(), "");
}

TEST_F(SoulListTest, AnEmptyBoxIsNoPick) {
    setBag(unworn(kFalconSouls));
    enterChoice();
    // The bag has one copy of soul 8, so box 2 is empty while material 1 is chosen. The tap must
    // neither record a place nor make a sound.
    host.tap(std::string(kBoard) + "/" + soulBox(2));
    EXPECT_EQ(tm().selectedIdOwn[0], std::nullopt);
    EXPECT_TRUE(plays().empty());
}

TEST_F(SoulListTest, TwoQuickPicksOfOneBoxFillTwoMaterialsAndTheListMovesOnAfterEach) {
    setBag({{8}, {8}, {17}, {27}, {95}});
    enterChoice();
    const std::string box = std::string(kBoard) + "/" + soulBox(1);
    host.tap(box);
    // The second tap lands before the first pick's 0.8 s is over. The list still shows material 1,
    // so both materials record bag place 0.
    host.tap(box);
    EXPECT_EQ(tm().selectedIdOwn[0], 0);
    EXPECT_EQ(tm().selectedIdOwn[1], 0);
    EXPECT_EQ(tm().selectedIdOwn[2], std::nullopt);
    // 0.8 s after the first pick: the souls of material 2, cover 1 lifted.
    host.step(38);
    EXPECT_FALSE(tm().selectedMaterialCover[0]->activeSelf());
    EXPECT_TRUE(tm().selectedMaterialCover[1]->activeSelf());
    // The bag order is 8, 8, 17, 27, 95, so soul 17 for material 2 lies at place 2, and soul 27
    // for material 3 at place 3.
    EXPECT_EQ(tm().boxMaterialID[0], 2);
    // 0.8 s after the second: the souls of material 3, cover 2 lifted.
    host.step(2);
    EXPECT_FALSE(tm().selectedMaterialCover[1]->activeSelf());
    EXPECT_TRUE(tm().selectedMaterialCover[2]->activeSelf());
    EXPECT_EQ(tm().boxMaterialID[0], 3);
    EXPECT_FALSE(tm().popupPetConfirmation->activeSelf());
}

TEST_F(SoulListTest, TheConfirmationsBackButtonRestartsTheChoiceAtTheFirstMaterial) {
    setBag(unworn(kFalconSouls));
    enterChoice();
    for (int i = 0; i < 4; ++i) pick(1);
    ASSERT_TRUE(tm().popupPetConfirmation->activeSelf());
    EXPECT_EQ(host.object("Canvas").children().back(), &*tm().popupPetConfirmation);
    host.tap("Canvas/PopupPetConfirmation/Panel/BackButton");
    EXPECT_FALSE(tm().popupPetConfirmation->activeSelf());
    // Going back drops all four picks and puts every cover on again. The first box returns to
    // place 0, which is soul 8 for material 1.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(tm().selectedMaterialCover[k]->activeSelf()) << k;
        EXPECT_EQ(tm().selectedIdOwn[k], std::nullopt) << k;
    }
    EXPECT_EQ(tm().boxMaterialID[0], 0);
    EXPECT_TRUE(boardShown("AreaSelectMaterial"));
}

TEST_F(SoulListTest, TheConfirmationTakesEveryTouchBeneathIt) {
    setBag(unworn(kFalconSouls));
    enterChoice();
    for (int i = 0; i < 4; ++i) pick(1);
    ASSERT_TRUE(tm().popupPetConfirmation->activeSelf());
    // One button of the panel and two from the bars around it are tried. The step afterwards gives
    // a scene change time to happen before arrivals is checked.
    host.tap(std::string(kBoard) + "/ButtonSelectPet");
    host.tap("Canvas/NavBar/ButtonMap");
    host.tap("Canvas/ResourceBar/Shop");
    host.step();
    EXPECT_TRUE(arrivals.empty());
    EXPECT_TRUE(boardShown("AreaSelectMaterial"));
    EXPECT_TRUE(tm().popupPetConfirmation->activeSelf());
}

}  // namespace
