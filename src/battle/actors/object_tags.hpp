#pragma once

// The tags of the battle's objects: what a contact handler sees of the other side, and what the
// flow counts and searches for. Level files name the marker and pad tags too.
struct Tags {
    Tags() = delete;

    // The pieces of a level.
    static constexpr const char* brick = "brick";
    static constexpr const char* monster = "monster";
    static constexpr const char* monsterRare = "monsterRare";
    static constexpr const char* monsterCore = "monsterCore";
    static constexpr const char* monsterShadow = "monsterShadow";
    static constexpr const char* monsterAttack = "monsterAttack";
    static constexpr const char* stageLevel = "stageLevel";  // the root of a placed layout
    static constexpr const char* dashUp = "dashUp";
    static constexpr const char* dashDown = "dashDown";

    // The player's side and what falls to it.
    static constexpr const char* ball = "ball";
    static constexpr const char* paddle = "paddle";
    static constexpr const char* extraLife = "extraLife";

    // The field's bounds.
    static constexpr const char* wallMainLeft = "wallMainLeft";
    static constexpr const char* wallMainRight = "wallMainRight";
    static constexpr const char* wallMainUpper = "wallMainUpper";
    static constexpr const char* wallUpper = "wallUpper";  // the pet's top wall
    static constexpr const char* bottom = "bottom";

    // The markers a layout may hold.
    static constexpr const char* chestPos = "chestPos";
    static constexpr const char* rareMonPos = "rareMonPos";
    static constexpr const char* eventObjectPos = "eventObjectPos";
};
