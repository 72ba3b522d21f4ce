#pragma once
// First slice of the player's preferences: the two stored volumes that the music controller
// reads. The settings issue adds writing them, full screen and smooth animation.
namespace vorn::game {

class Settings {
public:
    // 1 when never stored.
    static float SoundVolume();
    static float MusicVolume();
};

}  // namespace vorn::game
