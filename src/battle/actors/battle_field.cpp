/*
 * Lays out the static scenery of a battle from the frame constants and stores handles to it in the
 * level tables. Pictures are defined first, then the edges shared by walls and shadows are worked
 * out, and the terrain pieces are placed under one root. The character's shadow and the
 * environment groups follow, each group hidden and reachable through its field in the tables.
 * Every piece goes through pictured, which sets its place, size and drawing order.
 */
#include "battle/actors/battle_field.hpp"

#include "battle/actors/environment_pictures.hpp"
#include "battle/actors/terrain_pictures.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

namespace bf = battle_field;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// The location suffix whose pictures each environment group shows, in the tables' order.
struct EnvironmentGroup {
    const char* name;
    const char* suffix;
    // A pointer to member, so that one loop can fill a different GameLevelEngine field for each
    // row.
    engine::ObjectRef GameLevelEngine::*field;
};
// The suffix selects both the decorations and their picture keys, so it must match the environment
// tables; it can differ from the group name, as in GraveEnv and Graveyard.
constexpr EnvironmentGroup kGroups[] = {
    {"GrassEnv", "Grass", &GameLevelEngine::GrassEnv},
    {"ForestEnv", "Forest", &GameLevelEngine::ForestEnv},
    {"RiverEnv", "River", &GameLevelEngine::RiverEnv},
    {"DesertEnv", "Desert", &GameLevelEngine::DesertEnv},
    {"SnowEnv", "Snow", &GameLevelEngine::SnowEnv},
    {"GraveEnv", "Graveyard", &GameLevelEngine::GraveEnv},
    {"CaveEnv", "Cave", &GameLevelEngine::CaveEnv},
    {"DungeonBlazeEnv", "Blaze", &GameLevelEngine::DungeonBlazeEnv},
    {"DungeonBoltEnv", "Bolt", &GameLevelEngine::DungeonBoltEnv},
    {"DungeonGaiaEnv", "Gaia", &GameLevelEngine::DungeonGaiaEnv},
    {"DungeonLeviEnv", "Levi", &GameLevelEngine::DungeonLeviEnv},
    {"DungeonMetalEnv", "Metal", &GameLevelEngine::DungeonMetalEnv},
};

// The position is local to the parent, which may be null, as for the character's shadow.
GameObject& pictured(Scene& scene, GameObject* parent, const std::string& name,
                     const std::string& picture, Vec2 position, Vec2 size, int order) {
    GameObject& object = scene.createObject(name, parent);
    object.transform().setLocalPosition(position);
    auto& sprite = object.addComponent<engine::SpriteRenderer>(picture);
    sprite.setSize(size);
    sprite.setSortingOrder(order);
    return object;
}

void terrain(Scene& scene, GameObject& parent, const std::string& name, const char* tag,
             const std::string& picture, Vec2 position, Vec2 size, int order, bool flip = false) {
    GameObject& object = pictured(scene, &parent, name, picture, position, size, order);
    object.setTag(tag);
    object.getComponent<engine::SpriteRenderer>()->setFlipX(flip);
}

}  // namespace

void buildBattleField(Scene& scene, GameLevelEngine& tables) {
    // Both sets are defined before any sprite below is created with one of their keys.
    defineTerrainPictures();
    defineEnvironmentPictures();

    // Dressed as grassland until setTerrainWall names the battle's location.
    const GameLevelEngine::TerrainPictures& grass = tables.terrainGrass;
    // The width between the walls' inner faces: 2 x (3.6 - 0.4) = 6.4.
    const float innerWidth = 2 * (bf::kHalfWidth - bf::kWallThickness);
    // The ground strip ends at -6.4 + 1.8 = -4.6.
    const float groundTop = -bf::kHalfHeight + bf::kGroundHeight;
    // The top wall is centred on 5.5, so its lower face is at 5.5 - 0.2 = 5.3.
    const float wallBottom = bf::kTopWallY - bf::kWallThickness / 2;
    // From -4.6 to 5.3 the side shadows are 9.9 high, centred on 0.35.
    const float sideShadowHeight = wallBottom - groundTop;
    const float sideShadowY = (wallBottom + groundTop) / 2;
    // The centre is 3.6 - 0.4 - 0.15 = 3.05, which sets the shadow's outer edge against the wall's
    // inner face at 3.2.
    const float sideShadowX = bf::kHalfWidth - bf::kWallThickness - bf::kSideShadowWidth / 2;
    const float fieldHeight = 2 * bf::kHalfHeight;

    GameObject& field = scene.createObject("Terrain");
    terrain(scene, field, "floor", "terrain1", grass.terrain1, {0, 0},
            {2 * bf::kHalfWidth, fieldHeight}, bf::kFloorOrder);
    terrain(scene, field, "wallLeft", "terrain2", grass.terrain2, {-bf::kSideWallX, 0},
            {bf::kWallThickness, fieldHeight}, bf::kWallOrder);
    terrain(scene, field, "wallRight", "terrain2", grass.terrain2, {bf::kSideWallX, 0},
            {bf::kWallThickness, fieldHeight}, bf::kWallOrder, true);
    // Sized like an upright wall, 0.4 by 7.2; the quarter turn below lays it across the field.
    terrain(scene, field, "wallTop", "terrain2", grass.terrain2, {0, bf::kTopWallY},
            {bf::kWallThickness, 2 * bf::kHalfWidth}, bf::kWallOrder);
    // back() is the piece just added, so this has to stay directly after the wallTop call, or
    // another piece would be turned.
    field.children().back()->transform().setLocalRotation(90);
    terrain(scene, field, "ground", "terrain3", grass.terrain3, {0, bf::kGroundY},
            {2 * bf::kHalfWidth, bf::kGroundHeight}, bf::kGroundOrder);
    // Centred half a band below the wall, at 5.05, so it covers 5.3 down to 4.8.
    terrain(scene, field, "topShadow", "terrainShadow1", grass.terrainShadow1,
            {0, wallBottom - bf::kShadowBand / 2}, {innerWidth, bf::kShadowBand},
            bf::kFloorShadowOrder);
    terrain(scene, field, "leftWallShadow", "terrainShadow2", grass.terrainShadow2,
            {-sideShadowX, sideShadowY}, {bf::kSideShadowWidth, sideShadowHeight},
            bf::kFloorShadowOrder);
    terrain(scene, field, "rightWallShadow", "terrainShadow2", grass.terrainShadow2,
            {sideShadowX, sideShadowY}, {bf::kSideShadowWidth, sideShadowHeight},
            bf::kFloorShadowOrder, true);
    // Rises from the ground's top edge, covering -4.6 to -4.1.
    terrain(scene, field, "groundShadow", "terrainShadow3", grass.terrainShadow3,
            {0, groundTop + bf::kShadowBand / 2}, {innerWidth, bf::kShadowBand},
            bf::kFloorShadowOrder);

    tables.charShadow = pictured(scene, nullptr, "charShadow", tables.shadowGrassland,
                                 {0, bf::kCharShadowY}, {1.4f, 0.44f}, bf::kCharShadowOrder)
                            .ref();

    for (const EnvironmentGroup& group : kGroups) {
        GameObject& root = scene.createObject(group.name);
        int index = 0;
        for (const Decoration& d : environmentDecorations(group.suffix)) {
            // The number runs on across kinds within a group, so each name there is unique. Front
            // pieces are drawn just over the ground (-10 against -11), back pieces under the floor
            // shadows (-16 against -14).
            GameObject& piece =
                pictured(scene, &root, std::string(d.kind) + " " + std::to_string(++index),
                         decorationPictureKey(group.suffix, d.kind), {d.x, d.y},
                         {d.width, d.height}, d.front ? bf::kFrontDecorOrder : bf::kBackDecorOrder);
            piece.getComponent<engine::SpriteRenderer>()->setFlipX(d.flip);
        }
        // Hiding the root hides the whole group, and the stored reference is the handle for
        // showing it later.
        root.setActive(false);
        tables.*group.field = root.ref();
    }
}
