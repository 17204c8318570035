#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/render/animator.hpp"

// The templates the brick side makes for the battle to copy onto the field.
struct BrickSideTemplates {
    // The chest bricks, in the order of brick_pictures::kChestKinds.
    std::array<engine::ObjectRef, 3> chests;
    engine::ObjectRef pumpkinBrick;
    engine::ObjectRef pumpkinMonster;
    // A rare monster: its template's name, the template and its announcement picture.
    struct Rare {
        std::string name;
        engine::ObjectRef monster;
        std::string image;
    };
    std::vector<Rare> rareMonsters;
};

// What the field's scene builders read of the battle scene's figures, and what they hand the
// battle controller: the brick side's templates and the monsters' kill picture. The controller
// implements it.
class BattleSceneSlots {
  public:
    virtual ~BattleSceneSlots() = default;

    // The houses behind the character, the character's animator and its armour.
    virtual engine::ObjectRef housesFigure() const = 0;
    virtual engine::Ref<engine::Animator> characterAnimator() const = 0;
    virtual engine::ObjectRef armourFigure() const = 0;

    virtual void keepBrickSideTemplates(const BrickSideTemplates& templates) = 0;
    virtual void keepKillPicture(const std::string& picture) = 0;
};
