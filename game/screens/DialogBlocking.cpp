#include "game/screens/DialogBlocking.h"

#include "engine/audio/AudioSource.h"
#include "game/screens/hud/HUD.h"

namespace vorn::game {

namespace {
StaticSlot<unsigned> s_ShowingCount(0u);

// The battle HUD blocks for dialogs of its own scene; a screen opened over the battle uses the
// dialog's own board.
HUD* HudOfScene(const Component& dialog) {
    HUD* hud = HUD::Current();
    return hud && hud->Owner().GetScene() == dialog.Owner().GetScene() ? hud : nullptr;
}
}  // namespace

unsigned DialogBlocking::ShowingCount() {
    return *s_ShowingCount;
}

void DialogBlocking::OnDialogShown(Component& dialog, Object* blockingBoard) {
    ++*s_ShowingCount;
    for (AudioSource* source : dialog.Owner().GetComponentsInChildren<AudioSource>(true))
        source->SetPlaysWhilePaused(true);
    if (HUD* hud = HudOfScene(dialog))
        hud->SetBlockClicks(true);
    else if (blockingBoard)
        blockingBoard->SetActive(true);
}

void DialogBlocking::OnDialogHidden(Component& dialog, Object* blockingBoard) {
    if (*s_ShowingCount > 0) --*s_ShowingCount;
    if (Runtime::Current().IsTearingDown()) return;  // the scene goes, and its boards with it
    if (HUD* hud = HudOfScene(dialog)) {
        if (*s_ShowingCount == 0 && !hud->BlockHeldByResult()) hud->SetBlockClicks(false);
    } else if (blockingBoard) {
        blockingBoard->SetActive(false);
    }
}

}  // namespace vorn::game
