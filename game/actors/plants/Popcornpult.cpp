/*
 * Turns the time the plant has stood into a stage of 0, 1 or 2, which picks both the hand's
 * picture and the projectile template.
 */
#include "game/actors/plants/Popcornpult.h"

#include "engine/core/Core.h"

namespace vorn::game {

void Popcornpult::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("popcornSmall", popcornSmall);
    v.Field("popcornMedium", popcornMedium);
    v.Field("popcornLarge", popcornLarge);
    v.Field("projectileSmall", projectileSmall);
    v.Field("projectileMedium", projectileMedium);
    v.Field("projectileLarge", projectileLarge);
}

void Popcornpult::Start() {
    Super::Start();
    // No stage is -1, so the first Update after this shows a picture even at stage 0.
    m_ShownStage = -1;
}

void Popcornpult::Update() {
    Super::Update();
    // Time runs with the plant's speed: at speed 0.5 the medium stage comes after 120 seconds, not
    // 60.
    m_ExistTime += Time::DeltaTime() * speed();
    const int stage = Stage();
    if (stage == m_ShownStage) return;
    m_ShownStage = stage;
    ShowAmmunition(stage == 2 ? popcornLarge : stage == 1 ? popcornMedium : popcornSmall);
}

void Popcornpult::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    for (const std::string* region : {&popcornSmall, &popcornMedium, &popcornLarge})
        if (!region->empty()) check.Picture(*region, "popcorn");
}

Object* Popcornpult::GetTemplateProjectile() {
    const int stage = Stage();
    return (stage == 2 ? projectileLarge : stage == 1 ? projectileMedium : projectileSmall).Get();
}

VORN_REGISTER_COMPONENT_PLAIN(Popcornpult, "Game::Popcornpult");

}  // namespace vorn::game
