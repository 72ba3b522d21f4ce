/*
 * Runs a creature's frame and keeps its hit points, tint, speed, auras and collision layer. Awake
 * binds the collider, the worn items and the starting health; Update then applies auras, healing
 * and poison, counts the timers down and pushes the resulting tint and speed to the clip and
 * sprites. Healing and damage both pass through hp(float), which also raises the half-health and
 * death events. The tint and the speed are worked out anew from the timers each time, so a state
 * ends by itself when its time reaches 0.
 */
#include "game/actors/creatures/Creature.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Armor.h"
#include "game/actors/creatures/Aura.h"
#include "game/actors/creatures/Equipment.h"
#include "game/lawn/LawnLayers.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Creature, "Game::Creature");

namespace {
constexpr Color kSuperSlowTint{0.5f, 0, 1, 1};
constexpr Color kColdTint{0, 0.5f, 1, 1};
constexpr Color kPoisonTint{0, 1, 0, 1};
// The creature material reads the fourth channel as the strength of the hit flash.
constexpr float kFlashStrength = 0.9f;
constexpr float kSuperSlowSpeed = 0.3f;
constexpr float kSlowSpeed = 0.55f;
}  // namespace

void Creature::AbnormalTimes::Resume(float deltaTime) {
    // The floor at 0 matters because the rest of the class tests a state with `> 0`.
    for (float* t : {&slow, &superSlow, &stun, &freeze}) *t = std::max(*t - deltaTime, 0.0f);
}

void Creature::AbnormalStateAmmunity::VisitFields(FieldVisitor& v) {
    v.Field("slow", slow);
    v.Field("superSlow", superSlow);
    v.Field("stun", stun);
    v.Field("freeze", freeze);
}

void Creature::StateFPS::VisitFields(FieldVisitor& v) {
    v.Field("state", state);
    v.Field("fps", fps);
}

void Creature::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("name", name);
    v.Field("description", description);
    v.Field("maxHp", maxHp);
    v.Field("camp", camp);
    v.Field("equipments", equipments);
    v.Field("edible", edible);
    v.Field("previewState", previewState);
    v.Field("initialColor", initialColor);
    v.Field("custonStateFPS", custonStateFPS);
    v.Field("extraReachableRows", extraReachableRows);
    v.Field("deathEffect", deathEffect);
    v.Field("abnormalStateAmmunity", abnormalStateAmmunity);
    v.Field("attribute", attribute);
    v.Field("lockHp", lockHp);
}

void Creature::Awake() {
    Super::Awake();
    collider = GetComponent<BoxCollider>();
    rigidbody = GetComponent<Rigidbody>();
    armors.clear();
    for (const Ref<Equipment>& e : equipments) {
        Equipment* equipment = e.Get();
        if (!equipment) continue;
        // An item that already has a master keeps it.
        if (!equipment->master) equipment->master = this;
        // Filled in the order of `equipments`, which OnGetDamage relies on when it walks the
        // armour from the outside in.
        if (auto* armor = dynamic_cast<Armor*>(equipment)) armors.emplace_back(armor);
    }
    if (MovieClip* clip = movieClip()) {
        for (const StateFPS& s : custonStateFPS) clip->SetSequenceRate(s.state, static_cast<float>(s.fps));
        clip->SetTint(color());
    }
    // Written straight to the field, not through hp(float), so that setting the starting health
    // cannot raise the half-health or death event.
    m_Hp = std::max(maxHp, 0.0f);
    ApplyCollisionLayer();
}

void Creature::Update() {
    Super::Update();
    if (!isAlive()) return;
    float dt = Time::DeltaTime();
    // Auras act before the poison tick below, so a lock set by UndeadAura already holds when
    // OnGetDamage handles that tick.
    AurasEffect();
    // A healingSpeed of 10 and a frame of 0.02 s give 0.2 hit points; the setter cuts off what
    // goes above maxHp.
    hp(m_Hp + attribute.healingSpeed * dt);
    // A tick takes the same road as a hit but has no damage holder, so code reached from
    // OnGetDamage must accept null there. It can kill the creature in the middle of this update.
    poisonContinousDamage.Effect(dt, shineTime, [this](const Damage& tick) { OnGetDamage(tick, nullptr); });
    abnormalTimes.Resume(dt);
    shineTime = std::max(shineTime - dt, 0.0f);
    Color tint = color();
    if (MovieClip* clip = movieClip()) {
        clip->SetTint(tint);
        clip->SetSpeed(speed());
    }
    for (const Ref<SpriteRenderer>& r : spriteRenderers())
        if (SpriteRenderer* renderer = r.Get()) renderer->color = tint;
}

void Creature::hp(float value) {
    if (value == m_Hp) return;
    // With a maxHp of 200, healing to 205 ends at 200 and a blow to -30 ends at exactly 0, which
    // the death test below compares with.
    m_Hp = std::clamp(value, 0.0f, std::max(maxHp, 0.0f));
    if (!m_OnHalfHpExecuted && m_Hp <= maxHp * 0.5f) {
        // The flag goes up before the event runs, so a handler that changes the hit points does
        // not raise the same event again. One blow from 200 to 0 runs OnHalfHp first, then OnNoHp.
        m_OnHalfHpExecuted = true;
        OnHalfHp();
    }
    if (!m_OnNoHpExecuyed && m_Hp == 0) {
        // isAlive reads this flag and not the hit points, so raising them later does not bring the
        // creature back.
        m_OnNoHpExecuyed = true;
        OnNoHp();
        if (Object* effect = deathEffect.Get()) Instantiate(*effect, GetTransform().Position());
    }
}

Color Creature::color() const {
    Color c;
    // One tint shows at a time, strongest state first: a creature both frozen and poisoned is
    // drawn in the cold tint.
    if (abnormalTimes.superSlow > 0) {
        c = kSuperSlowTint;
    } else if (abnormalTimes.slow > 0 || abnormalTimes.freeze > 0) {
        c = kColdTint;
    } else if (IsPoisoned()) {
        c = kPoisonTint;
    } else {
        c = initialColor;
    }
    // The tints above carry 1 in the fourth channel, which would draw as a full flash, so it is
    // replaced here. A creature whose own colour is see-through skips this and has no flash.
    if (initialColor.a == 1) c.a = shineTime > 0 ? kFlashStrength : 0;
    return c;
}

float Creature::speed() const {
    if (abnormalTimes.freeze > 0 || abnormalTimes.stun > 0) return 0;
    float scale = attribute.speedScale;
    // Super slow wins over slow and the two do not multiply: a scale of 2 gives 0.6 here, and 1.1
    // when only slow is running.
    if (abnormalTimes.superSlow > 0) return scale * kSuperSlowSpeed;
    if (abnormalTimes.slow > 0) return scale * kSlowSpeed;
    return scale;
}

Vec2 Creature::centerPoint() const {
    Vec2 position = GetTransform().Position().xy();
    BoxCollider* box = collider.Get();
    if (!box) return position;
    Vec3 scale = GetTransform().LocalScale();
    return position + Vec2{box->Offset().x * scale.x, box->Offset().y * scale.y};
}

Vec2 Creature::centerTop() const {
    Vec2 center = centerPoint();
    BoxCollider* box = collider.Get();
    if (!box) return center;
    return center + Vec2{0, box->Size().y * 0.5f * GetTransform().LocalScale().y};
}

Aura* Creature::AddAura(const Aura& auraTemplate) {
    // A creature that is neither plant nor zombie takes no auras, so callers must expect null.
    if (!IsPlant() && !IsZombie()) return nullptr;
    // The key is the name of the template's object, so two templates whose objects share a name
    // count as one aura: the second call renews the first.
    std::string key = StripCloneSuffix(auraTemplate.Owner().Name());
    auto found = m_AuraDictionary.find(key);
    if (found != m_AuraDictionary.end()) {
        if (Aura* existing = found->second.Get(); existing && !existing->stopped()) {
            existing->existTime = 0;
            return existing;
        }
    }
    Aura* aura = Instantiate(auraTemplate, InstantiateOptions{GetTransform().Position()});
    if (!aura) return nullptr;
    aura->master = this;
    // Overwrites the entry of an aura that has stopped or is gone, so a key holds one aura at a
    // time.
    m_AuraDictionary[key] = aura;
    return aura;
}

void Creature::AurasEffect() {
    // An aura that has stopped lives to the end of its frame; it must not act after its stop.
    for (auto& [key, ref] : m_AuraDictionary)
        if (Aura* aura = ref.Get(); aura && !aura->stopped()) aura->OnEffect(*this);
}

size_t Creature::auraCount() const {
    // Counts auras whose object still exists, including one that has stopped but not yet been
    // removed.
    return static_cast<size_t>(std::count_if(m_AuraDictionary.begin(), m_AuraDictionary.end(),
                                             [](auto& e) { return e.second.IsAlive(); }));
}

void Creature::SortEquipment() {
    MovieClip* wearerClip = movieClip();
    if (!wearerClip) return;
    for (const Ref<Equipment>& e : equipments) {
        Equipment* equipment = e.Get();
        MovieClip* clip = equipment ? equipment->movieClip() : nullptr;
        if (!clip) continue;
        clip->SetSortingLayerName(wearerClip->SortingLayerName());
        clip->SetLayerValue(wearerClip->LayerValue());
        clip->Refresh();
    }
}

void Creature::AddOn(Object* object) {
    std::erase_if(m_AddOnList, [](const Ref<Object>& r) { return !r.IsAlive(); });
    if (object) m_AddOnList.emplace_back(object);
}

void Creature::RemoveAllAddOns() {
    for (const Ref<Object>& r : m_AddOnList)
        if (Object* o = r.Get()) Destroy(o);
    m_AddOnList.clear();
}

bool Creature::Reachable(int fromRow) const {
    // With extraReachableRows at 1, a creature in row 2 can be reached from rows 1 to 3.
    return std::abs(fromRow - row()) <= extraReachableRows;
}

bool Creature::RangeReachable(int centerRow, int radius) const {
    // The radius and the extra rows add up: a radius of 1 and 1 extra row reach a creature in row
    // 2 from centres 0 to 4.
    return std::abs(centerRow - row()) <= radius + extraReachableRows;
}

void Creature::RefreshCollider() {
    BoxCollider* box = collider.Get();
    if (!box) return;
    // The flag must span both switches, because turning the box off is what causes the exits to be
    // ignored. The box ends up enabled whatever it was before.
    colliderRefreshing = true;
    box->SetEnabled(false);
    box->SetEnabled(true);
    colliderRefreshing = false;
}

void Creature::ChangeCamp(Camp newCamp) {
    if (camp == newCamp) return;
    camp = newCamp;
    // The physics world refilters the collider at its next step: contacts that the new layer
    // does not make end with their exits, new ones begin.
    ApplyCollisionLayer();
}

void Creature::JoinPlantCamp(Color color) {
    ChangeCamp(Camp::PLANT);
    // Set even when the camp was already PLANT. Its fourth channel also decides in color() whether
    // hits flash.
    initialColor = color;
}

void Creature::ApplyCollisionLayer() {
    int layer = LawnLayers::CreatureLayer(camp);
    // A negative layer leaves the object on the layer it has.
    if (layer >= 0) Owner().SetLayer(layer);
}

}  // namespace vorn::game
