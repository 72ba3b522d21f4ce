/*
 * Drives a mower that waits in its row until an enemy creature touches it, then rolls along and
 * damages each one it meets. The trigger callback both starts the run and deals the damage, and
 * m_Trigged separates waiting mowers from used ones. A run ends at whichever comes first: the
 * spawn line of the zombies, a wall or the drive timer. Mowers that never ran can be turned into
 * coins through the instance registry they join on creation.
 */
#include "game/battle/LawnMower.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/MovieClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/pickups/MoneyProvider.h"
#include "game/actors/plants/SunProducer.h"
#include "game/battle/ZombieSpawner.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void LawnMower::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("camp", camp);
    v.Field("damage", damage);
    v.Field("explosion", explosion);
    v.Field("killSun", killSun);
}

void LawnMower::OnCreated() {
    Super::OnCreated();
    // ConvertUnusedToCoins walks this registry, so a mower that is not added here would never be
    // paid out.
    Runtime::Current().Instances().Add(InstanceRegistry::KindId<LawnMower>(), *this);
}

void LawnMower::ConvertUnusedToCoins() {
    MoneyProvider* money = MoneyProvider::Current();
    Runtime* runtime = Runtime::TryCurrent();
    if (!money || !runtime) return;
    std::vector<LawnMower*> waiting;
    runtime->Instances().ForEach(InstanceRegistry::KindId<LawnMower>(), [&](Component& c) {
        auto& mower = static_cast<LawnMower&>(c);
        // Mowers already marked for destruction are passed over, so a second call before they
        // disappear does not pay for them again.
        if (!mower.trigged() && !mower.Owner().IsDestroyPending()) waiting.push_back(&mower);
    });
    // The puffs are made after the registry walk.
    for (LawnMower* mower : waiting) {
        money->ConvertToCoin(mower->GetTransform().Position());
        Destroy(&mower->Owner());
    }
    if (!waiting.empty()) Log::Event("money.mowers", std::to_string(waiting.size()));
}

// The bonus is multiplied into the damage field itself, so this must run once per mower. A damage
// of 1000 with a bonus of 0.5 becomes 1500, and a second pass would make it 2250.
void LawnMower::Start() {
    Super::Start();
    if (const Player* player = PlayerManager::CurrentPlayer())
        damage = damage * (1 + player->talantTree.lawnmowerDamageBonus);
}

void LawnMower::Update() {
    Super::Update();
    const ZombieSpawner* spawner = ZombieSpawner::Current();
    // Zombies enter at zombieSpawnX, so a mower beyond it has passed the whole row. The early
    // return also skips moving the shadow of an object that is about to go.
    if (spawner && GetTransform().Position().x > spawner->zombieSpawnX) {
        Destroy(&Owner());
        return;
    }
    if (Object* s = shadow()) {
        Vec3 at = GetTransform().Position();
        // The shadow follows in x and y but keeps its own z, so its depth is not overwritten by
        // the mower's.
        s->GetTransform().SetPosition({at.x, at.y - kShadowDrop, s->GetTransform().Position().z});
    }
}

void LawnMower::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) grid->Sort(*this, SortingKind::Projectile);
}

bool LawnMower::Hits(const Creature& creature) const {
    // Bungee zombies drop in from above and are out of a mower's reach; they join with the
    // zombie roster and will be left out here.
    return creature.camp != camp && creature.Reachable(GetRow());
}

void LawnMower::Run() {
    // OnTriggerEnter calls this for every creature hit. Only the first call may start the sound,
    // set the speed and begin the drive timer.
    if (m_Trigged) return;
    m_Trigged = true;
    if (MovieClip* clip = movieClip(); clip && clip->HasSequence(RunSequence())) clip->Play(RunSequence());
    if (AudioSource* engine = GetComponent<AudioSource>()) engine->Play();
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity({kSpeed, 0});
    // A time limit for the drive, in case neither the spawn line nor a wall ends it first.
    Destroy(&Owner(), kDriveTime);
    Log::Event("mower.run", Owner().Name() + " row=" + std::to_string(GetRow()));
}

void LawnMower::OnTriggerEnter(Collider& other) {
    Super::OnTriggerEnter(other);
    Creature* creature = other.Owner().GetComponent<Creature>();
    if (creature && Hits(*creature)) {
        // Running comes before the damage, so the creature that sets the mower off is also the
        // first one hit.
        Run();
        // A mower hits with no damage holder: there is nobody to credit or to hit back.
        creature->OnGetDamage(damage, nullptr);
        // Checked after the damage, so only a creature left dead by the hit can bring sun, and
        // only for a mower on the plants' side.
        if (camp == Camp::PLANT && !creature->isAlive()) Talent_SpawnSun();
        return;
    }
    // Creatures the mower does not hit, such as those of its own camp, also get this far and are
    // ignored unless tagged as a wall.
    if (other.Owner().Tag() != "Wall") return;
    if (Object* blast = explosion.Get()) {
        InstantiateOptions at;
        at.position = GetTransform().Position() + Vec3{0, 1, 0};
        Runtime::Current().Instantiate(*blast, at);
    }
    Log::Event("mower.wall", Owner().Name());
    Destroy(&Owner());
}

// Gives null when there is no profile, no sun prefab or the talent is not enabled. Otherwise the
// sun appears at the mower's position, and the mower's height is handed on to the sun's effect.
Object* LawnMower::Talent_SpawnSun() {
    const Player* player = PlayerManager::CurrentPlayer();
    Object* prefab = killSun.Get();
    if (!player || !prefab || !player->talantTree.SpecialNodeEnabled(TalentTree::kSolarLawnmower))
        return nullptr;
    Vec3 here = GetTransform().Position();
    InstantiateOptions at;
    at.position = here;
    Object* sun = Runtime::Current().Instantiate(*prefab, at);
    if (sun) SunProducer::AddSunEffect(*sun, here.y);
    return sun;
}

VORN_REGISTER_COMPONENT_PLAIN(LawnMower, "Game::LawnMower");

}  // namespace vorn::game
