#pragma once
// What every dialog does when it is shown or hidden: count it, block the clicks behind it, let
// its sounds play through the audio pause, start its animations over.
//
// One count serves all dialog types, so the lawn takes clicks again only when the last dialog of
// any type closes. A block held by the battle's result (the win toast, the defeat) is never
// released by a dialog.
#include "engine/core/Core.h"

namespace vorn::game {

class DialogBlocking {
public:
    static void OnDialogShown(Component& dialog, Object* blockingBoard);
    static void OnDialogHidden(Component& dialog, Object* blockingBoard);
    // Dialogs of every type shown now.
    static unsigned ShowingCount();
};

}  // namespace vorn::game
