#pragma once
#include "data/save_records.hpp"

// The record each save file is created with when the game first loads it.
struct FirstRunRecords {
    FirstRunRecords() = delete;

    static PlayerData player();
    // The Wooden Shield and the Wooden Ball, both worn.
    static ItemData items();
    // The six pets, none owned or equipped.
    static PetData pets();
    static SkillData skills();
    static StageData stages();
    // Day 1 of the login calendar claimable.
    static RewardData rewards();
    // Every slot "0", the mark of an empty one.
    static CodeData codes();
    static ConsumeData consumables();
    static QuestData quests();
    static QuestEventData questEvents();
};
