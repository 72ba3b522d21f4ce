#include "game/battle/ZombieWinArea.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/zombies/Zombie.h"
#include "game/battle/BattleViews.h"
#include "game/battle/GameController.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

void ZombieWinArea::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("zombieWinPosition", zombieWinPosition);
    v.Field("opennedDoor", opennedDoor);
}

void ZombieWinArea::OnTriggerEnter(Collider& other) {
    Super::OnTriggerEnter(other);
    if (Zombie* zombie = other.Owner().GetComponent<Zombie>()) ZombieEnters(*zombie);
}

bool ZombieWinArea::ZombieEnters(Zombie& zombie) {
    if (zombie.camp != Camp::ZOMBIE) return false;
    if (!GameController::DeclareDefeat()) return false;  // won already
    if (SpriteRenderer* door = opennedDoor.Get()) door->SetEnabled(true);
    zombie.GetTransform().SetPosition({zombieWinPosition.x, zombieWinPosition.y, 0});
    zombie.targetRow = Zombie::kHeldRow;
    // Hides the HUD, blocks the lawn and shows the toast, which stops time; a second zombie
    // shows the toast already shown.
    if (DefeatView* view = SceneSingleton<DefeatView>::Get()) view->ShowDefeat();
    Log::Event("house.enter", zombie.Owner().Name());
    return true;
}

VORN_REGISTER_COMPONENT_PLAIN(ZombieWinArea, "Game::ZombieWinArea");

}  // namespace vorn::game
