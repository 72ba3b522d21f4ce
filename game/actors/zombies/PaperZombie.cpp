/*
 * Plays the loss of the newspaper as a one-way change. A hit that the zombie survives without
 * paper starts Gasp, the state rule then stands aside, and the end event of that sequence swaps
 * the head and requests the mad walk. From there on the rule picks the NoPaper sequences while
 * PaperLeft is false.
 */
#include "game/actors/zombies/PaperZombie.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/creatures/Armor.h"
#include "game/lawn/FxProvider.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT(PaperZombie, "Game::PaperZombie", [](TypeBuilder<PaperZombie>& t) {
    t.Method("Trigger_AfterGasp", &PaperZombie::Trigger_AfterGasp);
});

void PaperZombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("paper", paper);
    v.Field("rarrghSound", rarrghSound);
    v.Field("surprise", surprise);
}

void PaperZombie::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    check.Sequence("Walk_NoPaper", "Walk_NoPaper").Sequence("Eat_NoPaper", "Eat_NoPaper");
    check.Sequence("Gasp", "Gasp").Picture(kMadHead, "upperHead");
}

void PaperZombie::Start() {
    Super::Start();
    if (MovieClip* clip = movieClip()) clip->AddEndEvent("Gasp", *this, &PaperZombie::Trigger_AfterGasp);
}

bool PaperZombie::PaperLeft() const {
    const Armor* armor = paper.Get();
    return armor && armor->defense() > 0;
}

float PaperZombie::GetMoveSpeed() const {
    MovieClip* clip = movieClip();
    // The base would count this state as a walk too, at speed 1, so it is caught first.
    if (clip && clip->State() == "Walk_NoPaper") return kMadSpeed;
    return Super::GetMoveSpeed();
}

void PaperZombie::ApplyStateRule() {
    MovieClip* clip = movieClip();
    // Gasp is left alone, or the next frame would replace it and its end event might never come.
    if (!clip || clip->State() == "Death" || clip->State() == "Gasp") return;
    bool reading = PaperLeft();
    if (HasLiveTarget())
        RequestState(reading ? "Eat" : "Eat_NoPaper");
    else
        RequestState(reading ? "Walk" : "Walk_NoPaper");
}

void PaperZombie::OnGetDamage(Damage damage, IDamageHolder* damageHolder) {
    Super::OnGetDamage(damage, damageHolder);
    // Checked after the base has handled the damage, so the hit that breaks the paper counts. An
    // unset paper counts as gone, so the first survived hit then sets off the gasp.
    if (!m_gasped && isAlive() && !PaperLeft()) Gasp();
}

void PaperZombie::Gasp() {
    m_gasped = true;
    RequestState("Gasp");
    Transform& transform = GetTransform();
    if (Object* source = surprise.Get()) {
        Vec3 at = transform.Position();
        BoxCollider* box = collider.Get();
        float height = box ? box->Size().y : 0.0f;
        // At x 5 with scale 1 it appears at 4.7; without a collider it appears at the height of
        // the feet.
        Object* shown =
            Instantiate(*source, Vec3{at.x - kSurpriseAhead * transform.LocalScale().x, at.y + height, at.z});
        shown->GetTransform().SetRotation(transform.Rotation());
    }
    if (FxProvider* fx = FxProvider::Current()) fx->PlayClip(rarrghSound.Get());
}

void PaperZombie::Trigger_AfterGasp() {
    if (!isAlive()) return;
    if (MovieClip* clip = movieClip()) {
        if (ClipPart head = upperHead.Empty() ? ClipPart{} : ResolveClipPart(clip, upperHead)) {
            head.SetPicture(kMadHead);
            clip->Refresh();
        }
    }
    RequestState("Walk_NoPaper");
}

}  // namespace vorn::game
