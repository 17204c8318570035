/*
 * Builds the table a world starts with by naming the layers and then setting relations pair by
 * pair. LayerMatrix starts with every pair at Ignore, so a pair left out here, such as ball and
 * petShot, passes through unreported.
 */
#include "engine/physics/default_layer_matrix.hpp"

#include <string>

namespace engine {

LayerMatrix defaultLayerMatrix() {
    LayerMatrix m({std::string(kDefaultLayer), "ball", "brick", "monster", "wall", "paddle",
                   "pickup", "projectile", "character", "floor", "petShot", "laser"});
    // No later call names the default layer, so its relations stay as set here.
    m.setAll(kDefaultLayer, LayerRelation::Collide);
    for (const char* solid : {"brick", "monster", "wall", "paddle"}) {
        m.set("ball", solid, LayerRelation::Collide);
    }
    m.set("ball", "floor", LayerRelation::Report);
    m.set("projectile", "character", LayerRelation::Report);
    m.set("projectile", "floor", LayerRelation::Report);
    m.set("pickup", "paddle", LayerRelation::Report);
    for (const char* target : {"brick", "monster", "wall"}) {
        m.set("petShot", target, LayerRelation::Report);
    }
    m.set("laser", "brick", LayerRelation::Report);
    return m;
}

}  // namespace engine
