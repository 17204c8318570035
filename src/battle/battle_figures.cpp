/*
 * Places the battle's figures and stores refs to them in the controller. The character and the
 * paddle are bare parents that carry their pictures as children, while the houses, balls and
 * bubbles stand on their own. Sorting orders decide what covers what, so the sequence of creation
 * does not matter for that.
 */
#include "battle/battle_figures.hpp"

#include <string>

#include "battle/actors/battle_field.hpp"
#include "battle/battle_pictures.hpp"
#include "data/item_master_data.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

namespace bf = battle_field;

// Drawing order of the figures, over the level's pieces.
constexpr int kHousesOrder = -10;
// The shadow ball uses kBallOrder - 1 = 7, so a gap must stay between the shield at 6 and the ball
// at 8.
constexpr int kCharacterOrder = 4;
constexpr int kShieldOrder = 6;
constexpr int kBallOrder = 8;
constexpr int kBubbleOrder = 12;

constexpr float kCharacterY = -5.15f;
constexpr float kPaddleY = -4.2f;

// With a parent the position is relative to it, so {0, 0} puts the armor right on the character.
engine::GameObject& figure(engine::Scene& scene, engine::GameObject* parent,
                           const std::string& name, engine::Vec2 position, engine::Vec2 size,
                           const std::string& picture, int order) {
    engine::GameObject& object = scene.createObject(name, parent);
    object.transform().setLocalPosition(position);
    auto& sprite = object.addComponent<engine::SpriteRenderer>(picture);
    sprite.setSize(size);
    sprite.setSortingOrder(order);
    return object;
}

}  // namespace

void buildBattleFigures(engine::Scene& scene, GameManager& gm) {
    gm.houses = figure(scene, nullptr, "Houses", {0, kCharacterY + 0.35f}, {3.2f, 1.07f},
                       battle_pictures::kHouses, kHousesOrder)
                    .ref();

    // Two animators are kept apart: animatorPaddleChar sits on this parent and animatorChar on the
    // armor child. Moving the parent carries the armor along, whatever the armor's own animation
    // does.
    engine::GameObject& character = scene.createObject("Character");
    character.transform().setLocalPosition({0, kCharacterY});
    gm.mainChar = character.ref();
    gm.animatorPaddleChar = character.addComponent<engine::Animator>().refAs<engine::Animator>();
    engine::GameObject& armor = figure(scene, &character, "Armor", {0, 0}, {1.1f, 1.1f},
                                       ItemMasterData::getSetArmorSprite("base"), kCharacterOrder);
    gm.equipedArmor = armor.ref();
    gm.animatorChar = armor.addComponent<engine::Animator>().refAs<engine::Animator>();

    engine::GameObject& paddle = scene.createObject("Paddle");
    paddle.transform().setLocalPosition({0, kPaddleY});
    gm.equipedShield = figure(scene, &paddle, "Shield", {0, 0}, {1.4f, 0.42f},
                              ItemMasterData::getItemSprite(0, "upper"), kShieldOrder)
                           .ref();
    // The ball starts 0.4 above the paddle, at -3.8, and is no child of it, so moving the paddle
    // does not carry it.
    gm.equipedBall = figure(scene, nullptr, "Ball", {0, kPaddleY + 0.4f}, {0.36f, 0.36f},
                            ItemMasterData::getItemSprite(4, "upper"), kBallOrder)
                         .ref();
    engine::GameObject& shadow =
        figure(scene, nullptr, "ShadowBall", {0, kPaddleY + 0.4f}, {0.36f, 0.36f},
               ItemMasterData::getItemSprite(4, "upper"), kBallOrder - 1);
    // The shadow starts with the ball's picture, place and size; only this dark, partly
    // transparent tint and the lower order set it apart.
    shadow.getComponent<engine::SpriteRenderer>()->setColor({60, 40, 90, 170});
    gm.equipedBallShadow = shadow.ref();

    engine::GameObject& bubble =
        figure(scene, nullptr, "Bubble", {0, 0}, {2 * bf::kHalfWidth, 2 * bf::kHalfHeight},
               battle_pictures::kBubbles, kBubbleOrder);
    // The bubbles span the whole field and would cover every other figure built here, so they stay
    // off until switched on through the ref.
    bubble.setActive(false);
    gm.bubble = bubble.ref();
}
