/*
 * Turns a camp into a collision layer index by looking its name up in the physics world on each
 * call. Any camp but PLANT gets the zombie layers.
 */
#include "game/lawn/LawnLayers.h"

#include "engine/physics/PhysicsWorld.h"

namespace vorn::game {

int LawnLayers::Find(const char* name) {
    return PhysicsWorld::Get().Layers().IndexOf(name);
}

int LawnLayers::CreatureLayer(Camp camp) {
    return Find(camp == Camp::PLANT ? kPlant : kZombie);
}

int LawnLayers::ProjectileLayer(Camp camp) {
    return Find(camp == Camp::PLANT ? kPlantProjectile : kZombieProjectile);
}

int LawnLayers::AreaLayer() {
    return Find(kLawnArea);
}

}  // namespace vorn::game
