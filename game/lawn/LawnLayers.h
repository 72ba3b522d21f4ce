#pragma once
// The collision layers of lawn objects (the matrix is content/project/physics_layers.json; the
// table and its reasons are in docs/collision-layers.md). A creature's layer follows its camp,
// so a hypnotised zombie meets what plants meet.
#include "game/rules/damage/Camp.h"

namespace vorn::game {

class LawnLayers {
public:
    static constexpr const char* kPlant = "Plant";    // creatures of camp PLANT
    static constexpr const char* kZombie = "Zombie";  // creatures of camp ZOMBIE
    static constexpr const char* kPlantProjectile = "PlantProjectile";
    static constexpr const char* kZombieProjectile = "ZombieProjectile";
    static constexpr const char* kLawnArea = "LawnArea";  // mowers, the house line, pools, ladders, portals

    // Layer indices in the project matrix; −1 when the project has no such layer.
    static int CreatureLayer(Camp camp);
    static int ProjectileLayer(Camp camp);
    static int AreaLayer();
    static int Find(const char* name);
};

}  // namespace vorn::game
