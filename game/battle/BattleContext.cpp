#include "game/battle/BattleContext.h"

#include "game/battle/ZombieSpawner.h"

namespace vorn::game {

BattleContext& BattleContext::Of(Object& battle) {
    if (auto* context = battle.GetComponent<BattleContext>()) return *context;
    return *battle.AddComponent<BattleContext>();
}

void BattleContext::OnCreated() {
    Super::OnCreated();
    SceneSingleton<SunCounter>::Register(*this);
}

void BattleContext::Awake() {
    Super::Awake();
    // Every system registered when its scene was built, so the battle's own are there now.
    m_Grid = GridSystem::Current();
    m_Spawner = ZombieSpawner::Current();
    m_Fx = FxProvider::Current();
}

ZombieSpawner* BattleContext::spawner() const {
    return m_Spawner.Get();
}

VORN_REGISTER_COMPONENT_PLAIN(BattleContext, "Game::BattleContext");

}  // namespace vorn::game
