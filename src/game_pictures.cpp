/*
 * Runs the picture definitions of the screens, the battle and the overlays one after another. The
 * calls pass nothing to each other, but their order matters, because the first recipe for a shared
 * picture is the one that stays.
 */
#include "game_pictures.hpp"

#include "battle/actors/brick_side_pictures.hpp"
#include "battle/actors/damage_number_pictures.hpp"
#include "battle/actors/environment_pictures.hpp"
#include "battle/actors/monster_pictures.hpp"
#include "battle/actors/pet_pictures.hpp"
#include "battle/actors/piece_pictures.hpp"
#include "battle/actors/player_side_pictures.hpp"
#include "battle/actors/terrain_pictures.hpp"
#include "battle/battle_pictures.hpp"
#include "battle/choice_pictures.hpp"
#include "battle/projectile_pictures.hpp"
#include "battle/result_pictures.hpp"
#include "battle/tutorial_pictures.hpp"
#include "data/item_pictures.hpp"
#include "data/resource_bar_pictures.hpp"
#include "data/skill_icon_pictures.hpp"
#include "meta/cover_pictures.hpp"
#include "meta/quest_pictures.hpp"
#include "services/ad_overlay_art.hpp"
#include "services/sign_in_banner.hpp"
#include "shop/info_pictures.hpp"
#include "shop/shop_pictures.hpp"
#include "status/status_pictures.hpp"
#include "world/world_pictures.hpp"

void defineGamePictures() {
    // In the order the screens first define them, as the title comes before the map and the
    // map before a battle: a picture several screens share keeps the first screen's recipe.
    registerItemPictures();
    cover_pictures::defineCoverPictures();
    world_pictures::defineWorldPictures();
    ResourceBarPictures::define();
    // From here on come the battle's own sets. A picture they share with the title or the map
    // already has its recipe, so a change to it belongs in the earlier set.
    battle_pictures::defineBattlePictures();
    defineTerrainPictures();
    defineEnvironmentPictures();
    definePiecePictures();
    defineProjectilePictures();
    player_side_pictures::definePlayerSidePictures();
    brick_pictures::defineBrickSidePictures();
    monster_pictures::defineMonsterPictures();
    pet_pictures::definePetPictures();
    damage_number_pictures::defineDamageNumberPictures();
    skill_icon_pictures::defineSkillIconPictures();
    result_pictures::defineResultPictures();
    tutorial_pictures::defineTutorialPictures();
    choice_pictures::defineChoicePictures();
    // The overlay and banner sets are static members of their classes, yet follow the same rule of
    // order as the free functions.
    AdOverlayArt::definePictures();
    SignInBanner::definePictures();
    status_pictures::defineStatusPictures();
    quest_pictures::defineQuestPictures();
    shop_pictures::defineShopPictures();
    // Being last, this set only adds pictures that no call above has defined.
    info_pictures::defineInfoPictures();
}
