#include "data/item_look.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "data/item_catalogue.hpp"

namespace {

using F = Family;
using S = SoulForm;

// Catalogue order; the shields and balls of a set share its family.
const std::array<ItemLook, kItemCatalogueSize> kLooks{{
    {F::Wood},                  // 0 Wooden Shield
    {F::Iron},                  // 1 Iron Shield
    {F::Spike},                 // 2 Spike Shield
    {F::Saphire},               // 3 Saphire Shield
    {F::Wood},                  // 4 Wooden Ball
    {F::Iron},                  // 5 Iron Ball
    {F::Spike},                 // 6 Spike Ball
    {F::Saphire},               // 7 Saphire Ball
    {F::Slime},                 // 8 Slime Soul
    {F::Wolf},                  // 9 Wolf Soul
    {F::Bat},                   // 10 Bat Soul
    {F::Golem, S::Fist},        // 11 Golem Core Soul
    {F::Golem},                 // 12 Golem Armor Soul
    {F::Mushroom},              // 13 Mushroom Soul
    {F::Snake},                 // 14 Snake Soul
    {F::Rafflesia, S::Root},    // 15 Rafflesia Root Soul
    {F::Rafflesia},             // 16 Rafflesia Armor Soul
    {F::Slime, S::Big},         // 17 Big Slime Soul
    {F::Slime},                 // 18 Slime Shield
    {F::Golem},                 // 19 Golem Shield
    {F::Slime},                 // 20 Slime Ball
    {F::Golem},                 // 21 Golem Ball
    {F::Bat, S::Big},           // 22 Big Bat Soul
    {F::Bat},                   // 23 Bat Shield
    {F::Bat},                   // 24 Bat Ball
    {F::Mushroom, S::Big},      // 25 Big Mushroom Soul
    {F::Snake, S::Cobra},       // 26 Cobra Soul
    {F::Bird},                  // 27 Bird Soul
    {F::Mushroom},              // 28 Mushroom Ball
    {F::Snake},                 // 29 Snake Ball
    {F::Rafflesia},             // 30 Rafflesia Ball
    {F::Mushroom},              // 31 Mushroom Shield
    {F::Snake},                 // 32 Snake Shield
    {F::Rafflesia},             // 33 Rafflesia Shield
    {F::Blaze},                 // 34 Blaze Shield
    {F::Bolt},                  // 35 Bolt Shield
    {F::Blaze},                 // 36 Blaze Ball
    {F::Bolt},                  // 37 Bolt Ball
    {F::Fish},                  // 38 Fish Ball
    {F::Crab},                  // 39 Crab Ball
    {F::Nessie},                // 40 Nessie Ball
    {F::Fish},                  // 41 Fish Shield
    {F::Crab},                  // 42 Crab Shield
    {F::Nessie},                // 43 Nessie Shield
    {F::Fish},                  // 44 Fish Soul
    {F::Crab},                  // 45 Crab Soul
    {F::Fish, S::Big},          // 46 Big Fish Soul
    {F::Crab, S::Big},          // 47 Big Crab Soul
    {F::Toad},                  // 48 Toad Soul
    {F::Nessie},                // 49 Nessie Soul
    {F::Nessie, S::Claw},       // 50 Nessie Claw Soul
    {F::Blaze, S::Dragon},      // 51 Blaze Dragon Soul
    {F::Blaze, S::Wing},        // 52 Blaze Wing Soul
    {F::Bolt, S::Dragon},       // 53 Bolt Dragon Soul
    {F::Bolt, S::Wing},         // 54 Bolt Wing Soul
    {F::Worm},                  // 55 Worm Ball
    {F::Scorpion},              // 56 Scorpion Ball
    {F::Basilisk},              // 57 Basilisk Ball
    {F::Worm},                  // 58 Worm Shield
    {F::Scorpion},              // 59 Scorpion Shield
    {F::Basilisk},              // 60 Basilisk Shield
    {F::Worm},                  // 61 Worm Soul
    {F::Scorpion},              // 62 Scorpion Soul
    {F::Worm, S::Big},          // 63 Big Worm Soul
    {F::Scorpion, S::Big},      // 64 Big Scorpion Soul
    {F::Spider},                // 65 Spider Soul
    {F::Basilisk},              // 66 Basilisk Soul
    {F::Basilisk, S::Sickle},   // 67 Basilisk Sickle Soul
    {F::Seal},                  // 68 Seal Ball
    {F::Polar},                 // 69 Polar Ball
    {F::Yeti},                  // 70 Yeti Ball
    {F::Seal},                  // 71 Seal Shield
    {F::Polar},                 // 72 Polar Shield
    {F::Yeti},                  // 73 Yeti Shield
    {F::Seal},                  // 74 Seal Soul
    {F::Polar},                 // 75 Polar Soul
    {F::Seal, S::Walrus},       // 76 Walrus Soul
    {F::Polar, S::Big},         // 77 Big Polar Soul
    {F::Penguin},               // 78 Penguin Soul
    {F::Yeti},                  // 79 Yeti Soul
    {F::Yeti, S::Fist},         // 80 Yeti Arms Soul
    {F::Ancient},               // 81 Ancient Shield
    {F::Ancient},               // 82 Ancient Ball
    {F::Ancient, S::Ring},      // 83 Ancient Ring Soul
    {F::Ancient, S::Horn},      // 84 Ancient Horn Soul
    {F::Ghost},                 // 85 Ghost Ball
    {F::Skull},                 // 86 Skull Ball
    {F::Terror},                // 87 Terror Ball
    {F::Ghost},                 // 88 Ghost Shield
    {F::Skull},                 // 89 Skull Shield
    {F::Terror},                // 90 Terror Shield
    {F::Ghost},                 // 91 Ghost Soul
    {F::Skull},                 // 92 Skull Soul
    {F::Ghost, S::Big},         // 93 Big Ghost Soul
    {F::Skull, S::Big},         // 94 Big Skull Soul
    {F::Owl},                   // 95 Owl Soul
    {F::Terror},                // 96 Terror Soul
    {F::Terror, S::Claw},       // 97 Terror Arms Soul
    {F::Gaia},                  // 98 Gaia Ball
    {F::Leviathan},             // 99 Leviathan Ball
    {F::Gaia},                  // 100 Gaia Shield
    {F::Leviathan},             // 101 Leviathan Shield
    {F::Gaia, S::Dragon},       // 102 Gaia Soul
    {F::Gaia, S::Wing},         // 103 Gaia Wing Soul
    {F::Leviathan, S::Dragon},  // 104 Leviathan Soul
    {F::Leviathan, S::Fin},     // 105 Leviathan Fin Soul
    {F::Mole},                  // 106 Mole Ball
    {F::Mandrake},              // 107 Mandrake Ball
    {F::Cyclop},                // 108 Cyclop Ball
    {F::Mole},                  // 109 Mole Shield
    {F::Mandrake},              // 110 Mandrake Shield
    {F::Cyclop},                // 111 Cyclop Shield
    {F::Mole},                  // 112 Mole Soul
    {F::Mandrake},              // 113 Mandrake Soul
    {F::Mole, S::Big},          // 114 Big Mole Soul
    {F::Mandrake, S::Big},      // 115 Big Mandrake Soul
    {F::Hedgehog},              // 116 Hedgehog Soul
    {F::Cyclop},                // 117 Cyclop Soul
    {F::Cyclop, S::Stone},      // 118 Cyclop Stone Soul
    {F::Halloween},             // 119 Halloween Ball
    {F::Halloween},             // 120 Halloween Shield
    {F::Halloween},             // 121 Pumpkin Soul
    {F::Halloween, S::Hat},     // 122 Halloween Hat Soul
}};

}  // namespace

ItemLook itemLook(int id) {
    if (id < 0 || id >= kItemCatalogueSize) {
        throw std::out_of_range("no catalogue item " + std::to_string(id) + " to paint");
    }
    return kLooks[static_cast<std::size_t>(id)];
}
