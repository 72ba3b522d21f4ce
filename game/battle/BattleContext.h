#pragma once
// The state of one battle, on the battle controller's object: the lawn, the spawner and the
// effect service as they were found when the battle woke, and the sun counter while the battle
// runs. It dies with the battle scene; what outlives a scene (the level in use, the profile, the
// settings) lives in runtime modules.
#include "game/actors/pickups/PickupViews.h"
#include "game/actors/pickups/Sun.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class ZombieSpawner;

class BattleContext : public BaseSystem<BattleContext>, public SunCounter {
    VORN_COMPONENT(BattleContext, BaseSystem<BattleContext>)
public:
    // The context of the battle object, made there when it has none.
    static BattleContext& Of(Object& battle);

    void OnCreated() override;
    void Awake() override;

    GridSystem* grid() const { return m_Grid.Get(); }
    ZombieSpawner* spawner() const;
    FxProvider* fx() const { return m_Fx.Get(); }

    int SunValue() const override { return m_Sun; }
    void SetSunValue(int value) override { m_Sun = value < 0 ? 0 : value; }

private:
    Ref<GridSystem> m_Grid;
    Ref<ZombieSpawner> m_Spawner;
    Ref<FxProvider> m_Fx;
    int m_Sun = Sun::kValueWithoutBattle;
};

}  // namespace vorn::game
