#pragma once
// Where a lawn battle is in its course.
#include "engine/core/Fields.h"

namespace vorn::game {

enum class BattleState {
    Loading,     // the scene has started; the camera waits a second
    Previewing,  // the camera pans right over the standing preview zombies
    Choosing,    // the chooser is open (2 s without a seed bank)
    Closing,     // the camera pans back; packets ignore clicks
    GetSet,      // the start toast plays
    Battling,    // the spawner clock runs
    Won,         // the win toast waits for its click
    Leaving,     // the next scene is requested
    Lost,        // a zombie reached the house: game-over toast, then the dialog's restart
};
VORN_ENUM_NAMES(BattleState, "Loading", "Previewing", "Choosing", "Closing", "GetSet", "Battling", "Won",
                "Leaving", "Lost")

}  // namespace vorn::game
