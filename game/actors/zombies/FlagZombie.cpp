/*
 * Toggles clip parts at two moments: the flag is hidden as health runs out, before the base
 * handles death, and the arms are swapped when DropFlag is called.
 */
#include "game/actors/zombies/FlagZombie.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT(FlagZombie, "Game::FlagZombie",
                        [](TypeBuilder<FlagZombie>& t) { t.Method("DropFlag", &FlagZombie::DropFlag); });

void FlagZombie::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("flag", flag);
    v.Field("arms", arms);
    v.Field("doorArms", doorArms);
}

void FlagZombie::CheckClipUse(ClipCheck& check) const {
    Super::CheckClipUse(check);
    if (!flag.Empty()) check.Part(flag.PartName(), "flag");
    if (!arms.Empty()) check.Part(arms.PartName(), "arms");
    if (!doorArms.Empty()) check.Part(doorArms.PartName(), "doorArms");
}

void FlagZombie::OnNoHp() {
    ShowPart(flag, false);
    Super::OnNoHp();
}

// ShowPart skips empty references, so a variant without one of these arm parts can still call
// this.
void FlagZombie::DropFlag() {
    ShowPart(arms, true);
    ShowPart(doorArms, false);
}

}  // namespace vorn::game
