/*
 * Claims reward codes at the title and in the settings popup of the world map, and checks what is
 * granted, shown, logged and written to the code and item files. CodeClaimer owns a host of its
 * own and moves between the two scenes, so claims made on one object share files and their order
 * matters. Expected codes are looked up by table and row through codeOf(), so the cases hold no
 * code texts from the tables. checkGranted() and checkRefused() each make one claim and compare
 * the state before and after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "data/load_game_info.hpp"
#include "data/pref_keys.hpp"
#include "data/reward_codes.hpp"
#include "data/save_system.hpp"
#include "engine/app/test_host.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/log.hpp"
#include "meta/cover_scene.hpp"
#include "meta/engine_cover.hpp"
#include "world/pop_up_config.hpp"
#include "world/touch_controller_menu_stage.hpp"
#include "world/world_pictures.hpp"
#include "world/world_scene.hpp"

namespace {

using Place = RewardCodePlace;

// A code by its table and row: an armor set's piece (1 ball, 2 shield, 3 and 4 souls), or a gem
// amount of the settings table.
struct CodeRow {
    Place table;
    const char* group;
    int piece;
    // A value other than 0 makes codeOf() search by amount and ignore group and piece.
    int gems = 0;
};

// Rows and texts are parallel lists: the index of the matching row is the index of its code. {T,
// "Blaze", 2} matches on group and piece, {S, "", 0, 200} on the amount of 200 gems. A row that
// does not exist throws, so a mistyped case cannot pass as a refused code.
std::string codeOf(const CodeRow& code) {
    const auto& rows = rewardCodeRows(code.table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RewardCodeRow& row = rows[i];
        if (code.gems ? row.gems == code.gems
                      : std::string(row.group) == code.group && row.piece == code.piece) {
            return rewardCodeTexts(code.table)[i];
        }
    }
    throw std::logic_error("no such code row");
}

std::string lower(std::string text) {
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Read in binary so that the comparison is byte for byte. A missing file reads as an empty string,
// so a comparison means something only once the file exists.
std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The title and the world map on fresh files, claiming codes in either place.
struct CodeClaimer {
    engine::TestHost host;
    engine::LogCapture log;
    std::vector<std::string> typed;  // every text typed, to look for in the log

    // Both scenes are registered, so one run can go from the title to the map and back on the same
    // files.
    CodeClaimer() {
        registerCoverScene(host.manager());
        registerWorldScene(host.manager());
        host.runtime().prefs().setInt(PrefKeys::tutorialSeq, 5);
    }

    bool on(const char* scene) {
        // hasScene() is asked first, because before the first goTo() there is no scene whose name
        // could be read.
        return host.manager().hasScene() && host.manager().sceneName() == scene;
    }
    // This and the lookups below dereference what they find, so the matching scene must be loaded;
    // goTo() sees to that.
    EngineCover& cover() { return *host.scene().findObjectOfType<EngineCover>(); }
    TouchControllerMenuStage& tm() {
        return *host.scene().findObjectOfType<TouchControllerMenuStage>();
    }
    popUpConfig& config() { return *tm().popUpConfig->getComponent<popUpConfig>(); }

    void goTo(Place place) {
        const char* scene = place == Place::Title ? kCoverSceneName : kWorldSceneName;
        // Staying put keeps the scene's state between claims. It also relies on the settings popup
        // still being open, since that popup is opened only after a fresh load of the map.
        if (on(scene)) return;
        host.load(scene);
        // The step lets the new scene start before its popup is opened.
        host.step();
        if (place == Place::Settings) {
            tm().openPopupConfig();
            host.step();
        }
    }
    // Opens the place's code entry and types the text into it, as the player would.
    void type(Place place, const std::string& text) {
        goTo(place);
        typed.push_back(text);
        if (place == Place::Title) {
            cover().openPopupCodeReward();
            cover().codeInput->setText(text);
        } else {
            config().showPopupClaimCodeReward();
            config().codeInput->setText(text);
        }
    }
    // Calls the submit handler directly, so the result can be read at once without stepping the
    // host.
    void claim(Place place, const std::string& text) {
        type(place, text);
        if (place == Place::Title) {
            cover().submitCode();
        } else {
            config().submitCode();
        }
    }
    // The claim button pressed through the screen, so that a failing handler is caught there.
    void tapClaim(Place place, const std::string& text) {
        type(place, text);
        host.tap(place == Place::Title ? "Canvas/CodePopup/Panel/ClaimButton"
                                       : "Canvas/PopupConfig/CodeEntry/Panel/ClaimButton");
    }

    std::filesystem::path file(const char* name) { return host.runtime().dataDir() / name; }
    // Counts the plays since the recording began, so callers compare with an earlier count rather
    // than with 1.
    int plays(const std::string& source) {
        int count = 0;
        for (const auto& e : engine::Audio::current().recorder().eventsOn(source))
            count += e.kind == engine::AudioEventKind::Play;
        return count;
    }
    engine::Text& message(Place place) {
        return place == Place::Title ? *cover().incorrectCode : *config().incorrectCode;
    }
    const engine::TextInput& input(Place place) {
        return place == Place::Title ? *cover().codeInput : *config().codeInput;
    }
};

// LowerCase goes with claims that are granted, since case does not matter; LeadingSpace goes with
// a refusal, since the text is not trimmed.
enum class Typing { AsIs, LowerCase, LeadingSpace };

// One claim of a sequence and what it grants: an item, gems, or nothing (refused).
struct Claim {
    Place place;
    CodeRow code;
    Typing typing = Typing::AsIs;
    int item = -1;
    const char* name = nullptr;
    const char* frame = nullptr;
    const char* icon = nullptr;  // settings only
    int gems = 0;
};

// The claims of a sequence run in order on one set of files, so an earlier grant can be the reason
// for a later refusal.
struct Sequence {
    const char* name;
    std::vector<Claim> claims;
};

constexpr Place T = Place::Title;
constexpr Place S = Place::Settings;
const char* const kPurple = world_pictures::kGradePurple;

// A refusal must show the message, play the wrong-code sound once, leave both files as they were
// byte for byte, and keep the typed text in the field. The files are read before the claim, so
// both must exist by then.
void checkRefused(CodeClaimer& run, const Claim& claim, const std::string& text) {
    const std::string code = fileBytes(run.file("code.wps"));
    const std::string items = fileBytes(run.file("item.wps"));
    const char* wrongSound = claim.place == T ? "Cover/WrongCodeSound" : "World/WrongCodeSound";
    const int wrong = run.plays(wrongSound);
    run.log.clear();
    run.claim(claim.place, text);
    EXPECT_EQ(run.message(claim.place).text(), "Code Reward Invalid");
    EXPECT_EQ(run.plays(wrongSound), wrong + 1);
    // The title logs a refusal and the settings popup does not, so the expected value depends on
    // the place.
    EXPECT_EQ(run.log.contains("Code Invalid"), claim.place == T);
    EXPECT_EQ(fileBytes(run.file("code.wps")), code);
    EXPECT_EQ(fileBytes(run.file("item.wps")), items);
    EXPECT_EQ(run.input(claim.place).text(), text);
}

// The two counters are the next free slots, kept by the caller across a sequence. Item codes fill
// code1 and gem codes fill code2, each from slot 0, and both places share these lists.
void checkGranted(CodeClaimer& run, const Claim& claim, const std::string& text,
                  std::size_t& storedItems, std::size_t& storedGems) {
    const auto before = SaveSystem::LoadItemOwn().itemOwn;
    const int gemsBefore = SaveSystem::LoadPlayer().gem;
    const char* sound = claim.place == T ? "Cover/GetItemSound" : "World/RewardSound";
    const int played = run.plays(sound);
    run.claim(claim.place, text);

    CodeData record = SaveSystem::LoadCodeReward();
    const bool gems = claim.gems > 0;
    const std::vector<SaveText>& slots = gems ? record.code2 : record.code1;
    std::size_t& stored = gems ? storedGems : storedItems;
    // Compared with the table's spelling and not with the typed text: a code typed in lower case
    // is still stored as the table has it.
    EXPECT_EQ(slots[stored].str(), codeOf(claim.code));
    ++stored;
    // The slot after it must still be "0", so the claim used up one slot and no more.
    EXPECT_EQ(slots[stored].str(), "0");
    const auto after = SaveSystem::LoadItemOwn().itemOwn;
    if (gems) {
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, gemsBefore + claim.gems);
        EXPECT_EQ(run.tm().loadGameInfo->textGem->text(), std::to_string(gemsBefore + claim.gems));
    } else {
        // Leaves this helper when the item is missing, because the next line reads the last
        // element.
        ASSERT_EQ(after.size(), before.size() + 1);
        const ItemOwn& got = after[after.size() - 1];
        EXPECT_EQ(got.itemId, claim.item);
        EXPECT_EQ(got.id, static_cast<int>(before.size()));
        EXPECT_FALSE(got.isEquip);
        EXPECT_EQ(got.plusStat, 0);
        EXPECT_EQ(got.name.str(), claim.name);
        EXPECT_EQ(SaveSystem::LoadPlayer().gem, gemsBefore);
    }
    EXPECT_EQ(run.plays(sound), played + 1);
    if (claim.place == T) {
        EngineCover& cover = run.cover();
        EXPECT_EQ(cover.rewardItemName->text(), claim.name);
        EXPECT_EQ(cover.rewardItemGrade->picture(), cover.gradePurple);
        // The title shows its reward popup by scaling it to 1, whereas the settings popup is
        // switched active.
        EXPECT_EQ(cover.popupGetReward->transform().localScale().x, 1);
    } else {
        popUpConfig& config = run.config();
        EXPECT_EQ(config.rewardItemName->text(), claim.name);
        EXPECT_EQ(config.rewardItemGrade->picture(), claim.frame);
        EXPECT_EQ(config.rewardCodeItemType->picture(), claim.icon);
        EXPECT_EQ(config.rewardItemImage->picture(),
                  gems ? config.iconGem : ItemMasterData::getItemSprite(claim.item, "icon"));
        EXPECT_TRUE(config.popupGetReward->activeSelf());
        // Closed again so that the next claim in the sequence has to open it itself.
        config.closePopupGetReward();
    }
}

TEST(RewardCodeClaims, EachCodeGrantsOnceAndOnePieceOfEachGroupPerTable) {
    const char* ball = world_pictures::kIconBall;
    const char* shield = world_pictures::kIconShield;
    const char* blank = world_pictures::kBlank;
    const char* gem = world_pictures::kGradeBlue;
    const char* yellow = world_pictures::kGradeYellow;
    // A claim given with only a place and a code is one that must be refused. In the last sequence
    // the settings' Blaze 1 blocks the settings' Blaze 3, and the title's Blaze 3 is unknown there
    // but accepted at the title, because groups are counted per table. Its items take slots 0, 1
    // and 2 of code1, and its gems slots 0 and 1 of code2.
    const Sequence sequences[] = {
        {"the title: a group's second piece is refused, another group's accepted",
         {{T, {T, "Blaze", 1}, Typing::LowerCase, 36, "Blaze Ball", kPurple},
          {T, {T, "Blaze", 2}},
          {T, {T, "Bolt", 1}, Typing::AsIs, 37, "Bolt Ball", kPurple}}},
        {"the title: the same code twice",
         {{T, {T, "Nessie", 3}, Typing::AsIs, 49, "Nessie Soul", kPurple}, {T, {T, "Nessie", 3}}}},
        {"the title refuses gem codes and the settings table's codes",
         {{T, {S, "", 0, 200}}, {T, {S, "Blaze", 1}}, {T, {S, "", 0, 500}}}},
        {"nothing is trimmed", {{T, {T, "Blaze", 1}, Typing::LeadingSpace}}},
        {"the settings popup: gems, items, groups, and the title's own table",
         {{S, {S, "", 0, 200}, Typing::AsIs, -1, "200 Gems", gem, blank, 200},
          {S, {S, "", 0, 200}},
          {S, {S, "", 0, 500}, Typing::LowerCase, -1, "500 Gems", gem, blank, 500},
          {S, {S, "Blaze", 1}, Typing::AsIs, 36, "Blaze Ball", kPurple, ball},
          {S, {S, "Blaze", 3}},
          {S, {T, "Blaze", 3}},
          {S, {S, "Golem", 2}, Typing::AsIs, 19, "Golem Shield", yellow, shield},
          {T, {T, "Blaze", 3}, Typing::AsIs, 51, "Blaze Dragon Soul", kPurple}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // A new claimer for each sequence starts on fresh files, which is why both slot counters
        // start at 0.
        CodeClaimer run;
        std::size_t storedItems = 0;
        std::size_t storedGems = 0;
        for (const Claim& claim : sequence.claims) {
            std::string text = codeOf(claim.code);
            if (claim.typing == Typing::LowerCase) text = lower(text);
            if (claim.typing == Typing::LeadingSpace) text = " " + text;
            SCOPED_TRACE(claim.name ? claim.name : "refused");
            // The refusal compares files, so the first claim of a fresh run creates them first.
            SaveSystem::LoadItemOwn();
            SaveSystem::LoadCodeReward();
            // An item or a gem amount marks a grant; the defaults of -1 and 0 mean a refusal.
            if (claim.item >= 0 || claim.gems > 0) {
                checkGranted(run, claim, text, storedItems, storedGems);
            } else {
                checkRefused(run, claim, text);
            }
        }
        // Codes can be redeemed, so no line in the capture at the end of a sequence may contain
        // one from either table, as written or in lower case.
        for (const std::string& line : run.log.lines()) {
            for (Place table : {T, S}) {
                for (const std::string& code : rewardCodeTexts(table)) {
                    EXPECT_EQ(line.find(code), std::string::npos) << line;
                    EXPECT_EQ(line.find(lower(code)), std::string::npos) << line;
                }
            }
        }
    }
}

TEST(RewardCodeClaims, TheFirstClaimCreatesTheCodeFileValidOrNot) {
    for (Place place : {T, S}) {
        for (bool valid : {false, true}) {
            SCOPED_TRACE(std::string(place == T ? "title" : "settings") +
                         (valid ? " valid" : " invalid"));
            CodeClaimer run;
            run.goTo(place);
            // Opening the title or the settings popup must not create the file by itself.
            ASSERT_FALSE(std::filesystem::exists(run.file("code.wps")));
            run.claim(place, valid ? codeOf({place, "Bolt", 4}) : "NOSUCHCODE");
            CodeData record = SaveSystem::LoadCodeReward();
            for (const auto* slots :
                 {&record.code1, &record.code2, &record.code3, &record.code4, &record.code5}) {
                ASSERT_EQ(slots->size(), 20u);
            }
            EXPECT_EQ(record.code1[0].str(), valid ? codeOf({place, "Bolt", 4}) : "0");
            // Of the twenty slots a valid code takes the first and leaves nineteen at "0"; a
            // refused one leaves all twenty.
            EXPECT_EQ(std::count(record.code1.begin(), record.code1.end(), "0"), valid ? 19 : 20);
        }
    }
}

// Slots 0 to 19 of code1 hold USED0 to USED19, so a valid item code has nowhere to be recorded. It
// is then refused like a wrong one, and the reason appears only in the log.
TEST(RewardCodeClaims, AFullCodeFileRefusesTheCodeAndWritesNothing) {
    for (Place place : {T, S}) {
        SCOPED_TRACE(place == T ? "title" : "settings");
        CodeClaimer run;
        run.goTo(place);
        std::vector<SaveText> full;
        for (int i = 0; i < 20; ++i) full.emplace_back("USED" + std::to_string(i));
        std::vector<SaveText> empty(20, SaveText("0"));
        SaveSystem::SaveCodeReward(full, empty, empty, empty, empty);
        // Creates the item file, so that the bytes compared below are those of a real file.
        SaveSystem::LoadItemOwn();
        const std::string code = fileBytes(run.file("code.wps"));
        const std::string items = fileBytes(run.file("item.wps"));
        run.claim(place, codeOf({place, "Rafflesia", 2}));
        EXPECT_EQ(run.message(place).text(), "Code Reward Invalid");
        EXPECT_EQ(fileBytes(run.file("code.wps")), code);
        EXPECT_EQ(fileBytes(run.file("item.wps")), items);
        EXPECT_TRUE(run.log.contains("no free slot in code1"));
    }
}

// The code must be recorded before the item is given. If the write fails there is no item, and the
// same code works once writing is possible again, ending up in slot 0 with one item gained.
TEST(RewardCodeClaims, ACodeThatCannotBeRecordedGrantsNothingAndStaysRedeemable) {
    for (Place place : {T, S}) {
        SCOPED_TRACE(place == T ? "title" : "settings");
        CodeClaimer run;
        run.goTo(place);
        // Creates the code file while writing still works, so the failure set below hits the claim
        // and not this first write.
        SaveSystem::LoadCodeReward();
        const std::size_t items = SaveSystem::LoadItemOwn().itemOwn.size();
        const std::string code = codeOf({place, "Golem", 1});
        run.host.runtime().failWrites("code.wps");
        // Goes through the button, because the failed write may surface as an error in the
        // handler.
        run.tapClaim(place, code);
        EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), items);
        run.host.runtime().clearFailures("code.wps");
        run.claim(place, code);
        EXPECT_EQ(SaveSystem::LoadItemOwn().itemOwn.size(), items + 1);
        EXPECT_EQ(SaveSystem::LoadCodeReward().code1[0].str(), code);
    }
}

TEST(RewardCodeClaims, ACodeFromTheSettingsReplacesTheBuiltInOne) {
    CodeClaimer run;
    std::string title = rewardCodeDefaults(T);
    // The first code of the title's default list takes up the first ten characters.
    const std::string builtIn = title.substr(0, 10);
    // SPRING2026 is ten characters long as well, so the rest of the list keeps its positions and
    // only the first code changes.
    title.replace(0, 10, "SPRING2026");
    // Set before the title is first loaded by the claims below.
    run.host.runtime().settings().set("reward_codes_title", title);
    run.claim(T, builtIn);
    EXPECT_EQ(run.cover().incorrectCode->text(), "Code Reward Invalid");
    run.claim(T, "spring2026");
    // The new code takes over the first row's reward. It is typed in lower case and stored in
    // capitals, as the setting has it.
    EXPECT_EQ(run.cover().rewardItemName->text(), "Blaze Ball");
    EXPECT_EQ(SaveSystem::LoadCodeReward().code1[0].str(), "SPRING2026");
}

}  // namespace
