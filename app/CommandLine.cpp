#include "app/CommandLine.h"

#include <cstdio>
#include <cstdlib>

namespace vorn::app {

namespace {
bool ParseInt(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}
}  // namespace

void PrintHelp() {
    std::puts(
        "usage: vorn [options]\n"
        "  --headless         run without window or sound, as fast as possible (needs --frames);\n"
        "                     a window runs the same frames of 1/60 s at the pace of real time\n"
        "  --scene NAME       scene to start: content/scenes/NAME.json (default Demo)\n"
        "  --level FILE       level record to put in use (a content path, e.g. levels/A1.json);\n"
        "                     its scene is started unless --scene names one\n"
        "  --frames N         stop after N frames (a window without it runs until closed)\n"
        "  --seed S           seed of the game's random generator (default 1)\n"
        "  --script FILE      timed input for the run, in a window too (format: README.md,\n"
        "                     \"Scripted runs\")\n"
        "  --log FILE|-       write the run log to FILE, or to standard output with -\n"
        "  --check-content    load every scene, template and data asset, report every fault,\n"
        "                     exit non-zero when there is one\n"
        "  --content DIR      read content from DIR instead of the source tree's content/\n"
        "                     (the environment variable VORN_CONTENT_DIR does the same)\n"
        "  --screenshot FILE  headless: draw a frame with SDL's software renderer (offscreen, no\n"
        "                     display needed) and write it to FILE as a PNG\n"
        "  --screenshot-frame N  the frame to draw (default: the last one)\n"
        "  --dev              development run: profiles are kept as readable JSON in their own\n"
        "                     folder (Players_Editor), apart from the game's own\n"
        "  --help             this text");
}

bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 < argc) return argv[++i];
            error = arg + " needs " + what;
            return nullptr;
        };
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--dev") {
            out.dev = true;
        } else if (arg == "--check-content") {
            out.checkContent = true;
        } else if (arg == "--frames") {
            const char* v = value("a number of frames");
            if (!v) return false;
            if (!ParseInt(v, number) || number < 0) {
                error = "--frames needs a number of frames, not '" + std::string(v) + "'";
                return false;
            }
            out.frames = number;
        } else if (arg == "--seed") {
            const char* v = value("a number");
            if (!v) return false;
            if (!ParseInt(v, number)) {
                error = "--seed needs a number, not '" + std::string(v) + "'";
                return false;
            }
            out.seed = static_cast<uint64_t>(number);
        } else if (arg == "--scene") {
            const char* v = value("a scene name");
            if (!v) return false;
            out.scene = v;
        } else if (arg == "--level") {
            const char* v = value("the content path of a level record");
            if (!v) return false;
            out.level = v;
        } else if (arg == "--script") {
            const char* v = value("a script file");
            if (!v) return false;
            out.script = v;
        } else if (arg == "--log") {
            const char* v = value("a file, or - for standard output");
            if (!v) return false;
            out.log = v;
        } else if (arg == "--content") {
            const char* v = value("a folder");
            if (!v) return false;
            out.contentDir = v;
        } else if (arg == "--screenshot") {
            const char* v = value("a PNG file name");
            if (!v) return false;
            out.screenshot = v;
        } else if (arg == "--screenshot-frame") {
            const char* v = value("a frame number");
            if (!v) return false;
            if (!ParseInt(v, number) || number < 1) {
                error = "--screenshot-frame needs a frame number from 1, not '" + std::string(v) + "'";
                return false;
            }
            out.screenshotFrame = number;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    if (out.headless && out.frames < 0 && !out.checkContent) {
        error = "--headless needs --frames N";
        return false;
    }
    if (!out.screenshot.empty() && !out.headless) {
        error = "--screenshot needs --headless";
        return false;
    }
    if (out.screenshotFrame > 0 && out.screenshot.empty()) {
        error = "--screenshot-frame needs --screenshot";
        return false;
    }
    if (!out.screenshot.empty() && (out.frames < 1 || out.screenshotFrame > out.frames)) {
        error = "--screenshot needs a frame between 1 and --frames";
        return false;
    }
    if (out.scene.empty() && out.level.empty()) out.scene = "Demo";
    return true;
}

}  // namespace vorn::app
