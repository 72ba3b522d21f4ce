#pragma once
// The vorn command line.
#include <cstdint>
#include <span>
#include <string>

namespace vorn::app {

struct Options {
    bool help = false;
    bool headless = false;
    bool checkContent = false;
    bool dev = false;       // development run: readable JSON profiles in their own folder
    bool windowed = false;  // a window this run, whatever the stored screen mode
    bool autoplay = false;  // the game plays the level itself
    int64_t frames = -1;
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string scene;
    std::string level;
    std::string survival;  // a survival course, entered at `floor`
    int64_t floor = 0;     // 0: not given (the first floor)
    std::string script;
    std::string record;            // every input of the run is written there as a script
    std::string deck;              // --autoplay: packet names, comma-separated, instead of the chooser rule
    std::string log;               // file, "-" for standard output, empty for none
    std::string contentDir;        // replaces the authored content root
    std::string screenshot;        // headless: the PNG one frame is drawn into
    int64_t screenshotFrame = -1;  // the frame drawn; the last one when not given
    int screenshotWidth = 1920, screenshotHeight = 1080;
    bool screenshotSized = false;  // --screenshot-size was given
};

// One option: how it is read and what --help says of it. Parsing and --help both read the one
// table, so neither can miss an option.
struct CommandLineOption {
    const char* name;   // "--frames"
    const char* alias;  // another spelling, or null
    const char* value;  // the value's placeholder in --help, null for a switch
    // What the option needs when its value is missing ("a number of frames"), and when its value
    // is refused, if that says more.
    const char* needs;
    const char* refusedNeeds;
    const char* help;  // its lines in --help, joined by '\n'
    // Puts the value (null for a switch) into the options; false refuses the value.
    bool (*set)(Options& out, const char* value);
};

std::span<const CommandLineOption> CommandLineOptions();

// False with a message when the arguments make no sense.
bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error);
std::string HelpText();
void PrintHelp();

}  // namespace vorn::app
