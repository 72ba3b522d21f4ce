#pragma once
// What the game knows about its own run: its version, whether this is a development run
// (`--dev`: readable records in their own folders) and whether someone asked it to quit. The
// two flags belong to the current runtime (engine/core/RuntimeState.h).
#include <string>

namespace vorn {

class Application {
public:
    static const std::string& Version();
    static bool IsDevRun();
    static void SetDevRun(bool dev);
    // Asks the program to end; the main loop checks QuitRequested after every frame.
    static void Quit();
    static bool QuitRequested();
};

}  // namespace vorn
