#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/nrbf_error.hpp"
#include "data/save_schema.hpp"

// The NRBF encoding of the save records: the byte format of every save file.
//
//   std::vector<std::uint8_t> bytes = encodeNrbf(player);
//   PlayerData player = decodeNrbf<PlayerData>(bytes);  // throws NrbfError on a bad stream
//
// Available for the twelve stored classes: PlayerData, ItemData, ItemOwn, PetData, PetOwn,
// SkillData, StageData, QuestData, QuestEventData, RewardData, CodeData, ConsumeData.

// The library name written into every stream and into the list class names. Streams with any
// other library name are read just the same.
inline constexpr std::string_view kNrbfLibraryName =
    "Clatterfall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The complete stream of a save file holding the record. Encoding cannot fail.
template <SaveRecord Record>
std::vector<std::uint8_t> encodeNrbf(const Record& record);

// Rebuilds the record from a save stream whose root object must be of the record's class.
template <SaveRecord Record>
Record decodeNrbf(std::span<const std::uint8_t> bytes);
