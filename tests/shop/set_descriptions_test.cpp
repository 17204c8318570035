/*
 * Checks the texts of the armor set pages. Chosen rows from describeArmorSets are compared word
 * for word, then all 26 are searched for empty texts and checked against the catalogue's shield
 * grades. The stat line is also tested on its own, from an item's values and by catalogue id. The
 * last test loads a screen that lacks its panels and expects an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/item.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/core/game_object.hpp"
#include "shop/engine_shop_info.hpp"
#include "shop/set_descriptions.hpp"

namespace {

struct SetDescriptions : testing::Test {
    engine::TestHost host;  // the text table reads the runtime's preferences
    // Must stay below host: members are built in the order they are declared, and
    // describeArmorSets needs the runtime that host sets up.
    std::vector<SetDescription> sets = describeArmorSets();

    // Rows count from 1, so row(1) is sets[0]. Row 0 would wrap to a huge index, which at()
    // answers with an exception.
    const SetDescription& row(std::size_t number) { return sets.at(number - 1); }
};

// The expected content of one piece. The row counts from 1 but the piece from 0, so row 20, piece
// 2 is the first soul of the twentieth set.
struct PieceCase {
    std::size_t row;
    std::size_t piece;  // 0 shield, 1 ball, 2 and 3 the souls
    int id;
    const char* name;
    const char* text;
};

TEST_F(SetDescriptions, PiecesShowTheirStatsAndWhereTheyAreFound) {
    const PieceCase cases[] = {
        {2, 0, 34, "Blaze Shield", "HP+30, ATK+8, DEF+10\nOpen Gem Chest Only."},
        {1, 2, 83, "Ancient Ring Soul", "ATK+6, DEF+5, SPD+10\nOpen Gem Chest Only."},
        {5, 1, 99, "Leviathan Ball", "ATK+10, DEF+6, SPD+2\nOpen Gem Chest Only."},
        {5, 2, 104, "Leviathan Soul", "HP+4, ATK+6, DEF+6\nDrop from Leviathan."},
        {6, 3, 12, "Golem Armor Soul", "HP+10, DEF+5\nDrop from Golem."},
        {12, 2, 117, "Cyclop Soul", "ATK+4, DEF+6\nDrop from Cyclop."},
        {16, 0, 59, "Scorpion Shield", "HP+10, ATK+2, DEF+6\nOpen Gold / Gem Chest."},
        {20, 1, 20, "Slime Ball", "ATK+4, SPD+2\nOpen Gold / Gem Chest."},
        {20, 2, 8, "Slime Soul", "HP+4\nDrop from Slime."},
        {20, 3, 17, "Big Slime Soul", "HP+10\nDrop from Big Slime."},
        {26, 3, 114, "Big Mole Soul", "ATK+3, DEF+2, SPD+2\nDrop from Big Mole."},
    };
    for (const PieceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Id, name and text are compared as one value, so a right text under a wrong id still
        // fails.
        EXPECT_EQ(row(c.row).pieces.at(c.piece), (SetPieceDescription{c.id, c.name, c.text}));
    }
}

TEST_F(SetDescriptions, TitlesAndBonusesComeFromTheSetAndItsShield) {
    struct Case {
        std::size_t row;
        const char* title;
        const char* bonus;
    };
    const Case cases[] = {
        {1, "Ancient Armor", "Set Bonus:\nATK+15, DEF+15"},
        {2, "Blaze Armor", "Set Bonus:\nATK+20"},
        {6, "Golem Armor", "Set Bonus:\nHP+15, DEF+7"},
        {16, "Scorpion Armor", "Set Bonus:\nATK+5, DEF+2"},
        {26, "Mole Armor", "Set Bonus:\nATK+3, SPD+3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(row(c.row).title, c.title);
        EXPECT_EQ(row(c.row).bonus, c.bonus);
    }
}

TEST_F(SetDescriptions, EveryPanelTextIsFilled) {
    ASSERT_EQ(sets.size(), 26u);
    for (const SetDescription& set : sets) {
        SCOPED_TRACE(set.suffix);
        EXPECT_FALSE(set.title.empty());
        // The heading alone does not pass: at least one character of bonus has to follow it.
        EXPECT_GT(set.bonus.size(), std::string("Set Bonus:\n").size());
        for (const SetPieceDescription& piece : set.pieces) {
            EXPECT_FALSE(piece.name.empty());
            auto lineBreak = piece.text.find('\n');
            // This has to come before the two checks below. With no line break, npos is above 0
            // and npos + 1 wraps to 0, so both would pass.
            ASSERT_NE(lineBreak, std::string::npos) << piece.id;
            EXPECT_GT(lineBreak, 0u) << piece.id;
            // A break at the very end would mean that the line telling where the piece is found is
            // empty; the check before it does the same for the stat line.
            EXPECT_LT(lineBreak + 1, piece.text.size()) << piece.id;
        }
    }
}

// The lists are cut by shield grade (5, 4, 3, 2) at rows 5, 12 and 19.
TEST_F(SetDescriptions, RowsAreGroupedByTheGradeOfTheirShield) {
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    for (std::size_t number = 1; number <= sets.size(); ++number) {
        const char* grade = number <= 5 ? "5" : number <= 12 ? "4" : number <= 19 ? "3" : "2";
        // An item's id is also its place in the catalogue: the shield of row 16 has id 59 and is
        // read with at(59), and its grade must be "3".
        EXPECT_EQ(catalogue.at(static_cast<std::size_t>(row(number).pieces[0].id)).grade, grade)
            << row(number).suffix;
    }
}

TEST(ItemEffectLine, JoinsTheStatsAboveZeroInOrder) {
    struct Case {
        int hp, atk, def, spd;
        const char* line;
    };
    // A stat of zero or below is left out together with its comma, so -2 HP and 5 DEF give
    // "DEF+5", and four zeros give an empty line.
    const Case cases[] = {
        {30, 8, 10, 0, "HP+30, ATK+8, DEF+10"},
        {0, 0, 0, 7, "SPD+7"},
        {0, 3, 0, 2, "ATK+3, SPD+2"},
        {0, 0, 0, 0, ""},
        {-2, 0, 5, 0, "DEF+5"},
    };
    for (const Case& c : cases) {
        Item item;
        item.hpup = c.hp;
        item.atkup = c.atk;
        item.defup = c.def;
        item.spdup = c.spd;
        EXPECT_EQ(itemEffectLine(item), c.line);
    }
}

TEST(ItemEffectLine, ReadsTheCatalogueRowById) {
    EXPECT_EQ(EngineShopInfo::getItemEffect(34), "HP+30, ATK+8, DEF+10");
    EXPECT_EQ(EngineShopInfo::getItemEffect(4), "ATK+1");
}

TEST_F(SetDescriptions, AScreenWithoutAllItsPanelsIsRefused) {
    // The scene holds one object with the component and none of the panels it fills, so
    // setItemArmorInfo must throw instead of filling a part of them.
    host.registerScene("Panels", [](engine::Scene& scene) {
        scene.createObject("Info").addComponent<EngineShopInfo>();
    });
    host.load("Panels");
    EXPECT_THROW(host.scene().findObjectOfType<EngineShopInfo>()->setItemArmorInfo(),
                 std::logic_error);
}

}  // namespace
