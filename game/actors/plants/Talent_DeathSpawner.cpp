#include "game/actors/plants/Talent_DeathSpawner.h"

#include "engine/core/Runtime.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/plants/PlantWatcher.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void Talent_DeathSpawner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("talent", talent);
    v.Field("deathObject", deathObject);
    v.Field("align", align);
}

void Talent_DeathSpawner::Start() {
    Plant* plant = GetComponent<Plant>();
    m_Plant = plant;
    const Player* player = PlayerManager::CurrentPlayer();
    if (!plant || plant->camp == Camp::ZOMBIE || !player || !player->talantTree.SpecialNodeEnabled(talent))
        Destroy(this);
}

void Talent_DeathSpawner::OnDestroy() {
    // Only a death in a running battle leaves something; a dug-up plant, a scene being torn
    // down or a component that took itself off leaves nothing.
    Plant* plant = m_Plant.Get();
    if (!plant || plant->isAlive() || Runtime::Current().IsTearingDown() || Time::TimeScale() <= 0) return;
    const PlantWatcher* battle = SceneSingleton<PlantWatcher>::Get();
    const GridSystem* grid = GridSystem::Current();
    Object* source = deathObject.Get();
    if (!battle || !battle->BattleRunning() || !grid || !source) return;
    const Vec3 at = GetTransform().Position();
    const Vec2 cellBase = grid->GetBasePosition(at.xy());
    // A plant knocked off its cell (shoved, carried) is no longer where it grew.
    if (at.x != cellBase.x) return;
    Instantiate(*source, align ? Vec3(cellBase, 0) : at, 0.0f);
}

// Registered names carry no underscore.
VORN_REGISTER_COMPONENT_PLAIN(Talent_DeathSpawner, "Game::TalentDeathSpawner");

}  // namespace vorn::game
