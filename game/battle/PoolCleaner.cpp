#include "game/battle/PoolCleaner.h"

#include "engine/anim/MovieClip.h"

namespace vorn::game {

void PoolCleaner::Start() {
    Super::Start();
    // Standing still on land until it is set off.
    if (MovieClip* clip = movieClip(); clip && clip->HasSequence(kLandSequence))
        clip->GotoAndStop(clip->FirstFrame(kLandSequence));
}

VORN_REGISTER_COMPONENT_PLAIN(PoolCleaner, "Game::PoolCleaner");

}  // namespace vorn::game
