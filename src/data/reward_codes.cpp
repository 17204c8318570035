/*
 * Holds what the reward codes give, reads their texts from the settings, and checks and records
 * their use. Rows and texts are parallel lists: the position of a code in its setting is the index
 * of its row. The texts are split, checked and cached on first use, with the built-in ones as the
 * fallback. findRedeemableCode() compares a typed code with these texts and with the saved record
 * but changes nothing; recordRewardCode() stores a used code, and until that is done the same code
 * can be found again.
 */
#include "data/reward_codes.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "data/save_system.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/runtime.hpp"
#include "engine/platform/setting_table.hpp"

namespace {

constexpr std::size_t kCodeLength = 10;

// One armor set's four pieces in group order: ball, shield and the two souls.
struct CodeGroup {
    const char* name;
    std::array<int, 4> items;
    RewardCodeFrame settingsFrame;  // its items' grade: purple for grade 5, yellow for 4
};

// The order carries meaning, because a code's position picks its row: Golem's third piece, item
// 12, has index 2 * 4 + 2 = 10 in both tables. Reordering groups or pieces would make existing
// codes give other items.
constexpr CodeGroup kGroups[] = {
    {"Blaze", {36, 34, 51, 52}, RewardCodeFrame::Purple},
    {"Bolt", {37, 35, 53, 54}, RewardCodeFrame::Purple},
    {"Golem", {21, 19, 12, 11}, RewardCodeFrame::Yellow},
    {"Rafflesia", {30, 33, 15, 16}, RewardCodeFrame::Yellow},
    {"Nessie", {40, 43, 49, 50}, RewardCodeFrame::Yellow},
};
constexpr RewardCodeIcon kPieceIcons[] = {RewardCodeIcon::Ball, RewardCodeIcon::Shield,
                                          RewardCodeIcon::Soul, RewardCodeIcon::Soul};

std::vector<RewardCodeRow> itemRows(RewardCodePlace place) {
    std::vector<RewardCodeRow> rows;
    for (const CodeGroup& group : kGroups) {
        for (int piece = 1; piece <= 4; ++piece) {
            // The title's got-reward popup shows the purple frame for every code.
            RewardCodeFrame frame =
                place == RewardCodePlace::Title ? RewardCodeFrame::Purple : group.settingsFrame;
            rows.push_back({group.name, piece, group.items[static_cast<std::size_t>(piece - 1)], 0,
                            "", kPieceIcons[piece - 1], frame});
        }
    }
    return rows;
}

const std::vector<RewardCodeRow>& titleRows() {
    static const std::vector<RewardCodeRow> rows = itemRows(RewardCodePlace::Title);
    return rows;
}

const std::vector<RewardCodeRow>& settingsRows() {
    static const std::vector<RewardCodeRow> rows = [] {
        std::vector<RewardCodeRow> all = itemRows(RewardCodePlace::Settings);
        // The gem rows go last so that the 20 item rows keep the same indices as in the title
        // table. They have no item (-1) and an empty group, which matches none of the armor sets.
        all.push_back({"", 0, -1, 200, "200 Gems", RewardCodeIcon::None, RewardCodeFrame::Blue});
        all.push_back({"", 0, -1, 500, "500 Gems", RewardCodeIcon::None, RewardCodeFrame::Blue});
        return all;
    }();
    return rows;
}

// Empty parts are kept and nothing is trimmed: "A,,B" gives three texts and an empty value gives
// one, so stray commas and spaces reach faultOf() and are reported there. After the last comma,
// substr() runs to the end.
std::vector<std::string> splitCodes(std::string_view value) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = value.find(',', start);
        texts.emplace_back(value.substr(start, comma - start));
        if (comma == std::string_view::npos) return texts;
        start = comma + 1;
    }
}

bool isCodeText(const std::string& text) {
    return text.size() == kCodeLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// What is wrong with a setting's texts, or empty when they are sound; `seen` collects the texts
// of both tables so that none is used twice.
std::string faultOf(const std::vector<std::string>& texts, std::size_t count,
                    std::set<std::string>& seen) {
    // The reasons give a count or a position from 1, not the code itself, because the caller logs
    // them.
    if (texts.size() != count) {
        return "it holds " + std::to_string(texts.size()) + " codes instead of " +
               std::to_string(count);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!isCodeText(texts[i])) {
            return "code " + std::to_string(i + 1) + " is not 10 upper-case letters and digits";
        }
        if (!seen.insert(texts[i]).second) {
            return "code " + std::to_string(i + 1) + " is used twice";
        }
    }
    return {};
}

// The texts of this run, worked out once from the settings; kept in the runtime so that a new
// run (and every test) reads its own settings.
struct RewardCodeTexts {
    bool ready = false;
    std::vector<std::string> title;
    std::vector<std::string> settings;
};

const RewardCodeTexts& codeTexts() {
    RewardCodeTexts& texts = engine::Runtime::current().state<RewardCodeTexts>();
    if (texts.ready) return texts;
    const engine::Settings& settings = engine::Runtime::current().settings();
    std::set<std::string> seen;
    const RewardCodePlace places[] = {RewardCodePlace::Title, RewardCodePlace::Settings};
    std::vector<std::string> read[2];
    for (std::size_t i = 0; i < 2; ++i) {
        RewardCodePlace place = places[i];
        read[i] = splitCodes(settings.getString(rewardCodeSettingKey(place)));
        // `seen` is carried from the title table to the settings table, so a text that occurs in
        // both is a fault of the second.
        std::string fault = faultOf(read[i], rewardCodeRows(place).size(), seen);
        if (!fault.empty()) {
            engine::logger().warn(
                "the setting {} is not usable ({}): both code tables keep their built-in codes",
                rewardCodeSettingKey(place), fault);
            // One faulty setting sends both tables back, even a title table that has passed,
            // because a mix of configured and built-in codes could hold the same text twice. The
            // break keeps the second pass from overwriting these defaults.
            read[0] = splitCodes(rewardCodeDefaults(RewardCodePlace::Title));
            read[1] = splitCodes(rewardCodeDefaults(RewardCodePlace::Settings));
            break;
        }
    }
    texts.title = std::move(read[0]);
    texts.settings = std::move(read[1]);
    // Set last, so that an exception on the way leaves the texts to be worked out again by the
    // next call.
    texts.ready = true;
    return texts;
}

// Returns a reference into `record`, so a slot changed through it is part of what is saved
// afterwards.
std::vector<SaveText>& codeArray(CodeData& record, int number) {
    return number == 1 ? record.code1 : record.code2;
}

}  // namespace

const std::vector<RewardCodeRow>& rewardCodeRows(RewardCodePlace place) {
    return place == RewardCodePlace::Title ? titleRows() : settingsRows();
}

const std::vector<std::string>& rewardCodeTexts(RewardCodePlace place) {
    const RewardCodeTexts& texts = codeTexts();
    return place == RewardCodePlace::Title ? texts.title : texts.settings;
}

const char* rewardCodeSettingKey(RewardCodePlace place) {
    return place == RewardCodePlace::Title ? "reward_codes_title" : "reward_codes_settings";
}

const std::string& rewardCodeDefaults(RewardCodePlace place) {
    const std::string key = rewardCodeSettingKey(place);
    // The key must be in the setting table with a text as its fallback: a missing key ends in the
    // logic_error below, another type in std::bad_variant_access. The returned reference points
    // into the table's entry.
    for (const engine::SettingEntry& entry : engine::settingTable()) {
        if (entry.key == key) return std::get<std::string>(entry.fallback);
    }
    throw std::logic_error("the setting table has no " + key);
}

std::string upperCaseCode(const std::string& typed) {
    std::string upper = typed;
    for (char& c : upper) {
        // Only ASCII letters change, whatever the locale. Spaces and other characters stay, so a
        // code typed with a space in it matches no valid text.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// Returns the index of the typed code's row, or nothing when the code is unknown or the saved
// record rules it out. An unknown code still goes through the checks below; its empty `row` is
// then the result.
std::optional<std::size_t> findRedeemableCode(RewardCodePlace place, const std::string& typed) {
    const bool title = place == RewardCodePlace::Title;
    // The typed text and the stored codes stay out of the log: either could be redeemed.
    if (title) engine::logger().debug("Code enter:");
    const std::string code = upperCaseCode(typed);
    const std::vector<std::string>& texts = rewardCodeTexts(place);
    const std::vector<RewardCodeRow>& rows = rewardCodeRows(place);
    auto found = std::find(texts.begin(), texts.end(), code);
    std::optional<std::size_t> row;
    if (found != texts.end()) row = static_cast<std::size_t>(found - texts.begin());

    CodeData record = SaveSystem::LoadCodeReward();
    bool valid = true;
    int stored = 0;
    for (const SaveText& slot : record.code1) {
        // "0" marks a free slot, as it does in recordRewardCode().
        if (slot == "0") continue;
        ++stored;
        const std::string recorded = upperCaseCode(slot);
        bool sameGroup = false;
        // One item code per group: once Blaze piece 1 is in code1, pieces 2 to 4 of the same table
        // are refused. The row itself is skipped here because the comparison with `recorded` below
        // covers a repeated code. Gem codes skip the group rule and are refused only when
        // repeated.
        if (row && !rows[*row].isGems()) {
            for (std::size_t other = 0; other < texts.size(); ++other) {
                sameGroup = sameGroup || (other != *row && texts[other] == recorded &&
                                          std::string_view(rows[other].group) == rows[*row].group);
            }
        }
        if (sameGroup || code == recorded) valid = false;
    }
    if (title) engine::logger().debug("Redeem code: {} stored", stored);
    if (!title) {
        // Settings codes are also looked up in the second array, where only the same code counts
        // and not its group.
        for (const SaveText& slot : record.code2) {
            if (slot != "0" && upperCaseCode(slot) == code) valid = false;
        }
    }
    if (!valid) return std::nullopt;
    return row;
}

// Loads the whole record, puts the code in the first free slot of the named array and writes the
// five arrays back together, so the others are saved as they were loaded. A full array returns
// false before anything is saved, and the caller must not take the code as used.
bool recordRewardCode(const std::string& code, const std::string& arrayName) {
    CodeData record = SaveSystem::LoadCodeReward();
    if (arrayName == "code1" || arrayName == "code2") {
        std::vector<SaveText>& slots = codeArray(record, arrayName == "code1" ? 1 : 2);
        auto empty = std::find(slots.begin(), slots.end(), "0");
        if (empty == slots.end()) {
            engine::logger().warn("the code file has no free slot in {}: the code is refused",
                                  arrayName);
            return false;
        }
        empty->assign(code);
    }
    SaveSystem::SaveCodeReward(record.code1, record.code2, record.code3, record.code4,
                               record.code5);
    return true;
}
