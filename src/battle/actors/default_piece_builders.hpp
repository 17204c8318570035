#pragma once
#include "battle/actors/level_piece_builders.hpp"

// The default builders of the level file's piece kinds. Each reads its fields (a key nothing
// reads is refused by the loader) and makes one object tree under the context's parent:
//
// brick    id (the brick id), hits (hits to break, at least 1), points (gold of its coin,
//          default 0); tagged "brick".
// monster  id (the monster id), hp, atk, spd (attack period in half seconds), gold, exp,
//          drop (soul chance in percent), move ("leftright_small", "leftright_medium" or
//          "still", default "still"), dir ("right" or "left", default "right"), slow, normal,
//          special (names of attack templates, each optional); tagged "monster", with a hidden
//          HP bar as its first child.
// boss     id (the boss kind); a core tagged "monsterCore" holding one monster per part line,
//          each part with the monster's fields plus at (its place from the core, "x,y") and
//          core ("yes" or "no", default "yes": "no" stands the part beside the core, as the
//          part must whose ending would otherwise be destroyed with the core).
// marker   tag ("chestPos", "rareMonPos" or "eventObjectPos"): an empty object where the
//          battle puts a chest, a rare monster or an event object.
// dash     tag ("dashUp" or "dashDown"): a pad that throws the ball up or down.
//
// Every kind but marker also takes size ("w,h" in world units, default the cell's size or
// a monster's own) and picture (a painter key, default "<kind>/<id or tag>"), and every kind
// offset ("x,y" from the cell's centre).
engine::GameObject& buildBrickPiece(const PieceContext& context);
engine::GameObject& buildMonsterPiece(const PieceContext& context);
engine::GameObject& buildBossPiece(const PieceContext& context);
engine::GameObject& buildMarkerPiece(const PieceContext& context);
engine::GameObject& buildDashPiece(const PieceContext& context);

// A projectile template: type ("straight", "wave", "target", "left" or "right", default
// "straight"), speed (fall per frame), gap (seconds between wave turns, default 0), dir (first
// wave direction, default none), count (1 for a single projectile, 2 or 3 for a group whose
// children are the projectiles), spread (distance between grouped projectiles, default 0.4),
// size (default "0.24,0.24") and picture (default "attack/<name>").
engine::GameObject& buildAttackTemplate(engine::Scene& scene, const AttackSpec& attack,
                                        const std::string& location);
