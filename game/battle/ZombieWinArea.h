#pragma once
// The house line left of the mowers. A zombie of the zombie camp that enters it is put inside
// the drawn house, held there (it walks on, no longer bites or changes rows), the door opens and
// the battle is lost. Hypnotised zombies pass it without effect, and so does every zombie once
// the level has been won.
#include "engine/core/Core.h"

namespace vorn {
class SpriteRenderer;
}

namespace vorn::game {

class Zombie;

class ZombieWinArea : public Component {
    VORN_COMPONENT(ZombieWinArea, Component)
public:
    Vec2 zombieWinPosition{};         // inside the drawn house
    Ref<SpriteRenderer> opennedDoor;  // shown when a zombie enters; may be none

    void VisitFields(FieldVisitor& v) override;
    void OnTriggerEnter(Collider& other) override;

    // What a zombie at the house does; false when it changes nothing (hypnotised, or the level
    // is won).
    bool ZombieEnters(Zombie& zombie);
};

}  // namespace vorn::game
