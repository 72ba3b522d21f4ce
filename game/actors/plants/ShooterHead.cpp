/*
 * Hands the wearer's camp and row to the shooter on the same object, then watches the wearer each
 * frame and takes the shooter's events off its clip once the wearer is dead.
 */
#include "game/actors/plants/ShooterHead.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/plants/Shooter.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void ShooterHead::Start() {
    Super::Start();
    Creature* wearer = master.Get();
    Shooter* shooter = GetComponent<Shooter>();
    if (!shooter) {
        Log::Warn("ShooterHead on '" + Owner().Name() + "' has no shooter to wear");
        return;
    }
    if (!wearer || !wearer->Enabled()) return;
    shooter->camp = wearer->camp;
    shooter->ConvertAsEquipment();
    shooter->row(wearer->row());
    if (GridSystem* grid = GridSystem::Current()) grid->SortZombieLayer(*shooter);
}

void ShooterHead::Update() {
    Super::Update();
    if (m_Stopped) return;
    Creature* wearer = master.Get();
    // A missing wearer counts as a dead one. m_Stopped then keeps the removal to a single time.
    if (wearer && wearer->isAlive()) return;
    m_Stopped = true;
    if (Shooter* shooter = GetComponent<Shooter>()) {
        if (MovieClip* clip = shooter->movieClip()) clip->RemoveFrameEvents(*shooter);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(ShooterHead, "Game::ShooterHead");

}  // namespace vorn::game
