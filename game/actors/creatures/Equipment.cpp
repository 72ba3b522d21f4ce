/*
 * Copies the wearer's colour, every frame, onto whatever draws the worn piece: its movie clip, its
 * sprite or both. Awake finds the drawing components and, if need be, the wearer; Update works
 * from those references and leaves the colours alone while there is no wearer.
 */
#include "game/actors/creatures/Equipment.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Equipment, "Game::Equipment");

void Equipment::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("master", master);
    v.Field("isIron", isIron);
    v.Field("absorbedSprite", absorbedSprite);
}

void Equipment::Awake() {
    Super::Awake();
    m_MovieClip = GetComponent<MovieClip>();
    m_SpriteRenderer = GetComponent<SpriteRenderer>();
    if (!master) {
        // The search starts at the parent, so a creature component on this same object is not
        // taken for the wearer.
        if (Object* parent = Owner().ParentObject()) master = parent->GetComponentInParent<Creature>();
    }
}

MovieClip* Equipment::movieClip() const {
    return m_MovieClip.Get();
}

SpriteRenderer* Equipment::spriteRenderer() const {
    return m_SpriteRenderer.Get();
}

void Equipment::Update() {
    Super::Update();
    Creature* wearer = master.Get();
    if (!wearer) return;
    Color tint = wearer->color();
    if (MovieClip* clip = m_MovieClip.Get()) clip->SetTint(tint);
    if (SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->color = tint;
}

}  // namespace vorn::game
