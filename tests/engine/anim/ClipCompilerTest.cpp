// Clip sources: rigs, motion libraries with parameters, sequences laid out on one timeline,
// named frames, families, and the faults a hand-written source can have.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentPaths.h"
#include "tests/engine/anim/ClipFixture.h"

namespace vorn::test {
namespace {

// Compiles clip sources held as text and checks what comes out: the frame layout, the posed parts,
// the named frames, or the error report. `SmallContent` builds a complete set of files in memory,
// and most tests compile it as it is, add a file to it or replace one. `CompileOk` expects an
// empty error list and hands back the asset, while `FaultsWith` expects no asset and hands back
// the joined errors. The last two tests start the engine through `Bootstrap` and go through the
// real content folder instead.
constexpr const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -20 20 20"></svg>)";

// A two-part rig, a small motion library, and a clip using both.
MemoryContent SmallContent() {
    MemoryContent c;
    c.files["p/a.svg"] = kSquare;
    c.files["p/b.svg"] = kSquare;
    c.files["p/c.svg"] = kSquare;
    // `at` is the rest position relative to the parent. Body rests at y = 1 and Head at y = 0.5
    // above it, and the pose tests add motion on top of these numbers.
    c.files["rig.json"] = R"({
        "pictures": {"body": "p/a.svg", "head": "p/b.svg"},
        "motions": ["lib.json"],
        "parts": [
            {"name": "Body", "picture": "body", "at": [0, 1], "order": 1},
            {"name": "Head", "parent": "Body", "picture": "head", "at": [0, 0.5], "order": 2},
            {"name": "Foot"}
        ]})";
    // Key times in a library motion are fractions of the stretch it plays over, so 0.5 is half way
    // whatever the sequence's length. `$part` and `$to` are filled in with a parameter's text,
    // while a quoted value such as "by * scaleBy" is worked out as a number from the parameters.
    c.files["lib.json"] = R"({
        "bob": {"params": {"part": "Body", "amount": 0.1}, "tracks": {"$part": {"y": [[0, 0], [0.5, "amount"], [1, 0]]}}},
        "lift": {"params": {"part": "Body", "by": 1, "scaleBy": 2},
                 "tracks": {"$part": {"y": [[0, "by * scaleBy"], [1, "by * scaleBy"]]}}},
        "swap": {"params": {"part": "Head", "to": "head"}, "tracks": {"$part": {"picture": [[0.5, "$to"]]}}},
        "step": {"params": {"foot": "Foot", "stride": 0.6}, "tracks": {"$foot": {"x": [[0, 0], [1, "stride"]]}}},
        "maybe": {"params": {"part": ""}, "tracks": {"$part": {"rot": [[0, 10]]}}}
    })";
    // Idle takes frames 0-9 and Head-Idle 10-13, each following the one before. Death is pinned to
    // 30, which leaves 14-29 in no sequence. Other tests rely on these numbers, so a changed
    // length or start here moves their expected frames too.
    c.files["clip.json"] = R"({
        "rig": "rig.json",
        "fps": 10,
        "sequences": [
            {"name": "Idle", "length": 10, "play": [{"motion": "bob"}, {"motion": "bob", "amount": 0.2}]},
            {"name": "Head-Idle", "length": 4, "fps": 20, "play": [{"motion": "lift", "by": 0.5}]},
            {"name": "Death", "length": 5, "start": 30, "loop": false,
             "keys": {"Head": {"rot": [[0, 0], [4, 90]], "show": [[2, 0]]}}}
        ],
        "frames": {"hit": ["Idle+3", "Idle.mid", "Idle.last-1"], "end": "Death.last", "head": "Head-Idle+2",
                   "pinned": {"in": "Death", "at": 31}}
    })";
    return c;
}

// A failed compile is recorded but does not stop the test, so the returned pointer can be null.
// Callers check it with ASSERT_TRUE before they use it.
std::shared_ptr<const ClipAsset> CompileOk(const MemoryContent& c, const std::string& path) {
    ClipDiagnostics diag;
    auto asset = c.Compile(path, diag);
    EXPECT_TRUE(diag.Ok()) << Joined(diag.errors);
    return asset;
}

// Faults of a source that is the small clip with one file replaced.
std::string FaultsWith(const std::string& file, const std::string& text) {
    // The compile starts from clip.json whichever file was replaced, so a fault in rig.json or
    // lib.json has to be reached through the clip that refers to it.
    MemoryContent c = SmallContent();
    c.files[file] = text;
    ClipDiagnostics diag;
    auto asset = c.Compile("clip.json", diag);
    // One fault is enough to withhold the whole asset; there is no partly built clip to fall back
    // on.
    EXPECT_FALSE(asset);
    return Joined(diag.errors);
}

TEST(ClipCompilerTest, LaysSequencesOutOnOneTimeline) {
    auto a = CompileOk(SmallContent(), "clip.json");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->sequences.size(), 3u);
    const ClipSequence& idle = a->sequences[0];
    const ClipSequence& head = a->sequences[1];
    const ClipSequence& death = a->sequences[2];
    // `first` and `last` are both inclusive: a length of 10 from frame 0 ends on 9, and a length
    // of 5 from frame 30 ends on 34.
    EXPECT_EQ(idle.first, 0);
    EXPECT_EQ(idle.last, 9);
    EXPECT_FLOAT_EQ(idle.fps, 10) << "the clip's rate";
    EXPECT_EQ(head.first, 10);
    EXPECT_EQ(head.last, 13);
    EXPECT_FLOAT_EQ(head.fps, 20);
    EXPECT_EQ(death.first, 30) << "a pinned start leaves a gap";
    EXPECT_EQ(death.last, 34);
    EXPECT_FALSE(death.loop);
    // The count is the last frame plus one, 34 + 1, so frames inside the gap are counted as well.
    EXPECT_EQ(a->frameCount, 35);
    // Frame 20 lies in the gap 14-29, and -1 is the answer for a frame without a sequence.
    EXPECT_EQ(a->SequenceAt(20), -1);
}

TEST(ClipCompilerTest, NamedFramesResolveByNameOrNumber) {
    auto a = CompileOk(SmallContent(), "clip.json");
    ASSERT_TRUE(a);
    auto frames = [&](const char* name) { return a->FindMarker(name)->frames; };
    // In Idle (0-9), `+3` counts from the first frame, `.mid` is 4.5 rounded down to 4, and
    // `.last-1` is 9 - 1 = 8. The list keeps the order of the source.
    EXPECT_EQ(frames("hit"), (std::vector<int>{3, 4, 8}));
    EXPECT_EQ(frames("end"), (std::vector<int>{34}));
    EXPECT_EQ(frames("head"), (std::vector<int>{12})) << "sequence names may hold '-'";
    // `at` is a frame number on the whole timeline, not an offset into Death; `in` only names the
    // sequence that must contain it.
    EXPECT_EQ(frames("pinned"), (std::vector<int>{31}));
}

TEST(ClipCompilerTest, MotionsAddUpWithTheirParameters) {
    auto a = CompileOk(SmallContent(), "clip.json");
    ASSERT_TRUE(a);
    const int body = a->FindPart("Body"), head = a->FindPart("Head");
    const ClipSequence& idle = a->sequences[0];
    // Two bobs of 0.1 (default) and 0.2 peak together half way through the loop.
    EXPECT_NEAR(a->Pose(idle.poseRow + 5, body).position.y, 1 + 0.3f, 1e-5f);
    // `poseRow` is the row of the sequence's first pose, and adding a frame offset picks a later
    // one. At offset 0 both bobs are at 0, which leaves Body's rest height of 1.
    EXPECT_NEAR(a->Pose(idle.poseRow + 0, body).position.y, 1, 1e-5f);
    // Row 10 is one past the last frame of a sequence of 10, so a looping sequence stores length +
    // 1 poses. The extra one is the pose at time 1, where bob is back at 0.
    EXPECT_NEAR(a->Pose(idle.poseRow + 10, body).position.y, 1, 1e-5f) << "a loop's end pose is its start";
    // Expressions over parameters.
    const ClipSequence& lift = a->sequences[1];
    // The clip passes by = 0.5 and leaves scaleBy at its default of 2, so the lift is 1, added to
    // the rest height of 1.
    EXPECT_NEAR(a->Pose(lift.poseRow + 2, body).position.y, 1 + 0.5f * 2, 1e-5f);
    EXPECT_NEAR(a->Pose(lift.poseRow, head).position.y, 0.5f, 1e-5f) << "rest pose where nothing moves";
    // Key poses count frames; a sequence that plays once reaches its last key on its last frame.
    const ClipSequence& death = a->sequences[2];
    // Between the keys 0 at frame 0 and 90 at frame 4, frame 2 is half way: 45 degrees.
    EXPECT_NEAR(a->Pose(death.poseRow + 2, head).rotation, 45, 1e-4f);
    EXPECT_NEAR(a->Pose(death.poseRow + 4, head).rotation, 90, 1e-4f);
    EXPECT_TRUE(a->Pose(death.poseRow + 1, head).visible)
        << "stepped channels keep the rest pose before their key";
    // The `show` key sits on frame 2, and a stepped channel changes on the very frame of its key.
    EXPECT_FALSE(a->Pose(death.poseRow + 2, head).visible);
}

TEST(ClipCompilerTest, FamilyMemberSharesRigAndSequences) {
    MemoryContent c = SmallContent();
    // Only the differences are written down. Body gives a new `at` and keeps its other fields, Hat
    // is a new part, and Idle and `hit` each replace the inherited entry of that name.
    c.files["member.json"] = R"({
        "extends": "clip.json",
        "pictures": {"head": "p/c.svg", "hat": "p/a.svg"},
        "parts": [{"name": "Hat", "parent": "Head", "picture": "hat", "at": [0, 0.4]},
                  {"name": "Body", "at": [0, 1.2]}],
        "sequences": [{"name": "Idle", "length": 6, "play": [{"motion": "swap", "to": "hat"}]}],
        "frames": {"hit": "Idle+1"}
    })";
    auto a = CompileOk(c, "member.json");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pictures[a->FindPicture("head")].path, "p/c.svg") << "a picture swapped for the member";
    // Three inherited parts plus Hat; the second Body entry changes the existing part and adds
    // none.
    EXPECT_EQ(a->PartCount(), 4);
    EXPECT_EQ(a->parts[a->FindPart("Hat")].parent, a->FindPart("Head"));
    const ClipSequence& idle = a->sequences[a->FindSequence("Idle")];
    EXPECT_EQ(idle.Length(), 6) << "a sequence of the same name replaces the inherited one";
    EXPECT_NEAR(a->Pose(idle.poseRow, a->FindPart("Body")).position.y, 1.2f, 1e-5f)
        << "parts override by field";
    // The swap key at 0.5 falls on frame 3 of the 6, so offset 4 already shows the hat and offset
    // 1 still shows the head.
    EXPECT_EQ(a->Pose(idle.poseRow + 4, a->FindPart("Head")).picture, a->FindPicture("hat"));
    EXPECT_EQ(a->Pose(idle.poseRow + 1, a->FindPart("Head")).picture, a->FindPicture("head"));
    // The member's `hit` replaces the inherited list of three frames as a whole and is not
    // appended to it.
    EXPECT_EQ(a->FindMarker("hit")->frames, (std::vector<int>{1}));
    // Death is pinned to frame 30, so shortening Idle from 10 frames to 6 does not move its last
    // frame.
    EXPECT_EQ(a->FindMarker("end")->frames, (std::vector<int>{34})) << "the rest is inherited";
}

TEST(ClipCompilerTest, EveryFaultIsReportedWithFileAndPlace) {
    struct Case {
        const char* name;
        std::string file, text;
        std::vector<std::string> expected;  // substrings of the report
    };
    const std::string rig = SmallContent().files["rig.json"];
    // Several rows hold more than one fault and expect each of them in a single report, so the
    // compiler has to carry on after the first one. Limits are tested close to the edge: Eat has
    // frames 0-9, so 'Eat+10' is one too far, and B at 8 with length 3 covers 8-10 and meets A on
    // 8 and 9.
    const Case cases[] = {
        {"frame outside its sequence and unknown anchor",
         "clip.json",
         R"({"rig": "rig.json", "sequences": [{"name": "Eat", "length": 10}],
             "frames": {"bite": ["Eat+10", "Eat.top"], "gone": 40, "late": {"in": "Eat", "at": 12}}})",
         {"clip.json: frames.bite[0]: 'Eat+10' is frame 10, outside 'Eat' (0-9)", "unknown anchor '.top'",
          "frames.gone: frame 40 is in no sequence", "frames.late: frame 12 is outside 'Eat' (0-9)"}},
        {"frame naming a sequence that does not exist",
         "clip.json",
         R"({"rig": "rig.json", "sequences": [{"name": "Walk", "length": 4}], "frames": {"x": "Wlak+1"}})",
         {"'Wlak+1' does not start with a sequence name"}},
        {"motion, parameter, part and channel faults",
         "clip.json",
         R"({"rig": "rig.json", "sequences": [{"name": "Idle", "length": 4, "play": [
             {"motion": "wobble"}, {"motion": "bob", "amout": 1}, {"motion": "bob", "part": "Tail"},
             {"motion": "bob", "span": [2, 9]}],
             "keys": {"Head": {"spin": [[0, 1]], "rot": [[2, 0], [1, 5]], "x": [[0, "len * 2"]]}}}]})",
         {"sequences[0] (Idle).play[0] (wobble): no motion is named 'wobble'",
          "motion 'bob' has no parameter 'amout'", "no part is named 'Tail'",
          "does not fit the sequence's 4 frames", "unknown channel 'spin'", "keys must be in time order",
          "'len * 2': unknown name 'len'"}},
        {"overlapping sequences",
         "clip.json",
         R"({"rig": "rig.json", "sequences": [{"name": "A", "length": 10}, {"name": "B", "length": 3, "start": 8}]})",
         {"frames 8-10 overlap sequence 'A' (0-9)"}},
        {"unknown fields, wrong types, missing length",
         "clip.json",
         R"({"rig": "rig.json", "colour": 1, "sequences": [{"name": "A", "lenght": 3, "loop": "yes"}]})",
         {"clip.json: unknown field 'colour'", "unknown field 'lenght'", "(A): has no length",
          "(A).loop: must be true or false"}},
        {"rig faults",
         "rig.json",
         R"({"pictures": {"body": "p/missing.svg", "png": "p/a.png"},
             "parts": [{"name": "Arm", "parent": "Body"}, {"name": "Body", "picture": "nope"}]})",
         {"picture 'body' (p/missing.svg) not found", "picture 'png' (p/a.png) is not an SVG picture",
          "(Arm): parent 'Body' is not a part declared before it",
          "(Body): picture 'nope' is not in the pictures"}},
        {"broken JSON", "lib.json", R"({"bob": )", {"lib.json: not valid JSON"}},
        {"a family that extends itself",
         "clip.json",
         R"({"extends": "clip.json"})",
         {"clip.json: extends itself through a chain of clips"}},
    };
    (void)rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string report = FaultsWith(c.file, c.text);
        // Each expected text only has to occur somewhere in the report, so order does not matter
        // and further messages do not fail the case.
        for (const std::string& e : c.expected)
            EXPECT_NE(report.find(e), std::string::npos) << e << "\n--- in ---\n" << report;
    }
}

TEST(ClipCompilerTest, EmptyPartParameterSkipsTheTrack) {
    MemoryContent c = SmallContent();
    // The play entry gives no `part`, so the default "" stands and `$part` names nothing. An
    // optional part is written this way: the track is dropped, whereas a name that matches no
    // part, such as 'Tail', is a fault.
    c.files["clip.json"] =
        R"({"rig": "rig.json", "sequences": [{"name": "A", "length": 2, "play": [{"motion": "maybe"}]}]})";
    auto a = CompileOk(c, "clip.json");
    ASSERT_TRUE(a);
}

TEST(ClipCompilerTest, ContentPathsStayInsideTheContentFolder) {
    auto run = Bootstrap::Start();
    EXPECT_FALSE(ClipCompiler::ReadContentFile("../CMakeLists.txt"));
    EXPECT_FALSE(ClipCompiler::ReadContentFile("/etc/hostname"));
    // This path enters a folder of the content first and then climbs two levels, so looking only
    // at how a path begins would not catch it.
    EXPECT_FALSE(ClipCompiler::ReadContentFile("clips/../../README.md"));
    // The accepted path matters as much as the refused ones: a reader that refused everything
    // would pass the three checks above.
    EXPECT_TRUE(ClipCompiler::ReadContentFile("clips/zombie.clip.json"));
}

TEST(ClipCompilerTest, EveryClipOfTheGameCompiles) {
    auto run = Bootstrap::Start();
    auto paths = ContentPaths::List("clips", ".clip.json");
    // Without a lower bound, an empty listing would skip the loop and the test would pass with
    // nothing compiled.
    EXPECT_GE(paths.size(), 2u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A new list for each clip keeps one clip's errors out of the next one's result.
        ClipDiagnostics diag;
        EXPECT_TRUE(ClipCompiler::Compile(path, diag)) << Joined(diag.errors);
        EXPECT_TRUE(diag.Ok()) << Joined(diag.errors);
    }
}

}  // namespace
}  // namespace vorn::test
