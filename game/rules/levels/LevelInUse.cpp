/*
 * Holds the level for the next battle in a module of the running runtime; both setters fill the
 * same shared pointer, whether or not it owns the record.
 */
#include "game/rules/levels/LevelInUse.h"

#include "engine/core/Log.h"
#include "game/rules/RuntimeModule.h"

namespace vorn::game {

// Null with no runtime or before a level was set, so callers must check.
LevelAsset* LevelInUse::Get() {
    Runtime* runtime = Runtime::TryCurrent();
    LevelInUse* slot = runtime ? runtime->GetModule<LevelInUse>() : nullptr;
    return slot ? slot->m_Level.get() : nullptr;
}

void LevelInUse::Set(LevelAsset* level) {
    // Not owned: an empty owner with the asset's address.
    Set(std::shared_ptr<LevelAsset>(std::shared_ptr<LevelAsset>(), level));
}

void LevelInUse::Set(std::shared_ptr<LevelAsset> level) {
    LevelInUse* slot = RuntimeModule<LevelInUse>();
    if (!slot) {
        Log::Error("a level was put in use with no game running");
        return;
    }
    slot->m_Level = std::move(level);
}

}  // namespace vorn::game
