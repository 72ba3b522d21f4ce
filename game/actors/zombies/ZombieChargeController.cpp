/*
 * Adds an extra step to the transform on top of the zombie's own walk, timed by a clock that
 * advances only while the battle runs and the zombie is alive, enabled and keeping its row.
 */
#include "game/actors/zombies/ZombieChargeController.h"

#include "engine/core/Core.h"
#include "game/actors/zombies/Zombie.h"
#include "game/actors/zombies/ZombieWatcher.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(ZombieChargeController, "Game::ZombieChargeController");

namespace {
constexpr float kClockRate = 1.5f;
constexpr int kCycle = 3;
constexpr int kChargePhase = 1;
constexpr float kChargeSpeed = 4;
}  // namespace

void ZombieChargeController::Start() {
    m_Zombie = GetComponent<Zombie>();
}

void ZombieChargeController::Update() {
    const ZombieWatcher* battle = SceneSingleton<ZombieWatcher>::Get();
    if (!battle || !battle->BattleRunning()) return;
    Zombie* zombie = m_Zombie.Get();
    if (!zombie || zombie->targetRow != Zombie::kNoTargetRow || !zombie->isAlive() || !zombie->Enabled())
        return;
    const float dt = Time::DeltaTime();
    m_ExistTime += dt * kClockRate;
    // The clock gains 1.5 a second, so its whole part is 1 from 0.67 s to 1.33 s, and again from
    // 2.67 s.
    if (static_cast<int>(m_ExistTime) % kCycle != kChargePhase) return;
    Vec3 at = GetTransform().Position();
    at.x -= dt * zombie->speed() * GetTransform().LocalScale().x * kChargeSpeed;
    GetTransform().SetPosition(at);
}

}  // namespace vorn::game
