/*
 * Turns the argument list into an Options by looking each argument up in one table, whose rows
 * hold the setter to run and the words for errors and help. A setter judges one value on its own;
 * rules between options wait until the whole line is read, so options may come in any order.
 * Parsing stops at the first problem with a message in error, and out may then be partly filled.
 * The default scene is filled in last, after the checks have passed.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vorn::app {

namespace {
// Digits only: no sign, no spaces, nothing after, and within the type's range.
bool ParseWhole(const char* text, uint64_t& out) {
    const char* end = text + std::strlen(text);
    if (text == end || *text < '0' || *text > '9') return false;
    auto [stop, problem] = std::from_chars(text, end, out);
    // For "12a" the number reads as 12 but stop rests on the 'a', so the text is refused. A number
    // too big for 64 bits sets problem and leaves out as it was.
    return problem == std::errc() && stop == end;
}

// A run longer than this (about 19 days of frames) is a mistake, not a run.
constexpr int64_t kMaxFrames = 100'000'000;

// The member is a template argument, so each flag gets a plain function of its own that fits the
// table's set pointer.
template <bool Options::*Flag>
bool Switch(Options& out, const char*) {
    out.*Flag = true;
    return true;
}

// Takes any text, even an empty one, which the later checks treat as if the option had not been
// given.
template <std::string Options::*Field>
bool Text(Options& out, const char* value) {
    out.*Field = value;
    return true;
}

// Smallest differs by option: --floor and --screenshot-frame start at 1, so 0 or less can stand
// for "not given", while --frames accepts 0 and keeps -1 for that.
template <int64_t Options::*Field, int64_t Smallest>
bool Count(Options& out, const char* value) {
    uint64_t number = 0;
    // The upper limit holds for floor numbers too, and keeps them small enough for the int that
    // main narrows them to.
    if (!ParseWhole(value, number) || number < uint64_t(Smallest) || number > uint64_t(kMaxFrames))
        return false;
    out.*Field = static_cast<int64_t>(number);
    return true;
}

// WxH, each side from 16 to 8192 pixels.
bool ScreenshotSize(Options& out, const char* value) {
    // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
    // "600x2" is not all digits.
    const char* cross = std::strchr(value, 'x');
    if (!cross) return false;
    std::string width(value, cross);
    uint64_t w = 0, h = 0;
    if (!ParseWhole(width.c_str(), w) || !ParseWhole(cross + 1, h)) return false;
    constexpr uint64_t kSmallest = 16, kLargest = 8192;
    if (w < kSmallest || h < kSmallest || w > kLargest || h > kLargest) return false;
    // Reached only when both sides have passed, so a refused size leaves the default width and
    // height in place.
    out.screenshotWidth = static_cast<int>(w);
    out.screenshotHeight = static_cast<int>(h);
    out.screenshotSized = true;
    return true;
}

bool Seed(Options& out, const char* value) {
    // The value alone cannot show that a seed was given, since --seed 1 equals the default. main
    // compares the seed with a recorded script's only when this is set.
    out.seedGiven = true;
    return ParseWhole(value, out.seed);
}

// In the order --help lists them.
const CommandLineOption kOptions[] = {
    {"--headless", nullptr, nullptr, nullptr, nullptr,
     "run without window or sound, as fast as possible (needs --frames);\n"
     "a window runs the same frames of 1/60 s at the pace of real time",
     Switch<&Options::headless>},
    {"--scene", nullptr, "NAME", "a scene name", nullptr,
     "scene to start: content/scenes/NAME.json (default Main; the engine demo is Demo)",
     Text<&Options::scene>},
    {"--level", nullptr, "FILE", "the content path of a level record", nullptr,
     "level record to put in use (a content path, e.g. levels/A1.json);\n"
     "its scene is started unless --scene names one",
     Text<&Options::level>},
    {"--survival", nullptr, "FILE", "the content path of a survival course", nullptr,
     "survival course to enter a floor of (a content path, e.g.\n"
     "levels/day/Survival.json); the floor is generated and its scene started",
     Text<&Options::survival>},
    {"--floor", nullptr, "N", "a floor number", "a floor number from 1 to 100000000",
     "the floor of --survival to enter (default 1)", Count<&Options::floor, 1>},
    {"--frames", nullptr, "N", "a number of frames", "a number of frames from 0 to 100000000",
     "stop after N frames (a window without it runs until closed)", Count<&Options::frames, 0>},
    {"--seed", nullptr, "S", "a number", "a whole number from 0 to 18446744073709551615",
     "seed of the game's random generator (default 1)", Seed},
    {"--script", nullptr, "FILE", "a script file", nullptr,
     "timed input for the run, in a window too (format: README.md,\n"
     "\"Scripted runs\")",
     Text<&Options::script>},
    {"--autoplay", nullptr, nullptr, nullptr, nullptr,
     "with --level: the game plays the level itself through pointer input,\n"
     "from what the screen shows, and logs the result",
     Switch<&Options::autoplay>},
    {"--deck", nullptr, "NAMES", "packet names separated by commas", nullptr,
     "with --autoplay: the packets the chooser takes, by the plants' names\n"
     "(e.g. PeaShooter,SunFlower), instead of its own rule",
     Text<&Options::deck>},
    {"--record", nullptr, "FILE", "a file to write", nullptr,
     "write every input of the run (window or headless) to FILE as a\n"
     "script; vorn --headless --script FILE replays it",
     Text<&Options::record>},
    {"--log", nullptr, "FILE|-", "a file, or - for standard output", nullptr,
     "write the run log to FILE, or to standard output with -", Text<&Options::log>},
    {"--check-content", nullptr, nullptr, nullptr, nullptr,
     "load every scene, template and data asset, report every fault,\n"
     "exit non-zero when there is one",
     Switch<&Options::checkContent>},
    {"--content", nullptr, "DIR", "a folder", nullptr,
     "read content from DIR instead of the source tree's content/\n"
     "(the environment variable VORN_CONTENT_DIR does the same)",
     Text<&Options::contentDir>},
    {"--screenshot", nullptr, "FILE", "a PNG file name", nullptr,
     "headless: draw a frame with SDL's software renderer (offscreen, no\n"
     "display needed) and write it to FILE as a PNG",
     Text<&Options::screenshot>},
    {"--screenshot-frame", nullptr, "N", "a frame number", "a frame number from 1 to 100000000",
     "the frame to draw (default: the last one)", Count<&Options::screenshotFrame, 1>},
    {"--screenshot-size", nullptr, "WxH", "a size such as 800x600", "a size WxH, each side from 16 to 8192",
     "the screen size the screenshot is drawn at (default 1920x1080)", ScreenshotSize},
    {"--windowed", nullptr, nullptr, nullptr, nullptr,
     "play in a window this run, even when full screen is the stored\n"
     "setting (which stays as it is)",
     Switch<&Options::windowed>},
    {"--dev", nullptr, nullptr, nullptr, nullptr,
     "development run: profiles are kept as readable JSON in their own\n"
     "folder (Players_Editor), apart from the game's own",
     Switch<&Options::dev>},
    {"--help", "-h", nullptr, nullptr, nullptr, "this text", Switch<&Options::help>},
};

// Matches the whole argument exactly, so "--frames=60" is not found: a value has to be an argument
// of its own. The pointer leads into the static table and stays valid.
const CommandLineOption* FindOption(const std::string& arg) {
    for (const CommandLineOption& option : kOptions)
        if (arg == option.name || (option.alias && arg == option.alias)) return &option;
    return nullptr;
}

// Checks between options, once all of them are read.
bool CheckCombination(const Options& out, std::string& error) {
    // A recorded script knows its length (checked once the script is read).
    if (out.headless && out.frames < 0 && !out.checkContent && out.script.empty()) {
        // A negative count means that --frames was not given; --frames 0 gets past this check.
        error = "--headless needs --frames N";
        return false;
    }
    if (!out.deck.empty() && !out.autoplay) {
        error = "--deck needs --autoplay";
        return false;
    }
    // main hands the run a single level path, filled from one of these two options, so only one of
    // them could take effect.
    if (!out.survival.empty() && !out.level.empty()) {
        error = "--survival and --level each name the level to play: give one";
        return false;
    }
    if (out.floor > 0 && out.survival.empty()) {
        error = "--floor needs --survival";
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
    // A --survival course does not satisfy this: autoplay asks for --level itself.
    if (out.autoplay && out.level.empty()) {
        error = "--autoplay needs --level FILE";
        return false;
    }
    if (out.screenshotSized && out.screenshot.empty()) {
        error = "--screenshot-size needs --screenshot";
        return false;
    }
    // Without --screenshot-frame the field is -1 and passes the second test, and main then asks
    // for the last frame. With --frames 60, frame 60 is accepted and 61 refused. The count has to
    // come from --frames here, even when a script is given.
    if (!out.screenshot.empty() && (out.frames < 1 || out.screenshotFrame > out.frames)) {
        error = "--screenshot needs a frame between 1 and --frames";
        return false;
    }
    return true;
}
}  // namespace

std::span<const CommandLineOption> CommandLineOptions() {
    return kOptions;
}

std::string HelpText() {
    // Help lines start in this column; a longer name and value push only their own line.
    constexpr size_t kNameWidth = 17;
    // 2 + 17 + 2 = 21 blanks, which puts continued lines right under the text that follows a short
    // label.
    const std::string indent(2 + kNameWidth + 2, ' ');
    std::string text = "usage: vorn [options]\n";
    for (const CommandLineOption& option : kOptions) {
        std::string label = option.name;
        if (option.value) label += std::string(" ") + option.value;
        // The min keeps the unsigned subtraction from wrapping round. "--headless" has 10
        // characters and gets 7 blanks; "--screenshot-size WxH" has 21 and gets none, only the two
        // spaces after it.
        text += "  " + label + std::string(kNameWidth - std::min(kNameWidth, label.size()), ' ') + "  ";
        for (const char* line = option.help; *line;) {
            const char* end = line;
            while (*end && *end != '\n') ++end;
            // The first piece follows the label on the same line, so only the later ones are
            // indented.
            if (line != option.help) text += indent;
            text.append(line, end);
            text += "\n";
            // Steps over a newline but stays on the terminating zero, where the loop's test has to
            // find it.
            line = *end ? end + 1 : end;
        }
    }
    return text;
}

void PrintHelp() {
    std::fputs(HelpText().c_str(), stdout);
}

bool ParseCommandLine(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const CommandLineOption* option = FindOption(arg);
        if (!option) {
            error = "unknown option '" + arg + "'";
            return false;
        }
        const char* value = nullptr;
        if (option->value) {
            // The next argument is taken as it stands, even with a leading dash; "--log -" relies
            // on this.
            if (i + 1 >= argc) {
                error = arg + " needs " + option->needs;
                return false;
            }
            value = argv[++i];
        }
        if (!option->set(out, value)) {
            // A missing value and a refused one can read differently: a bare --floor needs "a
            // floor number", while --floor 0 is told "a floor number from 1 to 100000000".
            const char* needs = option->refusedNeeds ? option->refusedNeeds : option->needs;
            // value is not null here: it is null only for switches, and their setter does not
            // refuse.
            error = arg + " needs " + needs + ", not '" + value + "'";
            return false;
        }
    }
    if (!CheckCombination(out, error)) return false;
    // With a level or a course given, scene stays empty, which leaves the choice of scene to that
    // level.
    if (out.scene.empty() && out.level.empty() && out.survival.empty()) out.scene = "Main";
    return true;
}

}  // namespace vorn::app
