#pragma once
// The vorn command line.
#include <cstdint>
#include <string>

namespace vorn::app {

struct Options {
    bool help = false;
    bool headless = false;
    bool checkContent = false;
    bool dev = false;  // development run: readable JSON profiles in their own folder
    int64_t frames = -1;
    uint64_t seed = 1;
    std::string scene;
    std::string level;
    std::string script;
    std::string log;               // file, "-" for standard output, empty for none
    std::string contentDir;        // replaces the authored content root
    std::string screenshot;        // headless: the PNG one frame is drawn into
    int64_t screenshotFrame = -1;  // the frame drawn; the last one when not given
};

// False with a message when the arguments make no sense.
bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error);
void PrintHelp();

}  // namespace vorn::app
