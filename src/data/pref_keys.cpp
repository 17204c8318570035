/*
 * Builds the table that describes the preference keys and spells the star-reward keys. The first
 * call of table() runs buildTable(), which turns the named constants into rows through three small
 * helpers that fix the type and the absent value, then appends the skill, star-reward and rating
 * rows. The star rows take their names from starReward(), so the table and its other callers share
 * one spelling and one range check. Nothing here reads or writes a preference itself.
 */
#include "data/pref_keys.hpp"

#include <stdexcept>
#include <utility>

namespace {

// Bounds both the loop in buildTable() and the check in starReward(), so the two cannot drift
// apart.
constexpr int kWorldLocations = 7;
// starReward() repeats these steps in its own check; a step added here alone would make it throw
// while the table is being built.
constexpr int kStarSteps[] = {20, 40, 60};

// The row keeps `writers` as a view, so it must refer to text that lives as long as the table; the
// callers pass string literals. The key is owned by the row and moved in.
PrefKeyInfo intKey(std::string key, std::string_view writers) {
    return {std::move(key), PrefType::Int, "0", writers};
}

PrefKeyInfo textKey(std::string key, std::string_view writers) {
    return {std::move(key), PrefType::Text, "", writers};
}

// A date reads as an empty text until it is written, just like a plain text, so the type alone
// sets the two apart.
PrefKeyInfo dateKey(std::string key, std::string_view writers) {
    return {std::move(key), PrefType::DateText, "", writers};
}

std::vector<PrefKeyInfo> buildTable() {
    using K = PrefKeys;
    std::vector<PrefKeyInfo> table = {
        intKey(K::musicEnable, "data (1 on the first run), meta (settings toggle: 1 or 0)"),
        intKey(K::soundEnable, "data (1 on the first run), meta (settings toggle: 1 or 0)"),
        intKey(K::playstoreSigned,
               "data (1 on the first run), services (1 on sign-in, 0 on sign-out)"),
        textKey(K::language, "data (\"english\" on every text look-up)"),

        intKey(K::tutorialSeq,
               "battle (2 on the first win), shop (3 on the first gem chest), "
               "status (5 at the end of its dialog)"),
        textKey(K::previousScreen, "battle, world, status, shop, meta (the screen left)"),
        textKey(K::selLocation, "battle (next stage), world (stage confirmation, dungeons)"),
        intKey(K::selStage, "battle (next stage), world (stage buttons, dungeons)"),
        intKey(K::lastPosYWorld, "world (on leaving for a battle)"),

        intKey(K::lastEnergy, "data (the energy before every player change)"),
        dateKey(K::sysNextEnergyTime, "data (energy restore; the moment energy drops below 20)"),
        dateKey(K::sysLastAddedTime, "data (energy restore)"),
        dateKey(K::nextN, "shop (now when empty; now plus 1 day after a free gold chest)"),
        dateKey(K::nextR,
                "data (first run: now plus 7 days), shop (now when empty; now plus 7 "
                "days after a free gem chest)"),

        intKey(K::nowDay, "data (daily reset: the day of the month)"),
        textKey(K::nowDate, "data (daily reset: today's date, beside NowDay)"),
        dateKey(K::nowWeek, "data (weekly reset: the Sunday that ends the week)"),
        intKey(K::dailyTotalWIN, "data (0 by the daily reset), battle (+1 per win)"),
        intKey(K::dailyTotalDungeon, "data (0 by the daily reset), world (+1 per paid entry)"),
        intKey(K::dailyGet1, "data (0 by the daily reset), meta (1 when claimed)"),
        intKey(K::dailyGet2, "data (0 by the daily reset), meta (1 when claimed)"),
        intKey(K::weeklyTotalWIN, "data (0 by the weekly reset), battle (+1 per win)"),
        intKey(K::weeklyTotalDungeon, "data (0 by the weekly reset), world (+1 per paid entry)"),
        intKey(K::weeklyTotalRare,
               "data (0 by the weekly reset), battle/actors (+1 per rare monster)"),
        intKey(K::weeklyGet1, "data (0 by the weekly reset), meta (1 when claimed)"),
        intKey(K::weeklyGet2, "data (0 by the weekly reset), meta (1 when claimed)"),
        intKey(K::weeklyGet3, "data (0 by the weekly reset), meta (1 when claimed)"),
        intKey(K::specialItemSeq, "data (weekly reset: 0 to 7, then 0 again)"),

        intKey(K::countRevive, "data (0 by the daily reset), battle (+1 per revive)"),
        intKey(K::countReward, "data (0 by the daily reset), battle (+1 per doubled reward)"),
        intKey(K::countPlayNext, "data (0 by the daily reset), battle (+1 per free next stage)"),
        intKey(K::countPlayRetry, "data (0 by the daily reset), battle (+1 per free retry)"),
        intKey(K::countFreeDungeon, "data (0 by the daily reset), world (+1 per free entry)"),
        intKey(K::countMatch, "data (0 by the daily reset)"),

        intKey(K::loginRewardSeq,
               "data (daily reset after day 7: +1, 7 becomes 1), world (1 "
               "when 0 or less)"),
    };
    // The sixteen skill rows share this view; it refers to a literal, so it stays valid after the
    // function returns.
    constexpr std::string_view kLearnedWriters =
        "data (stat-and-skill reset: raised to the skill's level when higher)";
    for (const char* key : {K::learnedHP1, K::learnedHP2, K::learnedHP3, K::learnedHP4,
                            K::learnedATK1, K::learnedATK2, K::learnedATK3, K::learnedATK4,
                            K::learnedDEF1, K::learnedDEF2, K::learnedDEF3, K::learnedDEF4,
                            K::learnedSPD1, K::learnedSPD2, K::learnedSPD3, K::learnedSPD4}) {
        table.push_back(intKey(key, kLearnedWriters));
    }
    // Seven locations with three steps each give 21 rows, grouped by location: S1_20, S1_40,
    // S1_60, S2_20 and so on to S7_60.
    for (int location = 1; location <= kWorldLocations; ++location) {
        for (int stars : kStarSteps) {
            table.push_back(intKey(K::starReward(location, stars), "world (1 when taken)"));
        }
    }
    table.push_back(intKey(K::totalBattle,
                           "battle (+1 per quit to the world map; 0 after an "
                           "interstitial)"));
    table.push_back(intKey(K::showRate,
                           "battle, shop (1 after a great win or draw), meta (0 from "
                           "the rating popup's later button)"));
    table.push_back(intKey(K::noRate, "meta (1 from the rating popup's rate and never buttons)"));
    return table;
}

}  // namespace

std::string PrefKeys::starReward(int location, int stars) {
    // The pair is checked before the key is put together, so a bad one throws instead of yielding
    // a key that the table lacks: location 3 with 40 stars gives "S3_40", with 50 stars it throws.
    const bool knownStars = stars == 20 || stars == 40 || stars == 60;
    if (location < 1 || location > kWorldLocations || !knownStars) {
        throw std::out_of_range("PrefKeys::starReward: no star reward for location " +
                                std::to_string(location) + " and " + std::to_string(stars) +
                                " stars");
    }
    return "S" + std::to_string(location) + "_" + std::to_string(stars);
}

const std::vector<PrefKeyInfo>& PrefKeys::table() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The language guards this initialisation against concurrent first calls, and if
    // buildTable() throws, the next call tries again.
    static const std::vector<PrefKeyInfo> kTable = buildTable();
    return kTable;
}
