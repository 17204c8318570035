/*
 * Builds the Halloween event popup: a night scene with the shard count on top and a grid of eight
 * prize cards below. buildHalloween creates the popUpEventHalloween component first, then each
 * card binds its claim method and stores its button image and check mark in the component under
 * the prize's index. The total, the button looks and the check marks are built in a neutral state,
 * with refs left in the component for updating them.
 */
#include <string>
#include <vector>

#include "data/item_master_data.hpp"
#include "data/localization_data.hpp"
#include "data/save_system.hpp"
#include "menu/menu_art.hpp"
#include "menu/menu_layout.hpp"
#include "menu/menu_widgets.hpp"
#include "world/pop_up_halloween.hpp"
#include "world/world_pictures.hpp"
#include "world/world_popup_panel.hpp"
#include "world/world_scene_parts.hpp"

namespace world_scene_parts {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace menu_widgets;

namespace {

constexpr Color kPumpkinInk{255, 190, 90};
constexpr Vec2 kCardSize{150, 236};

// Indexed by prize number - 1. The bound methods take no arguments, so each prize has its own, and
// the order here decides which prize a card's button claims.
void (popUpEventHalloween::*const kClaims[])() = {
    &popUpEventHalloween::getPrize1, &popUpEventHalloween::getPrize2,
    &popUpEventHalloween::getPrize3, &popUpEventHalloween::getPrize4,
    &popUpEventHalloween::getPrize5, &popUpEventHalloween::getPrize6,
    &popUpEventHalloween::getPrize7, &popUpEventHalloween::getPrize8,
};

// The prize's picture and its caption.
std::pair<std::string, std::string> prizeLook(const HalloweenPrize& prize,
                                              const std::vector<Item>& catalogue) {
    // The order of the tests matters: gems win over an item if a prize has both set. A prize with
    // no gems and a negative item id falls through to the ticket.
    if (prize.gems > 0) {
        return {world_pictures::kRewardGems,
                std::to_string(prize.gems) + " " + LocalizationData::getText("reward_get_gem")};
    }
    // Zero is a valid item id, hence >= 0. The id is used as the position in the catalogue, and
    // at() throws if the id lies beyond its end.
    if (prize.itemId >= 0) {
        return {ItemMasterData::itemPictureKey(prize.itemId, "icon"),
                catalogue.at(static_cast<std::size_t>(prize.itemId)).name};
    }
    return {world_pictures::kCalendarTicket, "Gem Chest Ticket"};
}

// A prize card: the shards it needs, the prize, its caption, the claim button and the check
// mark of a prize taken.
void buildCard(Scene& scene, GameObject& panel, popUpEventHalloween& popup,
               const HalloweenPrize& prize, const std::vector<Item>& catalogue) {
    // Prize numbers start at 1 and must not pass 8, the length of kClaims.
    const auto i = static_cast<std::size_t>(prize.number - 1);
    // Four cards to a row, at x -246, -82, 82 and 246. Prize 6 has index 5, so it lands at x -82
    // in the lower row, y -230. Steps of 164 and 256 leave gaps of 14 and 20 around a card.
    const float x = -246 + 164 * static_cast<float>(i % 4);
    const float y = i < 4 ? 26.0f : -230.0f;
    GameObject& card = still(image(scene, "Prize" + std::to_string(prize.number), panel, {x, y},
                                   kCardSize, world_pictures::kHalloweenCard, true))
                           .gameObject();
    still(image(scene, "Shard", card, {-42, 90}, {28, 34}, world_pictures::kHalloweenShard));
    label(scene, "Needed", card, {10, 90}, {76, 36}, std::to_string(prize.shardsNeeded), 28,
          kPumpkinInk, true, engine::TextAlign::MiddleLeft);
    const auto [picture, caption] = prizeLook(prize, catalogue);
    still(image(scene, "Picture", card, {0, 22}, {88, 88}, picture));
    label(scene, "Caption", card, {0, -42}, {140, 50}, caption, 19, engine::kWhite, true);
    // Every button starts grey, whatever the player has collected. Its image goes to the popup
    // below, at the same index as the claim method.
    engine::Button& get = button(scene, "GetButton", card, {0, -90}, {124, 56},
                                 menu_art::kButtonGrey, LocalizationData::getText("get"), 28);
    get.bind(popup.refAs<popUpEventHalloween>(), kClaims[i]);
    popup.buttonGetPrize[i] = get.gameObject().component<engine::Image>();
    engine::Image& check =
        still(image(scene, "Check", card, {52, 96}, {60, 60}, world_pictures::kRewardCheck));
    // Hidden until the popup shows it through checklistPrize.
    check.gameObject().setActive(false);
    popup.checklistPrize[i] = check.gameObject().ref();
}

}  // namespace

GameObject& buildHalloween(Scene& scene) {
    GameObject& root = popupRoot(scene, "PopupHalloween");
    auto& popup = root.addComponent<popUpEventHalloween>();
    GameObject& panel = panelWithTitle(scene, root, popup, {690, 1010}, "Halloween Event",
                                       &popUpEventHalloween::closePopupEventHalloween);

    GameObject& night =
        still(image(scene, "Night", panel, {0, 276}, {620, 290}, world_pictures::kHalloweenNight))
            .gameObject();
    label(scene, "Hint", night, {-110, 96}, {380, 70},
          "Break pumpkins in battle\nto collect shards!", 22, engine::kWhite, true);
    GameObject& count = still(image(scene, "ShardCount", night, {-190, -100}, {200, 70},
                                    world_pictures::kStarPlate, true))
                            .gameObject();
    still(image(scene, "Shard", count, {-60, 2}, {46, 56}, world_pictures::kHalloweenShard));
    // "x0" is only the starting text; the popup keeps this ref to write the real total.
    popup.totalShard = label(scene, "Total", count, {24, 2}, {120, 56}, "x0", 36, engine::kWhite,
                             true, engine::TextAlign::MiddleLeft)
                           .refAs<engine::Text>();

    // Fetched once and passed to all the cards by reference, so the list is not asked for again
    // for each prize.
    const std::vector<Item> catalogue = SaveSystem::getListItem();
    for (const HalloweenPrize& prize : halloweenPrizes()) {
        buildCard(scene, panel, popup, prize, catalogue);
    }
    label(scene, "Note", panel, {0, -406}, {640, 56},
          "Shards are never spent: each prize opens at its count.", 24, kPopupInk);
    return root;
}

}  // namespace world_scene_parts
