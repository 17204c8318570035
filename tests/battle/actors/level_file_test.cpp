/*
 * Checks the parser of level files and the typed reading of their key=value fields. parseLevelFile
 * turns each grid character into a position and the definition that character has at that point of
 * the file, and refuses a faulty text with a LevelFileError. PieceFields converts a value only
 * when it is asked for and remembers which keys were asked, so that leftover keys can be reported.
 */
#include "battle/actors/level_file.hpp"

#include <gtest/gtest.h>

#include "battle/actors/level_file_error.hpp"

namespace {

const char* const kSmallFile = R"(# two levels of a made-up stage
location grassland
grid cell=0.5,0.25 origin=-1,2 columns=5   # five cells a row

attack pebble type=straight speed=0.04
piece g brick id=grass hits=2
piece s monster id=slime hp=4 atk=1 spd=2 gold=1 exp=1 drop=5 slow=pebble
piece B boss id=golem
  part id=golemBody at=0,0 hp=50 atk=3 spd=2 gold=9 exp=9 drop=10
  part id=golemArm at=-1,0 hp=20 atk=2 spd=3 gold=3 exp=3 drop=10

level 1-1
g...g
.s.B.

piece g brick id=stone hits=6
level 1-2
..g..
)";

// Returns the parser's message, or "no error" for an accepted text. That matches none of the
// expected messages, so wrongly accepted input fails its case.
std::string errorOf(const std::string& text) {
    try {
        parseLevelFile(text, "test.levels");
    } catch (const LevelFileError& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(LevelFile, GridCharactersBecomePiecesAtTheirCellCentres) {
    LevelFile file = parseLevelFile(kSmallFile, "grassland.levels");
    EXPECT_EQ(file.location, "grassland");
    EXPECT_EQ(file.columns, 5);
    ASSERT_EQ(file.attacks.size(), 1u);
    EXPECT_EQ(file.attacks[0].name, "pebble");
    ASSERT_EQ(file.levels.size(), 2u);

    const LevelSpec& first = file.levels[0];
    EXPECT_EQ(first.stage, 1);
    EXPECT_EQ(first.number, 1);
    // Two rows of five cells give only four pieces, listed left to right and from the top row
    // down.
    ASSERT_EQ(first.pieces.size(), 4u);
    EXPECT_EQ(first.pieces[0].position, engine::Vec2(-1, 2));
    EXPECT_EQ(first.pieces[1].position, engine::Vec2(1, 2));
    EXPECT_EQ(first.pieces[2].definition->kind, "monster");
    EXPECT_EQ(first.pieces[2].position, engine::Vec2(-0.5f, 1.75f));
    const PieceSpec& boss = *first.pieces[3].definition;
    EXPECT_EQ(boss.kind, "boss");
    ASSERT_EQ(boss.parts.size(), 2u);
    EXPECT_EQ(boss.parts[1].text("id"), "golemArm");
    // The offset stays as written; the boss's own place in the grid is not added by the parser.
    EXPECT_EQ(boss.parts[1].pair("at"), engine::Vec2(-1, 0));

    // A character defined again stands for the new piece from there on only.
    EXPECT_EQ(first.pieces[0].definition->fields.text("id"), "grass");
    // The first level keeps "grass" although g was redefined later, so each piece holds on to the
    // definition that was in force when its row was read.
    EXPECT_EQ(file.levels[1].pieces.at(0).definition->fields.text("id"), "stone");
    EXPECT_EQ(file.levels[1].pieces[0].position, engine::Vec2(0, 2));
}

TEST(LevelFile, AFaultyLineIsRefusedWithItsLineNumber) {
    const std::string head = "location grassland\ngrid cell=1,1 origin=0,0 columns=3\n";
    struct Case {
        std::string text;
        std::string message;
    } cases[] = {
        {"grid cell=1,1 origin=0,0 columns=3\n", "test.levels:1: the file must begin with"},
        {"", "the file names no location"},
        {"location grassland\nlevel 1-1\n", "test.levels:2: the 'grid' line must come before"},
        {head + "wall x=1\n", "test.levels:3: unknown line 'wall'"},
        {head + "level 1-1\n....\n", "test.levels:4: a row of 4 cells; the grid has 3"},
        {head + "level 1-1\n.x.\n", "test.levels:4: 'x' stands for no piece defined above"},
        {head + "part id=golemArm at=0,0\n", "test.levels:3: a 'part' line must follow a boss"},
        {head + "piece g brick id=a\npart id=b\n", "test.levels:4: a 'part' line must follow"},
        {head + "level 1-1\nlevel 1-1\n", "test.levels:4: level 1-1 is drawn twice"},
        {head + "level 1\n", "write 'level <stage>-<level>'"},
        {head + "level 0-1\n", "write 'level <stage>-<level>'"},
        {head + "piece g brick id=a hits\n", "test.levels:3: 'hits' is not written key=value"},
        {head + "piece g brick id=a id=b\n", "test.levels:3: 'id' is given twice"},
        {head + "piece . brick id=a\n", "'.' and '#' cannot stand for a piece"},
        {head + "piece gg brick id=a\n", "write 'piece <one character> <kind>"},
        {head + "attack a speed=1\nattack a speed=2\n", "attack 'a' is defined twice"},
        {"location grassland\ngrid cell=1,0 origin=0,0 columns=3\n", "a size above 0"},
        {"location grassland\ngrid cell=1,1 origin=0,0 columns=3 rows=2\n", "takes no 'rows'"},
        {"location grassland\ngrid cell=1 origin=0,0 columns=3\n", "two numbers written x,y"},
        {"location grassland\nlocation forest\n", "test.levels:2: a second 'location' line"},
    };
    // Only a part of each message is compared, and some cases leave the line number out of it.
    for (const Case& c : cases) {
        EXPECT_NE(errorOf(c.text).find(c.message), std::string::npos)
            << "file:\n"
            << c.text << "\ngave: " << errorOf(c.text);
    }
}

TEST(PieceFields, ValuesReadByTypeAndUnaskedKeysAreKnown) {
    // The second argument names the place in the file and begins each error message, as the last
    // check shows.
    PieceFields fields({{"hits", "3"}, {"spd", "1.5"}, {"at", "-0.5,2"}, {"hitz", "4"}, {"n", "x"}},
                       "f:7");
    EXPECT_EQ(fields.integer("hits"), 3);
    EXPECT_FLOAT_EQ(fields.number("spd"), 1.5f);
    EXPECT_EQ(fields.pair("at"), engine::Vec2(-0.5f, 2));
    // "points" is not among the fields, so the given fallback is returned.
    EXPECT_EQ(fields.integer("points", 7), 7);
    EXPECT_THROW(fields.integer("n"), LevelFileError);
    EXPECT_THROW(fields.number("spd2"), LevelFileError);
    // "n" counts as asked for even though its conversion failed, and "spd2" was never in the
    // fields. Only the misspelt "hitz" is left.
    EXPECT_EQ(fields.unread(), std::vector<std::string>{"hitz"});
    try {
        // 1.5 is refused and not cut down to 1.
        fields.integer("spd");
        FAIL() << "a fraction read as a whole number";
    } catch (const LevelFileError& e) {
        EXPECT_STREQ(e.what(), "f:7: 'spd' needs a whole number, not '1.5'");
    }
}
