/*
 * Checks the texts that LocalizationData::getText() returns for its keys, and the table of keys
 * and texts itself. The look-up tests compare samples from each group letter by letter and show
 * what an unknown key gives. The table tests then read textTable() directly, to find duplicates,
 * empty texts and gaps in the key groups that follow a naming rule. Look-ups also write the
 * language preference, so their tests run in a fixture with a runtime, which the table tests do
 * without.
 */
#include "data/localization_data.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "data/text_table.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/test_runtime.hpp"

namespace {

// The runtime holds the preferences that each look-up writes to.
class TextLookUp : public ::testing::Test {
  protected:
    engine::TestRuntime runtime_;
};

TEST_F(TextLookUp, GivesTheTextOfEveryFamilyExactly) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Skill effects have two kinds of key: "LV4" gives the effect at a level, "_LV4" the step up
    // to it. Their numbers do not always agree: for skillEff3DEF the first says 40% and the second
    // ends at 50%, so neither text can be worked out from the other.
    const Case cases[] = {
        // skill names and unlock requirements
        {"skillName1SPD", "Evade"},
        {"skillName3DEF", "Wide Shield"},
        {"skillName4HP", "Revive"},
        {"skillReq1HP", "Unlock Requirement:\n- Min allocated HP point: 5."},
        {"skillReq2ATK",
         "Unlock Requirement:\n- Min allocated ATK point: 15.\n- Learned \"More Attack\" skill."},
        {"skillReq3SPD",
         "Unlock Requirement:\n- Min allocated SPD point: 25.\n- Learned \"Critical\" skill."},
        {"skillReq4HP",
         "Unlock Requirement:\n- Min allocated HP point: 50.\n- Learned \"Brick Regeneration\" "
         "skill."},
        // skill effects by level
        {"skillEff1ATK", "Skill Effect:\nAdd 3 ATK."},
        {"skillEff1ATKLV5", "Skill Effect:\nAdd 15 ATK."},
        {"skillEff1SPDLV3", "Skill Effect:\nHave 9% chance to avoid the enemies attack."},
        {"skillEff2SPDLV4", "Skill Effect:\nHave 11% chance to deal 2x damage."},
        {"skillEff3DEFLV4", "Skill Effect:\nAdd shield 40% wide size."},
        {"skillEff3SPDLV2", "Skill Effect:\nDeal 175% damage when hit 1st object or monster."},
        {"skillEff4DEFLV3", "Skill Effect:\nReceive no damage in 4s, every 10s."},
        {"skillEff4HPLV2", "Skill Effect:\nRevive with 75% HP when you die. Only once per battle."},
        // skill upgrades, which carry their own numbers
        {"skillEff1HP_LV5", "Upgrade: 5 HP -> 7 HP"},
        {"skillEff1SPD_LV3", "Upgrade: 7% Chance -> 8% Chance"},
        {"skillEff2SPD_LV4", "Upgrade: 8% Chance -> 10% Chance"},
        {"skillEff2ATK_LV5", "Upgrade: 11% Chance -> 15% Chance"},
        {"skillEff3DEF_LV2", "Upgrade: 20% Wide -> 30% Wide"},
        {"skillEff3DEF_LV4", "Upgrade: 40% Wide -> 50% Wide"},
        {"skillEff4DEF_LV3", "Upgrade: 3s -> 4s"},
        {"skillEff4HP_LV2", "Upgrade: 50% HP -> 70% HP"},
        {"skillEff4HP_LV3", "Upgrade: 70% HP -> 100% HP"},
        // skill prices and levels
        {"skillCost1", "Cost: 100 Gold."},
        {"skillCost1UP2", "Cost: 2.500 Gold."},
        {"skillCost2UP5", "Cost: 120.000 Gold."},
        {"skillCost3UP4", "Cost: 250.000 Gold."},
        {"skillCost4UP3", "Cost: 500.000 Gold."},
        {"skillCostNO", "Cost: -"},
        {"skillLevel5", "Lv.5"},
        {"skillLevelMax", "Lv.Max"},
        // set and soul sources
        {"info", "INFO"},
        {"infoLoc1", "Open Gem Chest Only."},
        {"infoLoc2", "Open Gold / Gem Chest."},
        {"infoLoc28", "Drop from Frog."},
        {"infoLoc48", "Drop from Hedgehog."},
        // achievements
        {"achievement_grass_1", "Clear Grassland Stage 5"},
        {"achievement_forest_1", "Clear Forest Stage 25"},
        {"achievement_desert_4", "Clear Desert Stage 80"},
        {"achievement_grave_3", "Clear Graveyard Stage 115"},
        {"achievement_cave_4", "Clear Cave Stage 140"},
        {"achievement_forest_6", "Beat Cobra Monster"},
        {"achievement_snow_5", "Beat Walrus Monster"},
        // tutorial dialogs and the login calendar
        {"tutor_name2", "Fairy"},
        {"tutor_s0", "Once upon a time\non Clatterfall World . ."},
        {"tutor_s3", "Wait, it's dangerous to fight alone.\nTake these with you.."},
        {"tutor_s12", "Tap to throw the ball\nSlide to move the character"},
        {"tutor_s28", "That's all!\nLets go and save the Clatterfall World!"},
        {"loginRewardSetGhost", "Equip All Ghost\nItem Set!"},
        // battle labels
        {"ok", "OK"},
        {"notEnoughEnergy", "You doesn't have enough energy."},
        {"descRecoverDungeon", "(Recover 10% HP if skipped)"},
        {"dNameLevi", "Leviathan Dungeon"},
        {"getCardAtk", "You Select \"ATK UP\" Card!"},
        {"getCardNo", "You Select \"No\" Card!"},
        // other labels and messages
        {"costPurcased", "Cost: Purchased"},
        {"codeDesc2",
         "Submit your email.\nWe will send you an email for every new event and reward code for "
         "free."},
        {"rateTitle", "Enjoying Clatterfall ?"},
        {"resetPointSuccessTitle", "Reset Status Sucess"},
        {"getSetStat", "You get additional status :"},
        {"stage", "stage"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every differing text with
    // its key.
    for (const Case& c : cases) EXPECT_EQ(LocalizationData::getText(c.key), c.text) << c.key;
}

TEST_F(TextLookUp, GoToEndsWithABlank) {
    const std::string text = LocalizationData::getText("goto");
    EXPECT_EQ(text, "Go to ");
    // The length makes a lost blank plain, 5 instead of 6, where two printed texts would look the
    // same.
    EXPECT_EQ(text.size(), 6u);
}

TEST_F(TextLookUp, SharedTextsAreEqual) {
    EXPECT_EQ(LocalizationData::getText("infoLoc23"), "Drop from Owl.");
    // Two keys may share one text, so a text cannot be traced back to a single key.
    EXPECT_EQ(LocalizationData::getText("infoLoc43"), LocalizationData::getText("infoLoc23"));
}

TEST_F(TextLookUp, UnknownKeysGiveAnEmptyTextAndAreLogged) {
    engine::LogCapture log;
    // Keys must match exactly: "ok" has a text, but other capitals or a blank at the end make it
    // unknown. Level 1 effects have no suffix, so "skillEff1ATKLV1" does not exist, and
    // "tutor_s29" is one past the last tutorial line.
    for (const char* key : {"OK", "Ok", "", "ok ", "skillEff1ATKLV1", "tutor_s29"}) {
        // Without this, the message logged for the first key would satisfy the check for all later
        // ones.
        log.clear();
        EXPECT_EQ(LocalizationData::getText(key), "") << '"' << key << '"';
        EXPECT_TRUE(log.contains("no text for key")) << '"' << key << '"';
    }
}

TEST(TextTable, HasExactly413UniqueKeys) {
    const auto table = textTable();
    // Adding or removing a text means changing this number.
    EXPECT_EQ(table.size(), 413u);
    std::set<std::string_view> keys;
    for (const TextEntry& entry : table) {
        EXPECT_TRUE(keys.insert(entry.key).second) << "duplicate key " << entry.key;
        // An empty text could not be told from the answer for an unknown key, which is empty too.
        EXPECT_FALSE(entry.text.empty()) << entry.key;
        for (char c : entry.key) {
            // The cast matters because isalnum() is undefined for negative values, which a plain
            // char can hold for characters outside ASCII.
            const bool word = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
            EXPECT_TRUE(word) << "key " << entry.key;
        }
    }
}

// The keys that follow a naming rule: every one of them has a text.
TEST(TextTable, HoldsEveryKeyOfTheNamedFamilies) {
    std::vector<std::string> keys;
    const char* trees[] = {"ATK", "DEF", "HP", "SPD"};
    // Tiers count from 1 and this array from 0, hence the tier - 1 wherever it is read. Tier 4,
    // for example, has 3 levels.
    const int levels[] = {5, 5, 4, 3};  // per tier
    for (const char* tree : trees) {
        for (int tier = 1; tier <= 4; ++tier) {
            const std::string skill = std::to_string(tier) + tree;
            keys.push_back("skillName" + skill);
            keys.push_back("skillReq" + skill);
            keys.push_back("skillEff" + skill);
            // Starts at 2 because level 1 uses the bare key added above. Skill 3DEF has 4 levels,
            // so it gets "LV2" to "LV4" and "_LV2" to "_LV4", six keys in all.
            for (int level = 2; level <= levels[tier - 1]; ++level) {
                keys.push_back("skillEff" + skill + "LV" + std::to_string(level));
                keys.push_back("skillEff" + skill + "_LV" + std::to_string(level));
            }
        }
    }
    for (int tier = 1; tier <= 4; ++tier) {
        keys.push_back("skillCost" + std::to_string(tier));
        // Costs depend on the tier alone, not on the skill tree, so tier 1 has "skillCost1" and
        // then "skillCost1UP2" to "skillCost1UP5".
        for (int level = 2; level <= levels[tier - 1]; ++level)
            keys.push_back("skillCost" + std::to_string(tier) + "UP" + std::to_string(level));
    }
    for (int level = 1; level <= 5; ++level) keys.push_back("skillLevel" + std::to_string(level));
    keys.push_back("info");
    for (int n = 1; n <= 48; ++n) keys.push_back("infoLoc" + std::to_string(n));
    for (const char* place : {"grass", "forest", "river", "desert", "snow", "grave", "cave"})
        for (int n = 1; n <= 6; ++n)
            keys.push_back(std::string("achievement_") + place + "_" + std::to_string(n));
    // The tutorial lines count from 0, so this adds 29 keys, while the groups above count from 1.
    for (int n = 0; n <= 28; ++n) keys.push_back("tutor_s" + std::to_string(n));
    for (const char* set : {"Slime", "Mushroom", "Fish", "Worm", "Seal", "Ghost", "Mole"})
        keys.push_back(std::string("loginRewardSet") + set);
    // Guards the loops above: if one built too few keys, the search below would pass while
    // checking less. The terms follow the order of the loops and add up to 301, for example 16
    // skills with 3 plain keys each, then 4 trees with 2 kinds of key for 13 higher levels. The
    // other 112 of the 413 keys follow none of these rules.
    EXPECT_EQ(keys.size(), 16u * 3 + 4 * 2 * (4 + 4 + 3 + 2) + 4 + 13 + 5 + 49 + 42 + 29 + 7);

    std::set<std::string_view> present;
    // The set holds views, not copies, and is used after the loop has let go of the table, so the
    // keys must lie in storage that outlasts it.
    for (const TextEntry& entry : textTable()) present.insert(entry.key);
    for (const std::string& key : keys) EXPECT_TRUE(present.count(key)) << key;
}

}  // namespace

TEST_F(TextLookUp, EveryLookUpStoresTheLanguage) {
    // A value other than the expected one is stored first, so the check can pass only if the
    // look-up writes the preference. The key is an unknown one, which shows that the write does
    // not depend on finding a text.
    runtime_.prefs().setString("language", "french");
    LocalizationData::getText("no such key");
    EXPECT_EQ(runtime_.prefs().getString("language"), "english");
}
