#pragma once
#include <string>

#include "engine/render/color.hpp"

// The look an item picture takes from what it is made of: each armor set's monster, each
// material of the plain gear, and each monster whose soul belongs to no set. Its palette and its
// emblem tell a player a Slime shield from a Golem shield at a glance.
enum class Family {
    Knight,  // the plain armor of no set
    Wood,
    Iron,
    Spike,
    Saphire,
    Slime,
    Bat,
    Golem,
    Mushroom,
    Snake,
    Rafflesia,
    Fish,
    Crab,
    Nessie,
    Blaze,
    Bolt,
    Worm,
    Scorpion,
    Basilisk,
    Seal,
    Polar,
    Yeti,
    Ancient,
    Ghost,
    Skull,
    Terror,
    Gaia,
    Leviathan,
    Mole,
    Mandrake,
    Cyclop,
    Halloween,
    Wolf,
    Bird,
    Toad,
    Spider,
    Penguin,
    Owl,
    Hedgehog,
};

// The colours of a family: its body from `light` over `base` to `dark`, `trim` for rims, bands
// and plates, `accent` for the small bright parts (eyes, spots, gems), `ink` for outlines.
struct Palette {
    engine::Color base;
    engine::Color light;
    engine::Color dark;
    engine::Color trim;
    engine::Color accent;
    engine::Color ink;
};

const Palette& paletteOf(Family family);

// The family of an armor-set key ("slime", "bun", "levi"; "base" is the plain knight). Throws
// std::invalid_argument for a key outside the armor-set table.
Family familyOfArmorSet(const std::string& setKey);
