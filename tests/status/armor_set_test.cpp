/*
 * Checks how a worn shield, ball and pair of souls are recognised as an armor set, and what the
 * status scene shows and adds for it. The tests put the worn pieces into the save with wearOnly(),
 * call open() so that the scene is built from them, and then read the figure, the set view, the
 * bonus and the sounds. The set view and the figure can differ: the view keeps the set found last,
 * even one found by a comparison trial, while the figure and the bonus follow the pieces worn now.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "armor_set_fixture.hpp"
#include "data/armor_set_table.hpp"
#include "status/status_pictures.hpp"

namespace {

using ArmorSetTest = ArmorSetFixture;

// The whole label is compared, tab and line break included: totals(135, 16) gives "HP\t:
// 135\nATK\t: 16".
std::string totals(int hp, int atk) {
    return "HP\t: " + std::to_string(hp) + "\nATK\t: " + std::to_string(atk);
}
std::string totalsLow(int def, int spd) {
    return "DEF\t: " + std::to_string(def) + "\nSPD\t: " + std::to_string(spd);
}

TEST_F(ArmorSetTest, TheWornPiecesDecideTheArmorTheSetViewAndTheBonus) {
    struct Case {
        const char* what;
        // The order is shield, ball, soul, soul. A row with a set name must list all four, because
        // the lookup at the end of the loop reads indexes 0 to 3.
        std::vector<int> pieces;  // empty: the starting equipment
        int plusStat;
        const char* armorKey;
        const char* name;  // the set view's name; "" while no set was ever found
        const char* effect;
        StatBonus bonus;
    };
    const Case cases[] = {
        {"starting equipment", {}, 0, "base", "", "", {}},
        {"slime set", {18, 20, 8, 17}, 0, "slime", "Slime Set Armor", "HP+15", {15, 0, 0, 0}},
        {"slime set, one soul slot empty", {18, 20, 8}, 0, "base", "", "", {}},
        {"slime shield and ball, no souls", {18, 20}, 0, "base", "", "", {}},
        {"slime pieces with a bat soul", {18, 20, 8, 10}, 0, "base", "", "", {}},
        {"two slime souls", {18, 20, 8, 8}, 0, "base", "", "", {}},
        {"golem set",
         {19, 21, 11, 12},
         0,
         "golem",
         "Golem Set Armor",
         "HP+15\nDEF+7",
         {15, 0, 7, 0}},
        {"gaia set",
         {100, 98, 102, 103},
         0,
         "gaia",
         "Gaia Set Armor",
         "HP+40\nDEF+10",
         {40, 0, 10, 0}},
        {"gaia set at +5",
         {100, 98, 102, 103},
         5,
         "gaia",
         "Gaia Set Armor",
         "HP+40\nDEF+10",
         {40, 0, 10, 0}},
        {"halloween set",
         {120, 119, 121, 122},
         0,
         "halloween",
         "Halloween Set Armor",
         "HP+20\nATK+5",
         {20, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSaves();
        // An empty list skips the call, so that row runs on whatever equipment clearSaves()
        // leaves.
        if (!c.pieces.empty()) wearOnly(c.pieces, c.plusStat);
        open();
        EXPECT_EQ(status().newCharArmor->picture(), armor(c.armorKey));
        EXPECT_EQ(setBonus(), c.bonus);
        EXPECT_EQ(status().setViewArmorName->text(), c.name);
        EXPECT_EQ(status().setViewArmorEffect->text(), c.effect);
        // Opening the scene with a complete set does not count as a change, so the set view is
        // filled without its popup or sound.
        EXPECT_FALSE(shown(tm().popupUpSetView));
        EXPECT_EQ(successSounds(), 0);
        // Rows without a set must stop here: some list fewer than four pieces, and the lookup
        // below dereferences its result without a null check.
        if (std::string(c.name).empty()) {
            EXPECT_EQ(status().setViewArmor->picture(), status_pictures::kBlank);
            continue;
        }
        EXPECT_EQ(status().setViewArmor->picture(), armor(c.armorKey));
        const ArmorSetPieces& pieces =
            *findArmorSet(c.pieces[0], c.pieces[1], c.pieces[2], c.pieces[3])->pieces;
        EXPECT_EQ(status().setViewShield->picture(),
                  ItemMasterData::getItemSprite(pieces.shield, "icon"));
        EXPECT_EQ(status().setViewBall->picture(),
                  ItemMasterData::getItemSprite(pieces.ball, "icon"));
    }
}

TEST_F(ArmorSetTest, TheTotalsIncludeTheSetBonus) {
    wearOnly({100, 98, 102, 103});
    open();
    // Base 20/1/1/1, the four Gaia pieces 75/15/31/2, the set 40 HP and 10 DEF.
    EXPECT_EQ(status().newTextHPATK->text(), totals(135, 16));
    // HP is 20 + 75 + 40 = 135 and ATK 1 + 15 + 0 = 16; DEF is 1 + 31 + 10 = 42 and SPD 1 + 2 + 0
    // = 3.
    EXPECT_EQ(status().newTextDEFSPD->text(), totalsLow(42, 3));
}

TEST_F(ArmorSetTest, TheTwoSoulsFormTheSetInEitherSlot) {
    wearOnly({18, 20, 8, 17});
    open();
    // Only the scene's two soul positions are swapped, not the save, so the check has to accept
    // the pair in both orders from these fields.
    std::swap(status().idEquipSoul1, status().idEquipSoul2);
    status().checkAndViewArmorSet(false);
    EXPECT_EQ(status().newCharArmor->picture(), armor("slime"));
    EXPECT_EQ(setBonus(), (StatBonus{15, 0, 0, 0}));
}

TEST_F(ArmorSetTest, AChangeThatCompletesASetShowsThePopupWithTheSuccessSound) {
    wearOnly({18, 20, 8, 17});
    open();
    // The set was already worn at open(), so it is the true argument, not a comparison with the
    // earlier state, that brings up the popup and the sound.
    status().checkAndViewArmorSet(true);
    EXPECT_TRUE(shown(tm().popupUpSetView));
    EXPECT_EQ(successSounds(), 1);
}

TEST_F(ArmorSetTest, AChangeWithoutASetLeavesThePopupAsItWasAndSilent) {
    // Never a set in this visit: the popup stays empty and hidden.
    open();
    status().checkAndViewArmorSet(true);
    EXPECT_FALSE(shown(tm().popupUpSetView));
    EXPECT_EQ(status().setViewArmorName->text(), "");
    EXPECT_EQ(successSounds(), 0);

    // A set found, then broken: the popup keeps the set found last.
    wearOnly({18, 20, 8, 17});
    open();
    // -1 marks an empty soul slot. With one soul left the set no longer matches, although the set
    // view was already filled by open().
    status().idEquipSoul2 = -1;
    status().checkAndViewArmorSet(true);
    EXPECT_FALSE(shown(tm().popupUpSetView));
    EXPECT_EQ(status().setViewArmorName->text(), "Slime Set Armor");
    EXPECT_EQ(status().setViewArmor->picture(), armor("slime"));
    EXPECT_EQ(status().newCharArmor->picture(), armor("base"));
    EXPECT_EQ(setBonus(), StatBonus{});
    EXPECT_EQ(successSounds(), 0);
}

TEST_F(ArmorSetTest, ABrokenSetGivesTheBaseArmorAndNoBonusAtTheNextRefresh) {
    wearOnly({18, 20, 8, 17});
    open();
    // The edit reaches only the save; the figure, the bonus and the tap area follow once
    // newSetStatusInfo() has run.
    editFirst("soul", [](ItemOwn& soul) { soul.isEquip = false; });
    status().newSetStatusInfo();
    EXPECT_EQ(status().newCharArmor->picture(), armor("base"));
    EXPECT_EQ(setBonus(), StatBonus{});
    EXPECT_FALSE(figureTakesTaps());
}

TEST_F(ArmorSetTest, TheFigureReopensTheWornSetAndTakesNoTapWithoutOne) {
    wearOnly({120, 119, 121, 122});
    open();
    // Clicks are compared with this count, so the tap on the figure and the tap on OK must add
    // exactly one each.
    int before = clicks();
    host.tap("Canvas/Character/CharArmor");
    EXPECT_TRUE(shown(tm().popupUpSetView));
    EXPECT_EQ(status().setViewArmorName->text(), "Halloween Set Armor");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(successSounds(), 0);
    host.tap("Canvas/PopupSetView/Panel/OKButton");
    EXPECT_FALSE(shown(tm().popupUpSetView));
    EXPECT_EQ(clicks(), before + 2);

    // Three pieces make no set, so the same tap must now leave the popup closed, even though a set
    // was shown earlier in this test.
    wearOnly({18, 20, 8});
    open();
    host.tap("Canvas/Character/CharArmor");
    EXPECT_FALSE(shown(tm().popupUpSetView));
}

TEST_F(ArmorSetTest, TheFigureTakesNoTapAfterAComparisonTrialFoundASetThatIsNotWorn) {
    // Wooden Shield with the rest of the slime set: the Slime Shield's trial finds the set.
    wearOnly({0, 20, 8, 17});
    // The Slime Shield is owned but not worn. Tapping its cell compares it with the worn shield,
    // and that trial writes the slime set into the set view. Whether the figure takes taps must
    // therefore depend on the worn pieces and not on a filled set view.
    grant(18, 0, false);
    open();
    tapCellAt(positionOf(18));
    EXPECT_EQ(status().setViewArmorName->text(), "Slime Set Armor");
    EXPECT_EQ(status().newCharArmor->picture(), armor("base"));
    EXPECT_FALSE(figureTakesTaps());
    host.tap("Canvas/Character/CharArmor");
    EXPECT_FALSE(shown(tm().popupUpSetView));
}

TEST_F(ArmorSetTest, EquippingTheLastPieceShowsTheSetPopupWithTheSuccessSound) {
    struct Case {
        const char* what;
        std::vector<int> worn;
        int equipped;
        bool popup;
        const char* name;
    };
    // The third row still leaves one soul slot empty after the change, and the fourth fills both
    // slots with souls that do not belong together. Neither may open the popup or make the figure
    // tappable.
    const Case cases[] = {
        {"the last soul of the slime set", {18, 20, 8}, 17, true, "Slime Set Armor"},
        {"the gaia shield last", {0, 98, 102, 103}, 100, true, "Gaia Set Armor"},
        {"a set soul into the first of two empty slots", {18, 20}, 8, false, ""},
        {"a soul of another set", {18, 20, 8}, 10, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSaves();
        wearOnly(c.worn);
        grant(c.equipped, 0, false);
        open();
        // Counted after open(), so that only a sound caused by equipping is added to it.
        int sounds = successSounds();
        equipAt(positionOf(c.equipped));
        EXPECT_FALSE(shown(status().popupInfo));
        EXPECT_EQ(shown(tm().popupUpSetView), c.popup);
        EXPECT_EQ(successSounds(), sounds + (c.popup ? 1 : 0));
        EXPECT_EQ(status().setViewArmorName->text(), c.name);
        EXPECT_EQ(figureTakesTaps(), c.popup);
    }
}

TEST_F(ArmorSetTest, ASetSoulReplacedByAnotherCopyOfItselfShowsThePopupAgain) {
    wearOnly({18, 20, 17, 8});
    grant(17, 2, false);
    open();
    ASSERT_EQ(status().newCharArmor->picture(), armor("slime"));
    // The arguments pick the unworn +2 copy; the worn copy has the same catalogue id and would
    // otherwise be ambiguous.
    equipAt(positionOf(17, false, 2));
    ASSERT_TRUE(shown(tm().popupUpChoiceSoul));
    // Both slots are full, so nothing has been replaced yet and the set popup must wait for the
    // choice.
    EXPECT_FALSE(shown(tm().popupUpSetView));
    // Against the worn Big Slime Soul the set stays; against the Slime Soul it would go.
    EXPECT_EQ(status().newSoul1PlusStat1->text(), "HP+8");
    // This figure includes the 15 HP of the lost set: the souls alone differ by +14, and 14 - 15 =
    // -1.
    EXPECT_EQ(status().newSoul2PlusStat1->text(), "HP-1");
    // Big Slime Soul sorts first, so it is soul 1.
    host.tap("Canvas/PopupChoiceSoul/Panel/equipedChoseBoxSoul1");
    EXPECT_TRUE(shown(tm().popupUpSetView));
    EXPECT_EQ(successSounds(), 1);
    EXPECT_EQ(status().newTextEquipedSoul1Plus->text(), "+2");
    EXPECT_EQ(setBonus(), (StatBonus{15, 0, 0, 0}));
    // The change is made: the redraw leaves no line telling of it.
    EXPECT_EQ(status().newSoul1PlusStat1->text(), "");
    EXPECT_EQ(status().newSoul2PlusStat1->text(), "");
}

}  // namespace
