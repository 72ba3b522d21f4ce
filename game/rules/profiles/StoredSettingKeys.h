#pragma once
// Every key the game keeps in the stored settings, with the value a read falls back to. The
// profile list is stored under PlayerManager::PlayerFolderName(), which differs between a
// development run and the shipped game.
namespace vorn::game::StoredSettingKeys {

inline constexpr const char* kSoundVolumn = "sound_volumn";  // float
inline constexpr float kSoundVolumnDefault = 1;
inline constexpr const char* kMusicVolumn = "music_volumn";  // float
inline constexpr float kMusicVolumnDefault = 1;
// Stored inverted: 0 means full screen is on.
inline constexpr const char* kFullScreen = "full_screen";  // int
inline constexpr int kFullScreenDefault = 0;
// Written at every change of screen mode (0 after going full screen, 1 after going to a window);
// never read.
inline constexpr const char* kFullscreenWritten = "fullscreen";  // int
// Stored inverted: 0 means smooth animation is on.
inline constexpr const char* kSmoothAnimation = "smooth_animation";  // int
inline constexpr int kSmoothAnimationDefault = 0;
// Whole seconds since 1970-01-01 00:00 UTC.
inline constexpr const char* kLastRewardDiamondTime = "last_reward_diamond_time";  // int
inline constexpr int kLastRewardDiamondTimeDefault = 0;

}  // namespace vorn::game::StoredSettingKeys
