/*
 * Saves whole records through SaveSystem and gives tests access to the bytes of the save files.
 * The record's type picks the saveRecord overload, so a test can load a record, change one field
 * and save it again. encodedText returns the same kind of string as fileBytes, so an encoded
 * record can be compared directly with a file.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/nrbf_codec.hpp"
#include "data/save_system.hpp"
#include "engine/platform/runtime.hpp"

// Test helpers around SaveSystem: save a whole record through its file's save operation, and
// read or write a save file's raw bytes.

inline void saveRecord(const PlayerData& p) {
    // The arguments go by position and many share a type, so two swapped fields could still
    // compile; keep the order of SavePlayer's parameters.
    SaveSystem::SavePlayer(p.exp, p.hp, p.atk, p.def, p.spd, p.totalPoint, p.remainingPoint, p.gold,
                           p.gem, p.energy, p.maxSlot, p.isFreeAds, p.isFreeEnergy);
}
inline void saveRecord(const ItemData& items) {
    SaveSystem::SaveItem(items.itemOwn);
}
inline void saveRecord(const PetData& pets) {
    SaveSystem::SavePet(pets.petOwn);
}
inline void saveRecord(const SkillData& s) {
    // Goes tree by tree, HP, ATK, DEF, SPD, with tiers 1 to 5 in each.
    SaveSystem::SaveSkill(s.skillHP1, s.skillHP2, s.skillHP3, s.skillHP4, s.skillHP5, s.skillATK1,
                          s.skillATK2, s.skillATK3, s.skillATK4, s.skillATK5, s.skillDEF1,
                          s.skillDEF2, s.skillDEF3, s.skillDEF4, s.skillDEF5, s.skillSPD1,
                          s.skillSPD2, s.skillSPD3, s.skillSPD4, s.skillSPD5);
}
inline void saveRecord(const StageData& s) {
    // The twenty numbered stages come first, then the five event stages.
    SaveSystem::SaveStage(s.stage1, s.stage2, s.stage3, s.stage4, s.stage5, s.stage6, s.stage7,
                          s.stage8, s.stage9, s.stage10, s.stage11, s.stage12, s.stage13, s.stage14,
                          s.stage15, s.stage16, s.stage17, s.stage18, s.stage19, s.stage20,
                          s.stageEvent1, s.stageEvent2, s.stageEvent3, s.stageEvent4,
                          s.stageEvent5);
}
inline void saveRecord(const RewardData& r) {
    SaveSystem::SaveReward(r.getLogin1, r.getLogin2, r.getLogin3, r.getLogin4, r.getLogin5,
                           r.getLogin6, r.getLogin7);
}
inline void saveRecord(const CodeData& c) {
    SaveSystem::SaveCodeReward(c.code1, c.code2, c.code3, c.code4, c.code5);
}
inline void saveRecord(const ConsumeData& c) {
    SaveSystem::SaveConsumeItem(c.item1, c.item2, c.item3, c.item4, c.item5, c.item6, c.item7,
                                c.item8, c.item9);
}
inline void saveRecord(const QuestData& q) {
    SaveSystem::SaveQuest(q.progress, q.other);
}
inline void saveRecord(const QuestEventData& e) {
    SaveSystem::SaveEventQuest(e.event1, e.event2, e.event3, e.event4, e.event5);
}

// Needs a current runtime, and the path belongs to that runtime's data folder. The file itself
// need not exist.
inline std::filesystem::path savePath(const std::string& fileName) {
    return engine::Runtime::current().dataDir() / fileName;
}

// Binary mode keeps line-ending bytes as they are, and the buffer iterators skip no white space. A
// file that cannot be opened gives an empty string, just as an empty file does.
inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the old content entirely. The folder must exist, since the stream does not create it;
// zero bytes inside the string are written too.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

template <SaveRecord Record>
std::string encodedText(const Record& record) {
    const std::vector<std::uint8_t> bytes = encodeNrbf(record);
    // The iterator pair copies byte by byte, so zero bytes do not end the text.
    return {bytes.begin(), bytes.end()};
}

// The names of the folder's entries, sorted.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    // Subfolders are listed by name but not entered, and a missing folder throws.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so without sorting a comparison with a fixed list could fail
    // on some systems.
    std::sort(names.begin(), names.end());
    return names;
}
