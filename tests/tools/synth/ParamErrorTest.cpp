/*
 * Feeds faulty sound and music sources to the synth and checks that the error tells an author
 * where to look. The first test walks the table from BadFiles, passes the text straight to
 * RenderSourceText and searches the SynthError message for the file name and the parts listed in
 * the row. The second goes through RenderSourceFile with real paths, for faults that lie in the
 * file and not in its text. A source that renders without an error is itself a failure.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "synth/SourceFile.h"
#include "synth/SynthError.h"

namespace vorn::synth {
namespace {

// One row of the table: what labels a failure, kind picks the parser's rules and the file name,
// and the message must contain every string in mustMention, in whatever order.
struct BadFile {
    const char* what;
    SourceKind kind;
    std::string text;
    std::vector<const char*> mustMention;
};

// A fragment of an object, not JSON by itself, and it ends in a comma. "lead" has no pitch of its
// own and needs note names in its rows; "kick" has freq 60 and can be struck with a plain x.
constexpr const char* kGoodInstruments = R"("instruments": {"lead": {"voices": [{"wave": "square"}]},
    "kick": {"oneshot": true, "voices": [{"wave": "sine", "freq": 60}]}},)";

// Since the instruments end in a comma, rest must hold at least one field and must not start with
// a comma; otherwise the text would fail as broken JSON before the intended fault is reached.
std::string Score(const std::string& rest) {
    return std::string("{\"bpm\": 120, ") + kGoodInstruments + rest + "}";
}

// Add a row here to cover another fault, and keep it the only one in its text, so that the message
// can be tied to it. Places in arrays count from 0 and pattern rows from 1: the second voice is
// voices[1], the second entry of order is order[1], but the H4 in "C4 . H4 ." is row 3. A loop of
// 1 is past the end because an order with one pattern has only position 0.
const std::vector<BadFile>& BadFiles() {
    // Built on the first call and kept, so the reference returned stays valid.
    static const std::vector<BadFile> files = {
        {"broken JSON",
         SourceKind::Effect,
         R"({"voices": [ {"wave": "sine" ])",
         {"not valid JSON", "line 1"}},
        {"not an object", SourceKind::Effect, R"([1, 2])", {"must be an object"}},
        {"no voices", SourceKind::Effect, R"({"gain": 0.5})", {"voices", "missing"}},
        {"empty voices", SourceKind::Effect, R"({"voices": []})", {"voices", "at least one"}},
        {"number as text",
         SourceKind::Effect,
         R"({"voices": [{"wave": "sine", "freq": 440, "envelope": {"attack": "fast"}}]})",
         {"voices[0].envelope.attack", "\"fast\""}},
        {"unknown wave",
         SourceKind::Effect,
         R"({"voices": [{"wave": "sawtooth", "freq": 440}]})",
         {"voices[0].wave", "\"saw\"", "\"sawtooth\""}},
        {"misspelt field",
         SourceKind::Effect,
         R"({"voices": [{"wave": "sine", "freq": 440, "relase": 0.1}]})",
         {"voices[0].relase", "not a known field"}},
        {"out of range",
         SourceKind::Effect,
         R"({"voices": [{"wave": "square", "freq": 440}, {"wave": "square", "freq": 440, "duty": 1.5}]})",
         {"voices[1].duty", "0.01 to 0.99"}},
        {"tone without pitch",
         SourceKind::Effect,
         R"({"voices": [{"wave": "triangle"}]})",
         {"voices[0].freq"}},
        {"bad note name",
         SourceKind::Effect,
         R"({"voices": [{"wave": "sine", "note": "H4"}]})",
         {"voices[0].note", "\"H4\""}},
        {"slide without start",
         SourceKind::Effect,
         R"({"voices": [{"wave": "noise", "freq_end": 100}]})",
         {"voices[0].freq_end"}},
        {"filter without type",
         SourceKind::Effect,
         R"({"voices": [{"wave": "noise", "filter": {"cutoff": 100}}]})",
         {"voices[0].filter.type", "missing"}},
        {"silent",
         SourceKind::Effect,
         R"({"voices": [{"wave": "noise", "envelope": {"attack": 0, "hold": 0, "release": 0}}]})",
         {"voices", "0 s"}},
        {"far too long",
         SourceKind::Effect,
         R"({"voices": [{"wave": "noise", "envelope": {"hold": 50}}]})",
         {"at most 30 s"}},
        {"no tempo", SourceKind::Music, R"({"instruments": {}})", {"bpm", "missing"}},
        {"zero tempo", SourceKind::Music, R"({"bpm": 0})", {"bpm", "20 to 400"}},
        {"unknown instrument",
         SourceKind::Music,
         Score(R"("channels": {"a": {"instrument": "flute"}}, "patterns": {}, "order": [])"),
         {"channels.a.instrument", "\"flute\""}},
        {"bad note in a row",
         SourceKind::Music,
         Score(
             R"("channels": {"a": {"instrument": "lead"}}, "patterns": {"p": {"a": "C4 . H4 ."}}, "order": ["p"])"),
         {"patterns.p.a", "row 3", "\"H4\""}},
        {"uneven rows",
         SourceKind::Music,
         Score(R"("channels": {"a": {"instrument": "lead"}, "b": {"instrument": "kick"}},
                 "patterns": {"p": {"a": "C4 . . .", "b": "x . ."}}, "order": ["p"])"),
         {"patterns.p.b", "3 rows", "patterns.p.a has 4"}},
        {"own pitch of a pitchless instrument",
         SourceKind::Music,
         Score(
             R"("channels": {"a": {"instrument": "lead"}}, "patterns": {"p": {"a": "x . . ."}}, "order": ["p"])"),
         {"patterns.p.a", "row 1", "\"lead\""}},
        {"letter not in the kit",
         SourceKind::Music,
         Score(
             R"("channels": {"d": {"kit": {"k": "kick"}}}, "patterns": {"p": {"d": "k . s ."}}, "order": ["p"])"),
         {"patterns.p.d", "row 3", "\"s\""}},
        {"unknown pattern in order",
         SourceKind::Music,
         Score(
             R"("channels": {"a": {"instrument": "lead"}}, "patterns": {"p": {"a": "C4"}}, "order": ["p", "q"])"),
         {"order[1]", "\"q\""}},
        {"loop past the end",
         SourceKind::Music,
         Score(
             R"("channels": {"a": {"instrument": "lead"}}, "patterns": {"p": {"a": "C4"}}, "order": ["p"], "loop": 1)"),
         {"loop"}},
        {"bad volume",
         SourceKind::Music,
         Score(
             R"("channels": {"a": {"instrument": "lead"}}, "patterns": {"p": {"a": "C4:loud"}}, "order": ["p"])"),
         {"patterns.p.a", "row 1", "C4:loud"}},
    };
    return files;
}

TEST(SynthParamErrors, NameTheFileAndTheFieldWithoutCrashing) {
    for (const BadFile& bad : BadFiles()) {
        SCOPED_TRACE(bad.what);
        // Only a name for the message; the text is passed in directly and nothing is written under
        // this path.
        const std::string fileName =
            bad.kind == SourceKind::Effect ? "sounds/src/bad.sfx.json" : "music/src/bad.music.json";
        try {
            RenderSourceText(bad.text, bad.kind, fileName);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const SynthError& e) {
            const std::string message = e.what();
            // Searching backwards from position 0 can match only at the start, so the message must
            // begin with the file name and a colon.
            EXPECT_EQ(message.rfind(fileName + ": ", 0), 0u) << message;
            for (const char* part : bad.mustMention)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

TEST(SynthParamErrors, MissingOrMisnamedFilesAreReported) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorn_synth_errors_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path misnamed = dir / "shoot.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loop reads it. The content is an ordinary noise voice; what is wrong is the ending, .json
    // without .sfx before it.
    std::ofstream(misnamed) << R"({"voices": [{"wave": "noise"}]})";
    // The first path has a proper ending but no file behind it; the second has a file but not the
    // ending.
    for (const std::filesystem::path& path : {dir / "absent.sfx.json", misnamed}) {
        SCOPED_TRACE(path.string());
        try {
            RenderSourceFile(path);
            ADD_FAILURE() << "accepted";
        } catch (const SynthError& e) {
            // The whole path is wanted, not just the file name.
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vorn::synth
