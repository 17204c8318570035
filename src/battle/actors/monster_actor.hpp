#pragma once
#include "battle/actors/level_piece_builders.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

class MonsterScript;

// Gives a monster object its behaviour: a MonsterScript with the numbers of the object's
// MonsterData, the scene's monster effect templates, its family animation, the collider the
// balls and pet shots hit, and the look of its poses. The object keeps its HP bar as its first
// child. Throws std::runtime_error for an object without MonsterData.
MonsterScript& addMonsterBehaviour(engine::GameObject& monster);

// Wraps the "monster" and "boss" builders: every placed monster, boss parts included, gets its
// behaviour, and a boss's core its animation, which each of its parts knows.
void addMonsterBuilders(LevelPieceBuilders& builders);

// Gives the battle controller the HP-bar and kill pictures the monsters show.
void addMonsterSceneData(engine::Scene& scene);
