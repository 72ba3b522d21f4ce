#include "game/screens/DialogBlocking.h"

#include "engine/audio/AudioSource.h"
#include "game/rules/RuntimeModule.h"
#include "game/screens/hud/HUD.h"

namespace vorn::game {

namespace {
// Kept by the runtime: it outlives scenes, and a new runtime starts afresh.
struct DialogCounts : EngineModule {
    unsigned showingCount{0u};
};
unsigned& ShowingCountSlot() {
    return RuntimeModule<DialogCounts>()->showingCount;
}

// The battle HUD blocks for dialogs of its own scene; a screen opened over the battle uses the
// dialog's own board.
HUD* HudOfScene(const Component& dialog) {
    HUD* hud = HUD::Current();
    return hud && hud->Owner().GetScene() == dialog.Owner().GetScene() ? hud : nullptr;
}
}  // namespace

unsigned DialogBlocking::ShowingCount() {
    return ShowingCountSlot();
}

void DialogBlocking::OnDialogShown(Component& dialog, Object* blockingBoard) {
    ++ShowingCountSlot();
    for (AudioSource* source : dialog.Owner().GetComponentsInChildren<AudioSource>(true))
        source->SetPlaysWhilePaused(true);
    if (HUD* hud = HudOfScene(dialog))
        hud->SetBlockClicks(true);
    else if (blockingBoard)
        blockingBoard->SetActive(true);
}

void DialogBlocking::OnDialogHidden(Component& dialog, Object* blockingBoard) {
    if (ShowingCountSlot() > 0) --ShowingCountSlot();
    if (Runtime::Current().IsTearingDown()) return;  // the scene goes, and its boards with it
    if (HUD* hud = HudOfScene(dialog)) {
        if (ShowingCountSlot() == 0 && !hud->BlockHeldByResult()) hud->SetBlockClicks(false);
    } else if (blockingBoard) {
        blockingBoard->SetActive(false);
    }
}

}  // namespace vorn::game
