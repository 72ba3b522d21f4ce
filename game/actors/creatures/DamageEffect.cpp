/*
 * Shows a creature's wear by swapping pictures as its hit points fall. Start looks up the clip
 * part and the pictures once; Update turns the hit points into a step and acts only when the step
 * changes. The pictures go to a part of the creature's clip when `states` is filled, otherwise to
 * a separate sprite. ShowRegion can also shift this object through a container made in Start.
 */
#include "game/actors/creatures/DamageEffect.h"

#include <cmath>

#include "engine/anim/MovieClip.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

void DamageEffect::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("targetClipPart", targetClipPart);
    v.Field("states", states);
    v.Field("targetSprite", targetSprite);
    v.Field("sprites", sprites);
    v.Field("translatesAfterAbrase", translatesAfterAbrase);
}

// Splits the lost health into `count` equal steps. With maxHp 200 and 4 pictures, 151 hit points
// give 0, 150 give 1 and 50 give 3; at 0 the result is 4, one past the last picture.
int DamageEffect::PictureIndex(float maxHp, float hp, int count) {
    // Also catches a NaN maxHp. The count is out of range on purpose, so Update shows nothing new.
    if (!(maxHp > 0)) return count;
    return static_cast<int>(std::floor((maxHp - hp) / maxHp * static_cast<float>(count)));
}

void DamageEffect::Start() {
    Creature* creature = Owner().GetComponentInParent<Creature>();
    m_Creature = creature;
    if (!creature) {
        Log::Warn("DamageEffect on '" + Owner().Name() + "' belongs to no creature");
        return;
    }
    // The container hangs below the creature, so an effect on the creature's own object must not
    // go into it: the creature would become a child of its own child.
    if (!translatesAfterAbrase.empty() && &creature->Owner() != &Owner()) {
        // As for armour: a holder moves this object per picture without touching its own layout.
        Object* container = Object::Create(Owner().Name() + " Container", &creature->GetTransform());
        container->GetTransform().SetLocalPosition({0, 0, 0});
        GetTransform().SetParent(&container->GetTransform(), true);
        m_Container = container;
    }
    if (states.empty()) return;
    MovieClip* clip = creature->movieClip();
    m_Clip = clip;
    if (!clip || !clip->Asset()) {
        Log::Warn("DamageEffect on '" + Owner().Name() + "': the creature has no clip for its pictures");
        return;
    }
    m_ClipPart = clip->PartIndex(targetClipPart);
    if (m_ClipPart < 0)
        Log::Warn("DamageEffect on '" + Owner().Name() + "': the creature's clip has no part '" +
                  targetClipPart + "'");
    for (const std::string& name : states) {
        int picture = name.empty() ? -1 : clip->Asset()->FindPicture(name);
        if (picture < 0 && !name.empty())
            Log::Warn("DamageEffect on '" + Owner().Name() + "': the creature's clip has no picture '" +
                      name + "'");
        // An entry is added even for an empty or unknown name, so that m_Regions keeps the same
        // indexes as `states`.
        m_Regions.push_back(picture);
    }
}

void DamageEffect::Update() {
    Creature* creature = m_Creature.Get();
    if (!creature || !creature->IsActiveAndEnabled()) return;
    int n = static_cast<int>(states.empty() ? sprites.size() : states.size());
    if (n == 0) return;
    int index = PictureIndex(creature->maxHp, creature->hp(), n);
    // Out-of-range steps keep the last picture: at 0 hit points the index equals n, so death does
    // not change it.
    if (index == m_LastFrameStateIndex || index < 0 || index >= n) return;
    m_LastFrameStateIndex = index;
    if (!states.empty()) {
        ShowRegion(index);
    } else if (SpriteRenderer* sprite = targetSprite.Get()) {
        sprite->picture = sprites[static_cast<size_t>(index)];
    }
}

void DamageEffect::ShowRegion(int index) {
    MovieClip* clip = m_Clip.Get();
    if (clip && m_ClipPart >= 0) {
        const std::string& name = states[static_cast<size_t>(index)];
        if (name.empty()) {
            // An empty name hides the part for this step. A later step with a known picture resets
            // the visibility first, or the part would stay hidden.
            clip->SetPartVisible(m_ClipPart, false);
        } else if (m_Regions[static_cast<size_t>(index)] >= 0) {
            clip->ResetPartVisible(m_ClipPart);
            clip->SetPartPicture(m_ClipPart, name);
        }
        clip->Refresh();
    }
    // Runs even without a usable clip part. When the list is shorter than the pictures, later
    // steps leave the container where it was.
    if (Object* container = m_Container.Get();
        container && index < static_cast<int>(translatesAfterAbrase.size())) {
        Vec2 at = translatesAfterAbrase[static_cast<size_t>(index)];
        container->GetTransform().SetLocalPosition({at.x, at.y, 0});
    }
}

VORN_REGISTER_COMPONENT_PLAIN(DamageEffect, "Game::DamageEffect");

}  // namespace vorn::game
