/*
 * Adds a sun drop to the inherited blow. Blow runs the base effect first, then walks the zombie
 * registry and places one sun at the position of each zombie that passes the checks. Without a sun
 * template or a current grid, just the base blow happens.
 */
#include "game/actors/plants/SunBlover.h"

#include <string>

#include "game/actors/creatures/ZombieRegistry.h"
#include "game/actors/effects/ScaleAnimation.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void SunBlover::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("sun", sun);
}

void SunBlover::Blow() {
    Super::Blow();
    Object* prefab = sun.Get();
    const GridSystem* grid = GridSystem::Current();
    if (!prefab || !grid) return;
    const float rightmost = grid->right() + kRightMargin;
    int made = 0;
    ZombieRegistry::ForEach([&](Creature& zombie) {
        // The base blow has already run, so a zombie it left dead or marked for destruction gives
        // nothing.
        if (zombie.camp == camp || !zombie.isAlive() || zombie.Owner().IsDestroyPending()) return;
        const Vec3 at = zombie.GetTransform().Position();
        // With the right edge at 9 the limit is 10: a zombie at 9.5 gives a sun, one at 10 does
        // not.
        if (at.x >= rightmost) return;
        if (Object* product = Instantiate(*prefab, Vec3(at.x, at.y, 0))) {
            product->AddComponent<ScaleAnimation>()->StartFrom(0, kGrowSpeed);
            ++made;
        }
    });
    Log::Event("plant.blow_sun", Owner().Name() + " suns=" + std::to_string(made));
}

VORN_REGISTER_COMPONENT_PLAIN(SunBlover, "Game::SunBlover");

}  // namespace vorn::game
