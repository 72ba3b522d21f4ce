/*
 * Reads each volume from the stored settings on every call, passing the key's default for a volume
 * that was never stored.
 */
#include "game/screens/Settings.h"

#include "engine/platform/StoredSettings.h"
#include "game/progression/StoredSettingKeys.h"

namespace vorn::game {

float Settings::SoundVolume() {
    return StoredSettings::GetFloat(StoredSettingKeys::kSoundVolumn, StoredSettingKeys::kSoundVolumnDefault);
}

float Settings::MusicVolume() {
    return StoredSettings::GetFloat(StoredSettingKeys::kMusicVolumn, StoredSettingKeys::kMusicVolumnDefault);
}

}  // namespace vorn::game
