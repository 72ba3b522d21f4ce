#pragma once
// The level in use: written by a level card (or the command line) just before its battle scene
// loads, read by the battle and, after it, by the award scene.
#include <memory>

#include "engine/core/Runtime.h"
#include "game/rules/levels/LevelAsset.h"

namespace vorn::game {

class LevelInUse : public EngineModule {
public:
    static LevelAsset* Get();
    // A record from content: the asset cache keeps it.
    static void Set(LevelAsset* level);
    // A record made at run time (a survival floor): kept until another replaces it.
    static void Set(std::shared_ptr<LevelAsset> level);

private:
    std::shared_ptr<LevelAsset> m_Level;
};

}  // namespace vorn::game
