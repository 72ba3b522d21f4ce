/*
 * Creates money pickups and decides how each one moves before it is collected. A random drop gets
 * a DropController and lies waiting for the pointer, while fan coins and the coin from a puff are
 * clicked by callback when their motion or delay ends. Both ways lead to Money::OnClick, which
 * asks CollectPoint where to fly.
 */
#include "game/actors/pickups/MoneyProvider.h"

#include <cmath>

#include "game/actors/effects/DropController.h"
#include "game/actors/effects/MoveController.h"
#include "game/actors/effects/Spawner.h"
#include "game/actors/pickups/CoinBank.h"
#include "game/actors/pickups/Money.h"

namespace vorn::game {

namespace {
// A speed of about 8 at 30 degrees above the x axis, the first direction of the fan.
constexpr Vec2 kFanVelocity{6.93f, 4};
constexpr float kFanStepDegrees = 30;
constexpr float kHopSpeed = 8;
constexpr float kHopGravity = -25;
constexpr float kHopRaise = 0.2f;
}  // namespace

void MoneyProvider::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("sliverCoin", sliverCoin);
    v.Field("goldCoin", goldCoin);
    v.Field("diamond", diamond);
    v.Field("lawnMowerPuff", lawnMowerPuff);
    v.Field("collectPoint", collectPoint);
}

void MoneyProvider::Awake() {
    Super::Awake();
    Random fork = Random::Game();
    // The offset keeps the seed at 2 or more.
    m_Draws.Seed(static_cast<uint64_t>(fork.Range(0, 1 << 30)) + 2);
}

Object* MoneyProvider::CollectPoint() {
    // A provider that is inactive or has no point of its own gives way to the bank, which must be
    // active as well.
    if (MoneyProvider* provider = Current();
        provider && provider->IsActiveAndEnabled() && provider->collectPoint)
        return provider->collectPoint.Get();
    if (CoinBank* bank = CoinBank::Current(); bank && bank->IsActiveAndEnabled())
        return bank->collectPoint.Get();
    return nullptr;
}

const TemplateRef& MoneyProvider::GetCoin(int type) const {
    if (type == 2) return diamond;
    if (type == 1) return goldCoin;
    return sliverCoin;
}

Object* MoneyProvider::SpawnCoin(Vec2 position, float scale) {
    // Written this way round, the test also turns away NaN, and it keeps the division below from a
    // zero scale.
    if (!(scale > 0)) return nullptr;
    // A larger scale narrows the range and so makes drops likelier. At scale 1 a draw up to 50 of
    // 750 drops something, about 6.7%; at 2 the range is 375 and the chance doubles; from 15 on
    // every draw drops.
    float r = m_Draws.Range(0.0f, kDrawRange / scale);
    int type = r <= kDiamondAtMost ? 2 : r <= kGoldAtMost ? 1 : r <= kSilverAtMost ? 0 : -1;
    if (type < 0) return nullptr;
    Object* prefab = GetCoin(type).Get();
    if (!prefab) return nullptr;
    InstantiateOptions at;
    at.position = Vec3{position.x, position.y, 0};
    Object* made = Runtime::Current().Instantiate(*prefab, at);
    if (!made) return nullptr;
    AddDropEffect(*made);
    Log::Event("money.drop", made->Name());
    return made;
}

void MoneyProvider::AddDropEffect(Object& pickup) {
    auto* drop = pickup.AddComponent<DropController>();
    Transform& t = pickup.GetTransform();
    Vec3 p = t.Position();
    drop->velicity = {0, kHopSpeed};
    drop->acceleration = {0, kHopGravity};
    // Taken before the pickup is raised, so it lands at the height it was made at, not 0.2 above.
    drop->dropY = p.y;
    drop->lifeAfterDrop = kLyingSeconds;
    t.SetPosition({p.x, p.y + kHopRaise, p.z});
}

void MoneyProvider::SpawnFiveCoin(Vec2 position, int type) {
    SpawnFan(GetCoin(type), position, [](Object& coin) { Action_AfterCoinMove(coin); });
}

void MoneyProvider::SpawnFan(const TemplateRef& pickup, Vec2 position,
                             std::function<void(Object&)> afterMove) {
    Object* prefab = pickup.Get();
    if (!prefab) return;
    for (int k = 0; k < 5; ++k) {
        InstantiateOptions at;
        at.position = Vec3{position.x, position.y, 0};
        Object* made = Runtime::Current().Instantiate(*prefab, at);
        if (!made) continue;
        const float angle = kFanStepDegrees * static_cast<float>(k) * 3.14159265f / 180;
        const float c = std::cos(angle), s = std::sin(angle);
        auto* move = made->AddComponent<MoveController>();
        // Rotates the base velocity by 30 degrees per pickup, giving directions of 30, 60, 90, 120
        // and 150 degrees. For k = 2, x is 6.93 × 0.5 − 4 × 0.866 ≈ 0 and y is 6.93 × 0.866 + 4 ×
        // 0.5 ≈ 8, straight up.
        move->velicity = {kFanVelocity.x * c - kFanVelocity.y * s, kFanVelocity.x * s + kFanVelocity.y * c,
                          0};
        move->moveTime = kFanSeconds;
        move->afterMove = afterMove;
    }
}

void MoneyProvider::ConvertToCoin(Vec3 position) {
    Object* puff = nullptr;
    if (Object* prefab = lawnMowerPuff.Get()) {
        InstantiateOptions at;
        at.position = position;
        puff = Runtime::Current().Instantiate(*prefab, at);
    }
    if (!puff) {
        // A bare object stands in for the puff, so the coin still comes without a puff template.
        puff = Object::Create("MowerPuff");
        puff->GetTransform().SetPosition(position);
    }
    auto* spawner = puff->AddComponent<Spawner>();
    spawner->spawnObject = sliverCoin;
    spawner->spawnTime = kPuffSeconds;
    spawner->destroyAfterSpawn = true;
    spawner->afterSpawn = [](Object& coin) { Action_AfterCoinMove(coin); };
}

void MoneyProvider::Action_AfterCoinMove(Object& coin) {
    if (auto* money = coin.GetComponent<Money>()) money->OnClick();
}

VORN_REGISTER_COMPONENT_PLAIN(MoneyProvider, "Game::MoneyProvider");

}  // namespace vorn::game
