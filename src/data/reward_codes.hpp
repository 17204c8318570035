#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/save_records.hpp"

// The reward codes a player can type: one table for the title screen (twenty item codes) and one
// for the settings popup (twenty other item codes and two gem codes). The item codes of a table
// come in five groups of four, the pieces of one armor set, and a player redeems at most one code
// of each group in each table. The code texts are the settings "reward_codes_title" and
// "reward_codes_settings" (kept out of the log); everything else about a row is fixed here.
enum class RewardCodePlace { Title, Settings };

// What a row grants and how the got-reward popup shows it.
enum class RewardCodeIcon { None, Ball, Shield, Soul };
enum class RewardCodeFrame { Blue, Yellow, Purple };

struct RewardCodeRow {
    const char* group;  // the armor set of an item code; empty for a gem code
    int piece;          // 1 ball, 2 shield, 3 and 4 souls; 0 for a gem code
    int catalogueId;    // the item granted; -1 for a gem code
    int gems;           // the gems granted; 0 for an item code
    const char* gemName;
    RewardCodeIcon icon;
    RewardCodeFrame frame;

    bool isGems() const { return catalogueId < 0; }
};

// The fixed rows of a place, in table order; the code texts come in the same order.
const std::vector<RewardCodeRow>& rewardCodeRows(RewardCodePlace place);
// The code texts of a place as this run uses them: the setting's when both settings are sound,
// else the built-in texts of both tables (with one log line per run naming the key and the
// fault, never a text).
const std::vector<std::string>& rewardCodeTexts(RewardCodePlace place);
// The settings' keys, and their built-in texts (comma-separated, in table order).
const char* rewardCodeSettingKey(RewardCodePlace place);
const std::string& rewardCodeDefaults(RewardCodePlace place);

// The typed text upper-cased in ASCII only, whatever the locale.
std::string upperCaseCode(const std::string& typed);

// The row the typed code redeems at that place, or none when it must be refused: not in the
// place's table, already recorded in "code.wps", or of a group with a recorded code in this
// table. Reads (and on first use creates) the code file.
std::optional<std::size_t> findRedeemableCode(RewardCodePlace place, const std::string& typed);

// Records an upper-cased code in the first empty slot ("0") of `code1` (arrayName "code1") or
// `code2` ("code2"), rewriting the five arrays; any other name records nothing and rewrites the
// file unchanged. Returns false, with a log line that leaves out the code, when the chosen array
// has no empty slot (then nothing is written): such a code must not be granted, or a full file
// would let it be redeemed again and again.
bool recordRewardCode(const std::string& code, const std::string& arrayName);
