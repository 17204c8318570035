#pragma once
#include "data/picture_family.hpp"

// What a soul's wisp holds: the family's own emblem, the emblem crowned (the big monsters), or
// the part of the monster the soul was taken from.
enum class SoulForm {
    Emblem,
    Big,
    Fist,
    Root,
    Cobra,
    Claw,
    Wing,
    Dragon,
    Sickle,
    Walrus,
    Ring,
    Horn,
    Fin,
    Stone,
    Hat,
};

// How one catalogue item is drawn: its family and, for a soul, what its wisp shows.
struct ItemLook {
    Family family = Family::Wood;
    SoulForm form = SoulForm::Emblem;
};

// The look of catalogue id 0 to 122; throws std::out_of_range for any other id.
ItemLook itemLook(int id);
