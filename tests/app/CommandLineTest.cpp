/*
 * Checks the command line parser against two tables and the help text against the option list.
 * Both tables go through Parse, which builds an argv as the system would and returns the result,
 * the options and the error together. The first and last tests also walk CommandLineOptions(), so
 * an option without an accepting case or a help entry fails. Messages are compared as whole
 * strings, so a change of wording has to be made here as well.
 */
#include <functional>
#include <set>
#include <sstream>

#include "app/CommandLine.h"

namespace vorn::app {
namespace {

using Args = std::vector<std::string>;

// Each parse starts from fresh Options, so a field no argument touches holds its default and one
// case cannot leak into the next.
struct Parsed {
    bool ok = false;
    Options options;
    std::string error;
};

// args comes by value: the strings the pointers lead to belong to this call and live until the
// parser returns.
Parsed Parse(Args args) {
    // The program name takes argv[0], so {"--frames", "5"} arrives as three arguments. It goes in
    // before any pointer is taken, because inserting moves the strings.
    args.insert(args.begin(), "vorn");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    Parsed out;
    // argv has no closing null pointer here, so the parser has to stop by the count.
    out.ok = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out.options, out.error);
    return out;
}

TEST(CommandLineTest, EveryOptionSetsItsField) {
    // The rows include limits and defaults: 0 and 100000000 frames, the largest 64-bit seed, and
    // no arguments at all, which gives scene Main, seed 1 and frames -1. A level or survival run
    // expects the scene name to be empty instead of Main.
    const struct {
        Args args;
        std::function<bool(const Options&)> holds;
    } cases[] = {
        {{"--headless", "--frames", "5"}, [](const Options& o) { return o.headless && o.frames == 5; }},
        {{"--scene", "Lawn"}, [](const Options& o) { return o.scene == "Lawn"; }},
        {{"--level", "levels/day/FrontYard1.json"},
         [](const Options& o) { return o.level == "levels/day/FrontYard1.json" && o.scene.empty(); }},
        {{"--survival", "levels/day/Survival.json", "--floor", "50"},
         [](const Options& o) {
             return o.survival == "levels/day/Survival.json" && o.floor == 50 && o.scene.empty();
         }},
        {{"--frames", "0"}, [](const Options& o) { return o.frames == 0; }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == UINT64_MAX; }},
        {{"--frames", "100000000"}, [](const Options& o) { return o.frames == 100000000; }},
        {{"--script", "run.txt"}, [](const Options& o) { return o.script == "run.txt"; }},
        {{"--log", "-"}, [](const Options& o) { return o.log == "-"; }},
        {{"--check-content"}, [](const Options& o) { return o.checkContent; }},
        {{"--content", "/tmp/c"}, [](const Options& o) { return o.contentDir == "/tmp/c"; }},
        {{"--screenshot", "s.png", "--headless", "--frames", "9"},
         [](const Options& o) { return o.screenshot == "s.png" && o.screenshotFrame == -1; }},
        {{"--screenshot-frame", "4", "--screenshot", "s.png", "--headless", "--frames", "9"},
         [](const Options& o) { return o.screenshotFrame == 4; }},
        {{"--screenshot-size", "800x600", "--screenshot", "s.png", "--headless", "--frames", "9"},
         [](const Options& o) { return o.screenshotWidth == 800 && o.screenshotHeight == 600; }},
        {{"--dev"}, [](const Options& o) { return o.dev; }},
        {{"--windowed"}, [](const Options& o) { return o.windowed && !o.headless; }},
        {{"--autoplay", "--level", "levels/day/FrontYard1.json"},
         [](const Options& o) { return o.autoplay && o.level == "levels/day/FrontYard1.json"; }},
        {{"--autoplay", "--level", "l.json", "--deck", "BeanSprout,Sunflower"},
         [](const Options& o) { return o.deck == "BeanSprout,Sunflower"; }},
        {{"--record", "run.txt"}, [](const Options& o) { return o.record == "run.txt"; }},
        // A recorded script knows its length, which the run checks once it has read it.
        {{"--headless", "--script", "run.txt"},
         [](const Options& o) { return o.headless && o.frames == -1; }},
        {{"--seed", "7"}, [](const Options& o) { return o.seedGiven; }},
        {{"--help"}, [](const Options& o) { return o.help; }},
        {{"-h"}, [](const Options& o) { return o.help; }},
        {{},
         [](const Options& o) { return o.scene == "Main" && o.seed == 1 && o.frames == -1 && !o.headless; }},
    };
    std::set<std::string> covered;
    for (const auto& c : cases) {
        Parsed parsed = Parse(c.args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // A failed parse ends the whole test, as options from a refused line tell nothing.
        ASSERT_TRUE(parsed.ok) << parsed.error;
        EXPECT_TRUE(c.holds(parsed.options));
        covered.insert(c.args.begin(), c.args.end());
    }
    // Ties the table to the real option list: an option added there without a row above fails by
    // name.
    for (const CommandLineOption& option : CommandLineOptions())
        EXPECT_TRUE(covered.count(option.name)) << option.name << " has no case";
}

TEST(CommandLineTest, MissingBadOrClashingValuesAreRefusedWithTheirMessage) {
    // Limits are tried from just outside: 100000001 frames, and a seed of 18446744073709551616,
    // one above the largest 64-bit number. Blanks, signs and trailing letters have rows because C
    // number readers such as strtol accept a leading blank or sign and stop at a letter without an
    // error. The argument after --frames counts as its value even when it looks like an option, so
    // --headless is quoted back.
    const struct {
        Args args;
        const char* error;
    } cases[] = {
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "ten"}, "--frames needs a number of frames from 0 to 100000000, not 'ten'"},
        {{"--frames", "-1"}, "--frames needs a number of frames from 0 to 100000000, not '-1'"},
        {{"--frames", "12x"}, "--frames needs a number of frames from 0 to 100000000, not '12x'"},
        {{"--frames", "--headless"},
         "--frames needs a number of frames from 0 to 100000000, not '--headless'"},
        {{"--frames", "100000001"}, "--frames needs a number of frames from 0 to 100000000, not '100000001'"},
        {{"--frames", "99999999999999999999"},
         "--frames needs a number of frames from 0 to 100000000, not '99999999999999999999'"},
        {{"--frames", " 5"}, "--frames needs a number of frames from 0 to 100000000, not ' 5'"},
        {{"--frames", "+5"}, "--frames needs a number of frames from 0 to 100000000, not '+5'"},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", ""}, "--seed needs a whole number from 0 to 18446744073709551615, not ''"},
        {{"--seed", "-5"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-5'"},
        {{"--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {{"--seed", "7 "}, "--seed needs a whole number from 0 to 18446744073709551615, not '7 '"},
        {{"--scene"}, "--scene needs a scene name"},
        {{"--level"}, "--level needs the content path of a level record"},
        {{"--floor", "0", "--survival", "c.json"},
         "--floor needs a floor number from 1 to 100000000, not '0'"},
        {{"--floor", "3"}, "--floor needs --survival"},
        {{"--survival", "c.json", "--level", "l.json"},
         "--survival and --level each name the level to play: give one"},
        {{"--script"}, "--script needs a script file"},
        {{"--log"}, "--log needs a file, or - for standard output"},
        {{"--content"}, "--content needs a folder"},
        {{"--screenshot"}, "--screenshot needs a PNG file name"},
        {{"--screenshot-frame"}, "--screenshot-frame needs a frame number"},
        {{"--screenshot-frame", "0"}, "--screenshot-frame needs a frame number from 1 to 100000000, not '0'"},
        {{"--screenshot-size", "800"},
         "--screenshot-size needs a size WxH, each side from 16 to 8192, not '800'"},
        {{"--screenshot-size", "8x600"},
         "--screenshot-size needs a size WxH, each side from 16 to 8192, not '8x600'"},
        {{"--screenshot-size", "800x-6"},
         "--screenshot-size needs a size WxH, each side from 16 to 8192, not '800x-6'"},
        {{"--screenshot-size", "800x600"}, "--screenshot-size needs --screenshot"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--deck", "Sunflower"}, "--deck needs --autoplay"},
        {{"--record"}, "--record needs a file to write"},
        {{"--screenshot", "s.png", "--frames", "3"}, "--screenshot needs --headless"},
        {{"--screenshot-frame", "2"}, "--screenshot-frame needs --screenshot"},
        {{"--screenshot", "s.png", "--headless", "--frames", "3", "--screenshot-frame", "4"},
         "--screenshot needs a frame between 1 and --frames"},
        {{"--screenshot", "s.png", "--headless", "--frames", "0"},
         "--screenshot needs a frame between 1 and --frames"},
    };
    // Both checks go on after a failure, so one run reports every row that is off.
    for (const auto& c : cases) {
        Parsed parsed = Parse(c.args);
        EXPECT_FALSE(parsed.ok) << ::testing::PrintToString(c.args);
        EXPECT_EQ(parsed.error, c.error) << ::testing::PrintToString(c.args);
    }
    // The row with --headless alone is refused for want of --frames; --check-content lifts that
    // demand.
    EXPECT_TRUE(Parse({"--headless", "--check-content"}).ok) << "the content check runs no frames";
}

TEST(CommandLineTest, HelpListsEveryOptionWithItsValueAndLines) {
    std::string help = HelpText();
    std::vector<std::string> lines;
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "usage: vorn [options]");

    size_t optionLines = 0;
    // The comparison adds 1 or 0. Continued help lines start with more blanks, so they are not
    // counted and the sum is the number of options.
    for (const std::string& line : lines) optionLines += line.starts_with("  --");
    EXPECT_EQ(optionLines, CommandLineOptions().size()) << help;

    for (const CommandLineOption& option : CommandLineOptions()) {
        // An option with a value is labelled "  --name VALUE"; a null value leaves the name alone.
        std::string label =
            std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
        // The two blanks after the label demand that it ends there, so a label that merely begins
        // another one cannot match.
        auto at = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.starts_with(label + "  "); });
        ASSERT_NE(at, lines.end()) << label << "\n" << help;
        std::istringstream helpLines(option.help);
        std::string first;
        std::getline(helpLines, first);
        EXPECT_TRUE(at->ends_with("  " + first)) << *at;
        for (std::string more; std::getline(helpLines, more);) {
            // Continued lines have to follow their option directly, in the order of the help text.
            ++at;
            ASSERT_NE(at, lines.end());
            // Compared as a whole, so 21 blanks is exact: the help column starts at the 22nd
            // character.
            EXPECT_EQ(*at, std::string(21, ' ') + more) << "continued lines line up under the first";
        }
    }
}

}  // namespace
}  // namespace vorn::app
