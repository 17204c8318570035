#pragma once
#include <string>
#include <string_view>
#include <vector>

// What a preference key holds. Date texts are texts in the platform's fixed date form.
enum class PrefType { Int, Text, DateText };

// One row of the key table: the key, its type, what it reads before anything wrote it ("0" for
// integers, "" for texts) and which folders of the game write it, and how.
struct PrefKeyInfo {
    std::string key;
    PrefType type;
    std::string_view absent;
    std::string_view writers;
};

// Every preference key of the game by name, so that no screen spells a key itself, and the one
// table of all of them.
struct PrefKeys {
    PrefKeys() = delete;

    // Settings and services.
    static constexpr const char* musicEnable = "music_enable";
    static constexpr const char* soundEnable = "sound_enable";
    static constexpr const char* playstoreSigned = "playstoreSigned";
    static constexpr const char* language = "language";

    // Tutorial and navigation.
    static constexpr const char* tutorialSeq = "tutorialSeq";
    static constexpr const char* previousScreen = "previousScreen";
    static constexpr const char* selLocation = "sel_location";
    static constexpr const char* selStage = "sel_stage";
    static constexpr const char* lastPosYWorld = "lastPosYWorld";

    // Energy and free draws.
    static constexpr const char* lastEnergy = "lastEnergy";
    static constexpr const char* sysNextEnergyTime = "sys_nextEnergyTime";
    static constexpr const char* sysLastAddedTime = "sys_lastAddedTime";
    static constexpr const char* nextN = "nextN";
    static constexpr const char* nextR = "nextR";

    // Daily and weekly resets, quest counters and claims.
    static constexpr const char* nowDay = "NowDay";
    static constexpr const char* nowDate = "NowDate";
    static constexpr const char* nowWeek = "NowWeek";
    static constexpr const char* dailyTotalWIN = "DailyTotalWIN";
    static constexpr const char* dailyTotalDungeon = "DailyTotalDungeon";
    static constexpr const char* dailyGet1 = "DailyGet1";
    static constexpr const char* dailyGet2 = "DailyGet2";
    static constexpr const char* weeklyTotalWIN = "WeeklyTotalWIN";
    static constexpr const char* weeklyTotalDungeon = "WeeklyTotalDungeon";
    static constexpr const char* weeklyTotalRare = "WeeklyTotalRare";
    static constexpr const char* weeklyGet1 = "WeeklyGet1";
    static constexpr const char* weeklyGet2 = "WeeklyGet2";
    static constexpr const char* weeklyGet3 = "WeeklyGet3";
    static constexpr const char* specialItemSeq = "SpecialItemSeq";

    // Daily limits of rewarded videos.
    static constexpr const char* countRevive = "countRevive";
    static constexpr const char* countReward = "countReward";
    static constexpr const char* countPlayNext = "countPlayNext";
    static constexpr const char* countPlayRetry = "countPlayRetry";
    static constexpr const char* countFreeDungeon = "countFreeDungeon";
    static constexpr const char* countMatch = "countMatch";

    // Login reward calendar.
    static constexpr const char* loginRewardSeq = "loginRewardSeq";

    // The highest level of each skill of tiers 1 to 4 held before a stat-and-skill reset.
    static constexpr const char* learnedHP1 = "learnedHP1";
    static constexpr const char* learnedHP2 = "learnedHP2";
    static constexpr const char* learnedHP3 = "learnedHP3";
    static constexpr const char* learnedHP4 = "learnedHP4";
    static constexpr const char* learnedATK1 = "learnedATK1";
    static constexpr const char* learnedATK2 = "learnedATK2";
    static constexpr const char* learnedATK3 = "learnedATK3";
    static constexpr const char* learnedATK4 = "learnedATK4";
    static constexpr const char* learnedDEF1 = "learnedDEF1";
    static constexpr const char* learnedDEF2 = "learnedDEF2";
    static constexpr const char* learnedDEF3 = "learnedDEF3";
    static constexpr const char* learnedDEF4 = "learnedDEF4";
    static constexpr const char* learnedSPD1 = "learnedSPD1";
    static constexpr const char* learnedSPD2 = "learnedSPD2";
    static constexpr const char* learnedSPD3 = "learnedSPD3";
    static constexpr const char* learnedSPD4 = "learnedSPD4";

    // Interstitial count and rating prompt.
    static constexpr const char* totalBattle = "total_battle";
    static constexpr const char* showRate = "showRate";
    static constexpr const char* noRate = "noRate";

    // The star-reward claim of a world location (1 to 7, in world order) for 20, 40 or 60 stars:
    // "S1_20" ... "S7_60". Throws std::out_of_range for any other location or star count.
    static std::string starReward(int location, int stars);

    // Every key the game uses, in the order of the groups above.
    static const std::vector<PrefKeyInfo>& table();
};
