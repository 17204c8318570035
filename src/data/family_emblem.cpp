/*
 * Picks a paint function by enum and calls it with a family's palette. Two switches serve as the
 * tables: one turns a family into its whole emblem, the other turns a soul form into a single body
 * part. Both hand back a plain function pointer of the same signature, so the callers treat either
 * result alike. The family table has a drawing for whatever it is asked, while the form table
 * answers null for forms that have no part, and the soul painter then falls back to the whole
 * emblem.
 */
#include "data/family_emblem.hpp"

#include "data/beast_emblems.hpp"
#include "data/critter_emblems.hpp"
#include "data/elemental_emblems.hpp"
#include "data/emblem_features.hpp"
#include "data/gear_emblems.hpp"
#include "data/soul_part_emblems.hpp"
#include "data/spooky_emblems.hpp"
#include "data/water_emblems.hpp"

namespace {

using Draw = void (*)(const PicturePen&, const Palette&);

// The switch has no default, so a compiler with enum warnings on can point out a family that was
// added without a case. A new emblem needs its case here and a painter with the Draw signature.
Draw emblemOf(Family family) {
    switch (family) {
        case Family::Knight:
            return paintKnightEmblem;
        case Family::Wood:
            return paintWoodEmblem;
        case Family::Iron:
            return paintIronEmblem;
        case Family::Spike:
            return paintSpikeEmblem;
        case Family::Saphire:
            return paintSaphireEmblem;
        case Family::Slime:
            return paintSlimeEmblem;
        case Family::Bat:
            return paintBatEmblem;
        case Family::Golem:
            return paintGolemEmblem;
        case Family::Mushroom:
            return paintMushroomEmblem;
        case Family::Snake:
            return paintSnakeEmblem;
        case Family::Rafflesia:
            return paintRafflesiaEmblem;
        case Family::Fish:
            return paintFishEmblem;
        case Family::Crab:
            return paintCrabEmblem;
        case Family::Nessie:
            return paintNessieEmblem;
        case Family::Blaze:
            return paintBlazeEmblem;
        case Family::Bolt:
            return paintBoltEmblem;
        case Family::Worm:
            return paintWormEmblem;
        case Family::Scorpion:
            return paintScorpionEmblem;
        case Family::Basilisk:
            return paintBasiliskEmblem;
        case Family::Seal:
            return paintSealEmblem;
        case Family::Polar:
            return paintPolarEmblem;
        case Family::Yeti:
            return paintYetiEmblem;
        case Family::Ancient:
            return paintAncientEmblem;
        case Family::Ghost:
            return paintGhostEmblem;
        case Family::Skull:
            return paintSkullEmblem;
        case Family::Terror:
            return paintTerrorEmblem;
        case Family::Gaia:
            return paintGaiaEmblem;
        case Family::Leviathan:
            return paintLeviathanEmblem;
        case Family::Mole:
            return paintMoleEmblem;
        case Family::Mandrake:
            return paintMandrakeEmblem;
        case Family::Cyclop:
            return paintCyclopEmblem;
        case Family::Halloween:
            return paintHalloweenEmblem;
        case Family::Wolf:
            return paintWolfEmblem;
        case Family::Bird:
            return paintBirdEmblem;
        case Family::Toad:
            return paintToadEmblem;
        case Family::Spider:
            return paintSpiderEmblem;
        case Family::Penguin:
            return paintPenguinEmblem;
        case Family::Owl:
            return paintOwlEmblem;
        case Family::Hedgehog:
            return paintHedgehogEmblem;
    }
    // Reached only by a value that matches no case. The knight emblem keeps the result callable,
    // because paintEmblem calls it without a null test; the palette still comes from the family
    // that was asked for.
    return paintKnightEmblem;
}

// Null is a real answer here, meaning "no separate part", so callers must test the result before
// calling it.
Draw partOf(SoulForm form) {
    switch (form) {
        case SoulForm::Fist:
            return paintFistPart;
        case SoulForm::Root:
            return paintRootPart;
        case SoulForm::Cobra:
            return paintCobraPart;
        case SoulForm::Claw:
            return paintClawPart;
        case SoulForm::Wing:
            return paintWingPart;
        case SoulForm::Dragon:
            return paintDragonPart;
        case SoulForm::Sickle:
            return paintSicklePart;
        case SoulForm::Walrus:
            return paintWalrusPart;
        case SoulForm::Ring:
            return paintRingPart;
        case SoulForm::Horn:
            return paintHornPart;
        case SoulForm::Fin:
            return paintFinPart;
        case SoulForm::Stone:
            return paintStonePart;
        case SoulForm::Hat:
            return paintHatPart;
        // Both forms show the whole emblem, which paintSoulMotif draws after this returns null.
        // They are listed so that the switch names them instead of dropping them silently.
        case SoulForm::Emblem:
        case SoulForm::Big:
            break;
    }
    return nullptr;
}

}  // namespace

void paintEmblem(const PicturePen& pen, Family family) {
    // The same family picks both the shape and the colours, so one drawing can be recoloured
    // through its palette alone.
    emblemOf(family)(pen, paletteOf(family));
}

void paintSoulMotif(const PicturePen& pen, const ItemLook& look) {
    // A part replaces the emblem completely, hence the early return. A Claw form, for example,
    // draws paintClawPart in the colours of look.family.
    if (Draw part = partOf(look.form)) {
        part(pen, paletteOf(look.family));
        return;
    }
    if (look.form == SoulForm::Big) {
        // The emblem goes through an inner pen set 0.12 lower to leave room at the top. The crown
        // uses the outer pen, so its base stays at y -0.62, and it comes second so that it lies
        // over the emblem.
        paintEmblem(pen.inner({0, 0.12f}, 1.0f), look.family);
        paintCrown(pen, {0, -0.62f}, 0.86f);
        return;
    }
    paintEmblem(pen, look.family);
}
