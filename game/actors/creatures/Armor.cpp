/*
 * Takes damage out of a hit before it reaches the wearer and shows the loss as wear. DefenseDamage
 * drives it: it lowers m_Defense, rewrites the hit to what is left, plays sounds, and then either
 * updates the wear picture or drops the armour. The clip, part and pictures found in Start serve
 * both the wear display and the drop; without a clip part, the drop copies the armour's own object
 * instead.
 */
#include "game/actors/creatures/Armor.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/effects/MeshCloner.h"
#include "game/lawn/FxProvider.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Armor, "Game::Armor");

namespace {

// Poison is never absorbed: it is not taken from hit points at once.
constexpr Element kAbsorbed[] = {Element::Physical, Element::Fire, Element::Cold, Element::Lightning,
                                 Element::Magic};

// The tumble of a spent armour.
constexpr Vec2 kDropVelocity{2, 4};
constexpr Vec2 kDropAcceleration{0, -30};
constexpr float kDropLifeAfterLanding = 0.5f;

}  // namespace

// Only the set-up values are visited; the current defence is derived from maxDefense in Awake and
// Start.
void Armor::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("maxDefense", maxDefense);
    v.Field("resistance", resistance);
    v.Field("abrasionSprites", abrasionSprites);
    v.Field("abrasionNames", abrasionNames);
    v.Field("translatesAfterAbrase", translatesAfterAbrase);
    v.Field("clipPart", clipPart);
    v.Field("hitSound", hitSound);
    v.Field("dropAnimation", dropAnimation);
}

void Armor::Awake() {
    Super::Awake();
    m_Defense = std::max(maxDefense, 0.0f);
    Creature* wearer = master.Get();
    // Armour on the wearer's own object gets no container, since reparenting it would hang the
    // wearer beneath its own child.
    if (!translatesAfterAbrase.empty() && wearer && &wearer->Owner() != &Owner()) {
        // A holder object moves the armour per wear picture without touching its own layout.
        Object* container = Object::Create(Owner().Name() + " Container", &wearer->GetTransform());
        container->GetTransform().SetLocalPosition({0, 0, 0});
        GetTransform().SetParent(&container->GetTransform(), true);
        m_Container = container;
    }
}

void Armor::Start() {
    Super::Start();
    // Filled again so that a maxDefense changed between Awake and Start counts.
    m_Defense = std::max(maxDefense, 0.0f);
    if (!abrasionNames.empty()) FindClipPart();
}

void Armor::FindClipPart() {
    Creature* wearer = master.Get();
    MovieClip* clip = wearer ? wearer->movieClip() : nullptr;
    m_MasterMovieClip = clip;
    m_AbrasionRegions.clear();
    if (!clip || !clip->Asset()) {
        Log::Warn("armour '" + Owner().Name() + "': its wearer has no clip for the wear pictures");
        return;
    }
    m_ClipPart = clip->PartIndex(clipPart);
    if (m_ClipPart < 0)
        Log::Warn("armour '" + Owner().Name() + "': the wearer's clip has no part '" + clipPart + "'");
    for (const std::string& region : abrasionNames) {
        int picture = clip->Asset()->FindPicture(region);
        if (picture < 0 && !region.empty())
            Log::Warn("armour '" + Owner().Name() + "': the wearer's clip has no picture '" + region + "'");
        // Missing pictures are stored as -1 rather than left out, so the indices stay in step with
        // abrasionNames.
        m_AbrasionRegions.push_back(picture);
    }
}

// The inner max keeps the upper bound from falling below the lower one, which std::clamp does not
// allow. Setting the defence here neither changes the picture nor drops the armour.
void Armor::defense(float value) {
    m_Defense = std::clamp(value, 0.0f, std::max(maxDefense, 0.0f));
}

// Rounding up keeps each picture until its share of defence is used up. With maxDefense 10 and 3
// pictures, defence 10 gives 0, 6 gives 1 and 3 gives 2. Defence 0 gives 3, one past the last
// picture, so callers must check the range.
int Armor::AbrasionIndex(int pictureCount) const {
    if (maxDefense <= 0) return pictureCount;
    return pictureCount -
           static_cast<int>(std::ceil(m_Defense / maxDefense * static_cast<float>(pictureCount)));
}

// The elements draw on one shared defence in the order of kAbsorbed, so physical damage is served
// first. With defence 4, a physical hit of 10 at resistance 0.5 counts as 5; the armour absorbs 4,
// drops to 0 and leaves 1 for the wearer.
void Armor::DefenseDamage(Damage& damage, IDamageHolder* damageHolder) {
    const float top = std::max(maxDefense, 0.0f);
    for (Element e : kAbsorbed) {
        float amount = damage[e];
        // Written as a negation so that NaN is skipped along with zero and negative amounts.
        if (!(amount > 0)) continue;
        float taken = amount * (1 - resistance[e]);
        float before = m_Defense;
        m_Defense = std::clamp(m_Defense - taken, 0.0f, top);
        // Measured after clamping, so it is what the armour really gave up. A resistance above 1
        // makes taken negative, which restores defence up to the maximum and leaves no damage.
        float absorbed = before - m_Defense;
        damage[e] = std::max(taken - absorbed, 0.0f);
        // A cold-proof armour keeps its wearer from being slowed by the hit.
        if (e == Element::Cold && resistance[Element::Cold] == 1) damage.extraSlowTime = -1;
    }
    PlayHitSounds(damageHolder);
    if (m_Defense > 0) {
        UpdateAbrasion();
    } else {
        Drop();
    }
}

void Armor::PlayHitSounds(IDamageHolder* damageHolder) {
    if (!damageHolder) return;
    Vec2 side = damageHolder->GetDamagePosition();
    // A position of exactly (0, 0) stands for a hit from no side, which makes no sound.
    if (side.x == 0 && side.y == 0) return;
    FxProvider* fx = FxProvider::Current();
    if (!fx) return;
    if (isIron) fx->PlaySound("iron_hit");
    if (!hitSound.Empty()) fx->PlayClip(hitSound.Get());
}

void Armor::UpdateAbrasion() {
    if (!abrasionSprites.empty()) {
        int n = static_cast<int>(abrasionSprites.size());
        int i = AbrasionIndex(n);
        if (i >= 0 && i < n) {
            if (SpriteRenderer* sprite = spriteRenderer()) sprite->picture = abrasionSprites[i];
            m_RegionIndexLastUpdate = i;
        }
    }
    if (!abrasionNames.empty()) {
        int n = static_cast<int>(abrasionNames.size());
        int i = AbrasionIndex(n);
        // The clip is touched only when the index changes. The last index starts at 0, so unworn
        // armour leaves the clip as it is.
        if (i == m_RegionIndexLastUpdate || i < 0 || i >= n) return;
        MovieClip* clip = m_MasterMovieClip.Get();
        if (clip && m_ClipPart >= 0) {
            clip->SetPartPicture(m_ClipPart, abrasionNames[i]);
            clip->Refresh();
        }
        // Moves the container, not the armour, and only for pictures that have an offset; later
        // ones keep the last position.
        if (Object* container = m_Container.Get();
            container && i < static_cast<int>(translatesAfterAbrase.size())) {
            Vec2 at = translatesAfterAbrase[i];
            container->GetTransform().SetLocalPosition({at.x, at.y, 0});
        }
        m_RegionIndexLastUpdate = i;
    }
}

void Armor::Drop() {
    // A magnet may have emptied the armour already; it drops only once.
    if (m_Dropped) return;
    // Set before the rest because DefenseDamage comes here on every call while the defence is 0.
    m_Dropped = true;
    Creature* wearer = master.Get();
    MovieClip* clip = m_MasterMovieClip.Get();
    Object* copy = nullptr;
    if (clip && m_ClipPart >= 0) {
        // The copy is taken before the part is hidden, so it is made from the part as the wearer
        // still shows it.
        copy = MeshCloner::GetCenteredChildMesh(*clip, m_ClipPart);
        clip->SetPartVisible(m_ClipPart, false);
        clip->Refresh();
    } else {
        copy = MeshCloner::GetCenteredMesh(Owner());
    }
    if (copy) {
        // The piece has left its wearer: it keeps its own picture, without the wearer's tint or
        // a hit flash frozen into it.
        for (SpriteRenderer* sprite : copy->GetComponentsInChildren<SpriteRenderer>(true)) {
            const Material* material = sprite->ActiveMaterial();
            // Where the shader reads a flash channel, the colour's alpha carries the flash, so 0
            // means none; for other materials alpha 1 keeps the piece opaque.
            bool flashChannel = material && ReadsFlashChannel(material->GetShader());
            sprite->color = Color(1, 1, 1, flashChannel ? 0 : 1);
        }
        auto* drop = copy->AddComponent<DropController>();
        drop->velicity = kDropVelocity;
        drop->acceleration = kDropAcceleration;
        // The piece lands at the wearer's height, or at its own starting height when the wearer is
        // gone.
        drop->dropY = wearer ? wearer->GetTransform().Position().y : copy->GetTransform().Position().y;
        drop->lifeAfterDrop = kDropLifeAfterLanding;
        std::shared_ptr<const AnimatorController> tumble = dropAnimation.Get();
        // Without an animation of its own the armour uses the shared one; if that is missing too,
        // it falls without tumbling.
        if (!tumble) {
            if (FxProvider* fx = FxProvider::Current()) tumble = fx->GetAnimation("Rotating_360");
        }
        if (tumble) Animator::AddTo(*copy, tumble);
    }
    // The armour may sit on the wearer's own object; then only the armour itself goes.
    if (wearer && &wearer->Owner() == &Owner()) {
        SetEnabled(false);
    } else {
        // The object is deactivated, not destroyed, so spent and dropped can still be asked.
        Owner().SetActive(false);
    }
}

}  // namespace vorn::game
