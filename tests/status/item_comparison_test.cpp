/*
 * Checks the change texts shown when an unworn item is selected: what each stat would gain or lose
 * if it replaced the worn one. A table drives one test; each case writes a fresh save, opens the
 * screen, taps the item's cell and compares three groups of four texts. Souls are compared with
 * both worn souls when both slots are taken, and otherwise the totals are used. The comparison
 * tries items on, so the test also checks that the worn look, set bonus and figure are back
 * afterwards.
 */
#include <array>
#include <string>
#include <vector>

#include "armor_set_fixture.hpp"
#include "status/item_comparison.hpp"

namespace {

using item_comparison::kGainColour;
using item_comparison::kLossColour;

// A change text as the player reads it: "" for none, else the text and whether it is a gain.
struct Shown {
    std::string text;
    // Stays true for an empty text, so that kNone equals what read() returns for one.
    bool gain = true;
    bool operator==(const Shown&) const = default;
};
// Lets a failed comparison print the text with its colour instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << '"' << s.text << '"' << (s.text.empty() ? "" : s.gain ? " green" : " red");
}
const Shown kNone{};
Shown gain(const char* text) {
    return {text, true};
}
Shown loss(const char* text) {
    return {text, false};
}

struct ItemComparisonTest : ArmorSetFixture {
    using Lines = std::array<Shown, 4>;

    // Taps the cell of the unworn entry of a catalogue id at a level.
    void select(int itemId, int plusStat = 0) { tapCellAt(positionOf(itemId, false, plusStat)); }

    static Shown read(const EngineStatus::TextRef& text) {
        // Returns before the colour is looked at, since the colour of an empty text means nothing
        // to the player.
        if (text->text().empty()) return kNone;
        engine::Color c = text->color();
        // A third colour fails the test here but does not stop it; the text is then counted as a
        // loss.
        EXPECT_TRUE(c == kGainColour || c == kLossColour) << text->text();
        return {text->text(), c == kGainColour};
    }
    // The totals have a fixed line for each stat, in the order HP, ATK, DEF, SPD, so a stat
    // without a change leaves a gap.
    Lines totals() {
        return {read(status().newTextHPPlus), read(status().newTextATKPlus),
                read(status().newTextDEFPlus), read(status().newTextSPDPlus)};
    }
    Lines soul1() {
        return {read(status().newSoul1PlusStat1), read(status().newSoul1PlusStat2),
                read(status().newSoul1PlusStat3), read(status().newSoul1PlusStat4)};
    }
    Lines soul2() {
        return {read(status().newSoul2PlusStat1), read(status().newSoul2PlusStat2),
                read(status().newSoul2PlusStat3), read(status().newSoul2PlusStat4)};
    }
};

const ItemComparisonTest::Lines kEmpty{kNone, kNone, kNone, kNone};

TEST_F(ItemComparisonTest, AnUnwornItemShowsWhatWearingItInsteadWouldChange) {
    struct Case {
        const char* what;
        // Catalogue ids of everything worn; the selected item is granted separately and stays
        // unworn.
        std::vector<int> worn;
        int selected;
        int selectedPlus;
        ItemComparisonTest::Lines totals;
        ItemComparisonTest::Lines soul1;
        ItemComparisonTest::Lines soul2;
    };
    // The last two cases can be checked by hand. The slime soul gives HP+4 and the big one 6 more,
    // so HP+10. Replacing the wolf soul (ATK+2, DEF+1) with the big one also completes the set,
    // worth HP+15, which gives HP+25, ATK-2 and DEF-1. Replacing the slime soul leaves the wolf
    // soul in place and the set incomplete, so only HP+6 remains. In the other direction, losing
    // the slime soul costs 4 + 15 = HP-19.
    const Case cases[] = {
        {"iron shield over the wooden one",
         {0, 4},
         1,
         0,
         {gain("+3"), kNone, gain("+1"), kNone},
         kEmpty,
         kEmpty},
        {"wooden shield over the iron one",
         {1, 4},
         0,
         0,
         {loss("-3"), kNone, loss("-1"), kNone},
         kEmpty,
         kEmpty},
        {"a same-level copy of the worn shield", {0, 4}, 0, 0, kEmpty, kEmpty, kEmpty},
        {"a +3 copy of the worn shield counts its enhancement",
         {0, 4},
         0,
         3,
         {gain("+6"), kNone, gain("+3"), kNone},
         kEmpty,
         kEmpty},
        {"slime ball over the wooden one",
         {0, 4},
         20,
         0,
         {kNone, gain("+3"), kNone, gain("+2")},
         kEmpty,
         kEmpty},
        {"the slime shield completes the slime set",
         {0, 20, 8, 17},
         18,
         0,
         {gain("+21"), kNone, gain("+3"), kNone},
         kEmpty,
         kEmpty},
        {"a +3 slime soul for the empty soul slot 2 shows its bare values",
         {0, 4, 9},
         8,
         3,
         {gain("+4"), kNone, kNone, kNone},
         kEmpty,
         kEmpty},
        {"a toad soul against the wolf and the bird souls",
         {0, 4, 9, 27},
         48,
         0,
         kEmpty,
         {gain("HP+5"), gain("ATK+1"), loss("DEF-1"), gain("SPD+2")},
         {gain("HP+5"), gain("ATK+3"), loss("DEF-1"), kNone}},
        {"the soul lines are packed from line 1",
         {0, 4, 8, 13},
         44,
         0,
         kEmpty,
         {loss("HP-2"), gain("SPD+1"), kNone, kNone},
         {loss("DEF-1"), gain("SPD+1"), kNone, kNone}},
        {"a big slime soul completes the set against the wolf soul only",
         {18, 20, 9, 8},
         17,
         0,
         kEmpty,
         {gain("HP+25"), loss("ATK-2"), loss("DEF-1"), kNone},
         {gain("HP+6"), kNone, kNone, kNone}},
        {"a wolf soul breaks the worn slime set",
         {18, 20, 17, 8},
         9,
         0,
         kEmpty,
         {loss("HP-25"), gain("ATK+2"), gain("DEF+1"), kNone},
         {loss("HP-19"), gain("ATK+2"), gain("DEF+1"), kNone}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so each has to drop the saves of the case before it.
        clearSaves();
        wearOnly(c.worn);
        grant(c.selected, c.selectedPlus, false);
        open();
        // Taken before the cell is tapped, because the tap starts the trials that must leave these
        // unchanged.
        const std::string wornArmor = status().newCharArmor->picture();
        const StatBonus wornSet = setBonus();
        const bool figure = figureTakesTaps();

        select(c.selected, c.selectedPlus);
        EXPECT_EQ(totals(), c.totals);
        EXPECT_EQ(soul1(), c.soul1);
        EXPECT_EQ(soul2(), c.soul2);
        // The trials end with the worn positions: the screen shows the worn set again.
        EXPECT_EQ(status().newCharArmor->picture(), wornArmor);
        EXPECT_EQ(setBonus(), wornSet);
        EXPECT_EQ(figureTakesTaps(), figure);
    }
}

}  // namespace
