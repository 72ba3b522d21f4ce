/*
 * Breaks a limb off once: copies the part's look into a falling object, dresses the stump, then
 * hides the original part. The copy is taken first, while the part still has its unbroken look.
 */
#include "game/actors/zombies/ZombieLimb.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPart.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/effects/MeshCloner.h"
#include "game/actors/zombies/Zombie.h"
#include "game/lawn/FxProvider.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(ZombieLimb, "Game::ZombieLimb");

void ZombieLimb::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("part", part);
    v.Field("variableObject", variableObject);
    v.Field("variableObjectRegionName", variableObjectRegionName);
}

Object* ZombieLimb::Crack(Zombie& zombie, bool isArm) {
    if (m_Cracked) return nullptr;
    // Set before the clip is checked, so a call that finds no clip also uses up the single break.
    m_Cracked = true;
    MovieClip* clip = zombie.movieClip();
    if (!clip) return nullptr;
    ClipPart limb = ResolveClipPart(clip, part);
    Object* copy = limb ? MeshCloner::GetCenteredChildMesh(*clip, limb.Index()) : nullptr;
    const Vec3 at = zombie.GetTransform().Position();
    if (copy) {
        copy->GetTransform().SetLocalScale(zombie.GetTransform().LocalScale());
        auto* drop = copy->AddComponent<DropController>();
        drop->acceleration = kAcceleration;
        drop->lifeAfterDrop = kLifeAfterLanding;
        if (isArm) {
            // With the zombie at y 2 the arm drops to 1.5, while a head drops to 2.
            drop->dropY = at.y + kArmFloor;
        } else {
            drop->dropY = at.y;
            drop->velicity = kHeadVelocity;
        }
        if (FxProvider* fx = FxProvider::Current()) {
            if (auto tumble = fx->GetAnimation(isArm ? "Rotating_90" : "Rotating_180"))
                Animator::AddTo(*copy, tumble);
        }
    }
    // An empty reference gives an empty part, which skips the stump picture.
    ClipPart stump = variableObject.Empty() ? ClipPart{} : ResolveClipPart(clip, variableObject);
    if (stump) {
        stump.SetPicture(variableObjectRegionName);
        clip->Refresh();
    }
    if (FxProvider* fx = FxProvider::Current()) fx->PlaySoundAtPoint("limbs_pop", at);
    // When the stump is drawn on the limb's own part, hiding that part would also hide the stump
    // picture just set, so it stays visible.
    if (limb && !(stump && stump == limb)) {
        limb.SetVisible(false);
        clip->Refresh();
    }
    return copy;
}

}  // namespace vorn::game
