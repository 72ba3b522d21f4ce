#pragma once
// The clip library: finds sounds by name in every content root (the source tree's content/ and
// the build folder's generated content/), loads each file once and keeps it for the run. A
// missing or unreadable clip is warned about once, by name, and reads as null. The library and
// its roots belong to the current runtime.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vorn {

class AudioClips {
public:
    // "click" -> content/sounds/click.wav ("ui/click" and "click.wav" work too). The clip is
    // named without the extension.
    static AudioClipHandle Load(std::string_view name);
    // "day_theme" -> content/music/day_theme.wav.
    static AudioClipHandle LoadMusic(std::string_view name);
    // A path relative to content/, as designer fields hold it: "sounds/click.wav",
    // "music/day_theme.wav". The folder decides whether it is an effect or music.
    static AudioClipHandle LoadPath(std::string_view contentPath);

    // Searched in order; the first root holding the file wins.
    static void SetContentRoots(std::vector<std::string> roots);
    static const std::vector<std::string>& ContentRoots();
    static std::vector<std::string> DefaultContentRoots();
};

}  // namespace vorn
