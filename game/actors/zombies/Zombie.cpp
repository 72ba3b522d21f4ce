#include "game/actors/zombies/Zombie.h"

#include <cmath>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/creatures/ZombieRegistry.h"
#include "game/actors/pickups/MoneyProvider.h"
#include "game/actors/zombies/ZombieWatcher.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/levels/LevelInUse.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT(Zombie, "Game::Zombie", [](TypeBuilder<Zombie>& t) {
    t.Method("Trigger_Destroy", &Zombie::Trigger_Destroy);
});

namespace {
// A camp-PLANT zombie this far right of the lawn has walked off it.
constexpr float kWalkedOffRight = 3;
// Coins come only from zombies that died on or near the lawn.
constexpr float kCoinDropRight = 1;
// A row change lands when the zombie is this close to the row's ground line.
constexpr float kRowArrival = 0.05f;
}  // namespace

void Zombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("strength", strength);
    v.Field("spawnRow", spawnRow);
    v.Field("verticalMoveSpeed", verticalMoveSpeed);
    v.Field("deathState", deathState);
    v.Field("ash", ash);
    v.Field("destroyFrame", destroyFrame);
    v.Field("immuneCharring", immuneCharring);
    v.Field("level", m_Level);
    v.Field("willMove", willMove);
    v.Field("targetRow", targetRow);
    v.Field("dieWithoutBody", dieWithoutBody);
}

float Zombie::HealthScale(int level) {
    float n = static_cast<float>(level - 1);
    return std::pow(1.08f, n) + 0.08f * n;
}

float Zombie::DamageScale(int level) {
    float n = static_cast<float>(level - 1);
    return std::pow(1.05f, n) + 0.05f * n;
}

float Zombie::expDropScale() const {
    float n = static_cast<float>(m_Level - 1);
    return std::pow(1.07f, n) + 0.5f * n;
}

float Zombie::moneyDropScale() const {
    float n = static_cast<float>(m_Level - 1);
    return std::pow(1.05f, n) + 0.1f * n;
}

void Zombie::OnCreated() {
    Super::OnCreated();
    SceneSingleton<Zombie>::Register(*this);  // the live zombies, counted without a scan
    ZombieRegistry::Register(*this);          // and looked over by the plants that pick targets
}

void Zombie::Awake() {
    Super::Awake();
    const LevelAsset* level = LevelInUse::Get();
    if (level && camp == Camp::ZOMBIE && level->sceneLevel > 1) {
        m_Level = level->sceneLevel;
        ChangeAttackAndDefenseByLevel();
    }
}

void Zombie::level(int value) {
    m_Level = value;
    ChangeAttackAndDefenseByLevel();
}

void Zombie::ChangeAttackAndDefenseByLevel() {
    const float a = HealthScale(m_Level);
    const float b = DamageScale(m_Level);
    const float h = hp();
    maxHp *= a;
    hp(h * a);
    for (const Ref<Armor>& ref : armors) {
        Armor* armor = ref.Get();
        if (!armor || !armor->Enabled()) continue;
        float defense = armor->defense();
        armor->maxDefense *= a;
        armor->defense(defense * a);
    }
    DamageMultiple& m = attribute.damageMultiple;
    for (Element e : kElements) m[e] *= b;
}

void Zombie::Start() {
    Super::Start();
    if (MovieClip* clip = movieClip()) {
        clip->SetOffset(clip->Offset() - Vec2{0, kGroundOffset});
        int frame = destroyFrame;
        if (frame < 0) {
            std::span<const int> named = clip->NamedFrames("destroy");
            if (!named.empty()) frame = named.front();
        }
        if (frame >= 0)
            clip->AddFrameEvent(frame, *this, &Zombie::Trigger_Destroy);
        else
            Log::Warn("zombie '" + Owner().Name() + "': no destroyFrame and no named frame 'destroy'");
    }
    if (BoxCollider* box = collider.Get()) box->SetOffset(box->Offset() - Vec2{0, kGroundOffset});
}

void Zombie::Update() {
    Super::Update();
    if (Object* s = shadow(); s && shadowSize > 0) {
        Vec3 at = s->GetTransform().Position();
        s->GetTransform().SetPosition({at.x, at.y - kGroundOffset, at.z});
    }
    if (camp == Camp::PLANT) {
        GridSystem* grid = GridSystem::Current();
        if (grid && GetTransform().Position().x > grid->right() + kWalkedOffRight) Destroy(&Owner());
    }
}

void Zombie::OnDestroy() {
    // A zombie that leaves the lawn without dying (carried off, removed by a rule) may have been
    // the last one: ask again without it. Leaving or restarting a battle tears the scene down and
    // must never declare a win.
    if (camp == Camp::ZOMBIE && !Runtime::Current().IsTearingDown()) {
        m_Left = true;
        if (ZombieWatcher* watcher = SceneSingleton<ZombieWatcher>::Get()) watcher->OnZombieGone();
    }
    Super::OnDestroy();
}

float Zombie::altitude() const {
    return targetRow == kNoTargetRow ? Super::altitude() : 0;
}

void Zombie::altitude(float value) {
    // Only a zombie that keeps its row snaps: one changing rows crosses other rows' lines.
    if (value == 0 && targetRow == kNoTargetRow) {
        if (GridSystem* grid = GridSystem::Current()) {
            Vec3 at = GetTransform().Position();
            float ground = grid->GetBaseY(grid->GetRow(at.y));
            if (at.y != ground) {
                GetTransform().SetPosition({at.x, ground, at.z});
                if (Rigidbody* body = rigidbody.Get()) body->MovePosition({at.x, ground});
            }
        }
    }
    Super::altitude(value);
}

void Zombie::JoinPlantCamp(Color color) {
    Vec3 scale = GetTransform().LocalScale();
    if (scale.x > 0) GetTransform().SetLocalScale({-scale.x, scale.y, scale.z});
    Super::JoinPlantCamp(color);
    if (ZombieWatcher* watcher = SceneSingleton<ZombieWatcher>::Get()) watcher->OnZombieGone();
}

void Zombie::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) {
        grid->SortZombieLayer(*this);
        SortEquipment();
    }
}

int Zombie::GetRow() const {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return row();
    return grid->GetRow(GetTransform().Position().y - altitude());
}

float Zombie::LobLeadSpeed() const {
    return GetMoveSpeed() * speed() * GetTransform().LocalScale().x;
}

Vec2 Zombie::GetDamagePosition() const {
    return {GetTransform().LocalScale().x, 0};
}

void Zombie::OnGetDamage(Damage damage, IDamageHolder* damageHolder) {
    Super::OnGetDamage(damage, damageHolder);
    if (!ashed || immuneCharring || m_Ashed) return;
    GridSystem* grid = GridSystem::Current();
    // In water the body sinks with its normal death instead.
    if (grid && grid->GetRowType(GetRow()) == GridType::Water) return;
    m_Ashed = true;
    if (Object* source = ash.Get()) {
        Vec3 at = GetTransform().Position();
        Object* left = Instantiate(*source, Vec3{at.x, at.y - kGroundOffset, at.z});
        left->GetTransform().SetLocalScale(GetTransform().LocalScale());
    }
    Destroy(&Owner());
}

void Zombie::OnNoHp() {
    Super::OnNoHp();
    RemoveAllAddOns();
    abnormalTimes.stun = 0;
    abnormalTimes.freeze = 0;
    MovieClip* clip = movieClip();
    if (clip) clip->SetSpeed(speed());
    if (BoxCollider* box = collider.Get()) {
        // Disabling first lets everything touching it see it leave now, not at the frame's end.
        box->SetEnabled(false);
        Destroy(box);
    }
    if (dieWithoutBody)
        Destroy(&Owner());
    else if (clip)
        clip->RequestState(deathState);
    DropItemAndExp();
    if (ZombieWatcher* watcher = SceneSingleton<ZombieWatcher>::Get()) watcher->OnZombieGone();
    onDeath.Invoke(*this);
}

void Zombie::Trigger_Destroy() {
    Destroy(&Owner());
}

void Zombie::DropItemAndExp() {
    if (m_Rewarded) return;
    m_Rewarded = true;
    GridSystem* grid = GridSystem::Current();
    MoneyProvider* money = MoneyProvider::Current();
    const Vec2 at = GetTransform().Position().xy();
    if (money && money->IsActiveAndEnabled() && (!grid || at.x <= grid->right() + kCoinDropRight))
        money->SpawnCoin(at, moneyDropScale() * strength);
    // The battle credits the experience.
    if (ZombieWatcher* watcher = SceneSingleton<ZombieWatcher>::Get()) watcher->OnZombieKilled(*this);
    Log::Event("zombie.death", Owner().Name());
}

float Zombie::GetMoveY() {
    if (targetRow < 0) return 0;
    GridSystem* grid = GridSystem::Current();
    if (!grid) return 0;
    const float target = grid->GetBaseY(targetRow);
    const float y = rigidbody ? rigidbody->Position().y : GetTransform().Position().y;
    if (std::fabs(GetTransform().Position().y - target) <= kRowArrival) {
        targetRow = kNoTargetRow;
        RefreshCollider();
        return target - y;
    }
    float step = Time::FixedDeltaTime() * speed() * verticalMoveSpeed;
    return target > y ? step : -step;
}

void Zombie::MoveBody(Vec2 step) {
    if (step.x == 0 && step.y == 0) return;
    // From the transform, which code (a lunge, a snap onto a row) may have moved this frame.
    Vec3 at = GetTransform().Position();
    if (Rigidbody* body = rigidbody.Get())
        body->MovePosition(at.xy() + step);
    else
        GetTransform().SetPosition({at.x + step.x, at.y + step.y, at.z});
}

int Zombie::AliveZombieCampCount(const Zombie* except) {
    int count = 0;
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return 0;
    runtime->Instances().ForEach(InstanceRegistry::KindId<Zombie>(), [&](Component& c) {
        auto& zombie = static_cast<Zombie&>(c);
        // A hidden zombie object is not on the lawn, so it cannot hold up the finish.
        if (&zombie != except && !zombie.m_Left && zombie.Owner().ActiveInHierarchy() &&
            zombie.camp == Camp::ZOMBIE && zombie.isAlive())
            ++count;
    });
    return count;
}

}  // namespace vorn::game
