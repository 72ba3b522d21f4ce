/*
 * Tests scripted input from text to finished run. The InputScript cases turn lines into actions
 * sorted by frame, or into errors that carry the line number; the ScriptedRun cases play such
 * scripts and compare event logs and exit codes. LogOf gives successive runs within a test
 * separate runtimes, so a headless log can be set against a paced one, and a recorded run against
 * its replay. A run goes through Begin, StepFrame until Finished, then End, whose result is the
 * exit code; ScriptedRun::Run is the one-call form for headless use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ContentTestTypes.h"
#include "engine/core/FramePacer.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/InputScript.h"
#include "engine/scene/ScriptedInput.h"
#include "engine/scene/ScriptedRun.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

using Kind = ScriptedInputEvent::Kind;

TEST(InputScriptTest, CommandsExpandIntoTimedEvents) {
    const char* text =
        "# a comment\n"
        "at 5 click 960 540\n"
        "\n"
        "at 2 drag world 0 0 4 2 2\n"
        "at 5 key Escape\n"
        "at 9 text 小明 你好\n"
        "at 9 speed 2\n"
        "at 9 note second wave\n";
    InputScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(InputScript::Parse(text, "s.txt", script, errors)) << errors[0];
    struct Expect {
        int64_t frame;
        ScriptAction::Kind kind;
        Kind input;
        Vec2 position;
        const char* log;
    };
    using A = ScriptAction::Kind;
    // Rows are sorted by frame, and by script line within a frame, which is why the drag comes
    // first. It lasts 2 frames from frame 2: down at (0, 0), halfway at (2, 1) on frame 3, then
    // the move to (4, 2) and the release on frame 4. A click or key goes down on 5 and up on 6.
    // Only the first event of a command has a log line, so a gesture is logged once.
    const Expect expected[] = {
        {2, A::Input, Kind::PointerDown, {0, 0}, "drag world 0 0 4 2 2"},
        {3, A::Input, Kind::PointerMove, {2, 1}, ""},
        {4, A::Input, Kind::PointerMove, {4, 2}, ""},
        {4, A::Input, Kind::PointerUp, {4, 2}, ""},
        {5, A::Input, Kind::PointerDown, {960, 540}, "click screen 960 540"},
        {5, A::Input, Kind::KeyDown, {}, "key Escape"},
        {6, A::Input, Kind::PointerUp, {960, 540}, ""},
        {6, A::Input, Kind::KeyUp, {}, ""},
        {9, A::Input, Kind::Text, {}, "text 小明 你好"},
        {9, A::Speed, Kind::Text, {}, "speed 2"},
        {9, A::Note, Kind::Text, {}, "note second wave"},
    };
    ASSERT_EQ(script.Actions().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ScriptAction& a = script.Actions()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.frame, expected[i].frame);
        EXPECT_EQ(a.kind, expected[i].kind);
        EXPECT_EQ(a.logLine, expected[i].log);
        // Speed and note rows hold Kind::Text just to fill the column, so input is compared for
        // input actions alone.
        if (a.kind == A::Input) {
            EXPECT_EQ(a.input.kind, expected[i].input);
            if (a.input.kind != Kind::Text && a.input.kind != Kind::KeyDown && a.input.kind != Kind::KeyUp) {
                EXPECT_EQ(a.input.position, expected[i].position);
            }
        }
    }
    EXPECT_TRUE(script.Actions()[0].input.world);
    EXPECT_FALSE(script.Actions()[4].input.world);
    EXPECT_EQ(script.Actions()[5].input.text, "Escape");
    EXPECT_EQ(script.Actions()[8].input.text, "小明 你好");
    EXPECT_EQ(script.Actions()[9].speed, 2.0f);
}

TEST(InputScriptTest, ErrorsNameTheLineAndStopTheScript) {
    // Of these eighteen lines the eighth, "press 1 2", is valid; the errors after it show that
    // parsing goes on past a bad line. The rest cover missing or non-numeric arguments, frame 0,
    // speeds that are negative, infinite or 1e9, values beyond float range, and frame numbers at
    // or past the 64-bit limit, where a click's release one frame later would overflow.
    const char* text =
        "at 3 click 1\n"
        "at x click 1 2\n"
        "at 0 key A\n"
        "at 4 klick 1 2\n"
        "at 5 speed -1\n"
        "at 6 drag 0 0 1 1 0\n"
        "at 7 key\n"
        "at 8 press 1 2\n"
        "at 1 speed nan\n"
        "at 9223372036854775807 click 1 1\n"
        "at 99999999999999999999 click 1 1\n"
        "at 9 click nan inf\n"
        "at 9 move 1e300 1\n"
        "at 9 speed inf\n"
        "at 9 speed 1e9\n"
        "at 100000001 key A\n"
        "at 9 drag 0 0 1 1 1000000000\n"
        "at 9 drag 0 0 1 1 3601\n";
    InputScript script;
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Parse(text, "bad.txt", script, errors));
    ASSERT_EQ(errors.size(), 17u);
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].rfind("bad.txt:" + std::to_string(i < 7 ? i + 1 : i + 2) + ": ", 0), 0u)
            << errors[i];
    EXPECT_NE(errors[3].find("unknown command 'klick'"), std::string::npos);
}

TEST(InputScriptTest, ARecordedScriptHasAHeaderAndTheWindowsOwnInput) {
    const char* text =
        "seed 18446744073709551615\n"
        "window 1066 600\n"
        "clock 1798243200\n"
        "frames 40\n"
        "file Players/profile-ab 00ff41\n"
        "at 3 press pixels 52.5 235\n"
        "at 3 rclick 500 300\n"
        "at 4 wheel 0 -1.5\n"
        "at 4 focus lost\n"
        "at 5 focus back\n"
        "at 5 compose 1 2 ni hao\n"
        "at 6 echo input click screen 1 2\n";
    InputScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(InputScript::Parse(text, "r.txt", script, errors)) << errors[0];
    const ScriptHeader& header = script.Header();
    EXPECT_TRUE(header.present);
    // The largest unsigned 64-bit value, which a signed or floating-point read would not keep.
    EXPECT_EQ(header.seed, 18446744073709551615ull);
    EXPECT_EQ(header.window, (std::pair<int, int>{1066, 600}));
    EXPECT_EQ(header.clock, 1798243200);
    EXPECT_EQ(header.frames, 40);
    ASSERT_EQ(header.files.size(), 1u);
    EXPECT_EQ(header.files[0].first, "Players/profile-ab");
    // The content is written as hex pairs: 00, ff and 41, the last being 'A'. The literal is split
    // so that A is not taken as a further digit of \xff, and the length 3 is given because the
    // first byte is zero.
    EXPECT_EQ(header.files[0].second, std::string("\x00\xff"
                                                  "A",
                                                  3));
    const std::vector<ScriptAction>& a = script.Actions();
    ASSERT_EQ(a.size(), 7u);
    const Kind kinds[] = {Kind::PointerDown, Kind::SecondaryClick, Kind::Scroll,
                          Kind::FocusLost,   Kind::FocusBack,      Kind::Composition};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(a[i].input.kind, kinds[i]) << i;
        // The run it repeats logged no input line for them.
        EXPECT_EQ(a[i].logLine, "") << i;
    }
    EXPECT_TRUE(a[0].input.pixels);
    EXPECT_EQ(a[0].input.position, (Vec2{52.5f, 235}));
    EXPECT_FALSE(a[1].input.pixels);
    EXPECT_EQ(a[2].input.position, (Vec2{0, -1.5f}));
    EXPECT_EQ(a[5].input.text, "ni hao");
    EXPECT_EQ(a[5].input.cursor, 1);
    EXPECT_EQ(a[5].input.selectionLength, 2);
    // echo puts its text into the log as it stands, through a note action with no "note" in front;
    // this supplies the input lines that the events above leave out.
    EXPECT_EQ(a[6].kind, ScriptAction::Kind::Note);
    EXPECT_EQ(a[6].logLine, "input click screen 1 2");

    const char* bad =
        "seed -1\n"
        "window 8 600\n"
        "clock soon\n"
        "file ../settings.json 00\n"
        "file /etc/passwd 00\n"
        "file Players//x 00\n"
        "file Players/x 0g\n"
        "file Players/x 123\n"
        "at 2 wheel 1\n"
        "at 2 focus away\n"
        "at 2 compose -1 0 x\n"
        "at 2 focus lost\n"
        "frames 3\n";
    EXPECT_FALSE(InputScript::Parse(bad, "bad.txt", script, errors = {}));
    ASSERT_EQ(errors.size(), 12u);
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i].rfind("bad.txt:" + std::to_string(i < 11 ? i + 1 : i + 2) + ": ", 0), 0u)
            << errors[i];
    EXPECT_NE(errors.back().find("before the first 'at' line"), std::string::npos) << errors.back();
}

class ScriptedRunTest : public ContentTest {
protected:
    ScriptedRunOptions Options(const std::string& script, int64_t frames) {
        // CTest runs the cases in parallel processes: each writes its own script file.
        std::string file = ::testing::TempDir() + "/vorn_script_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a run opens it.
        std::ofstream(file) << script;
        ScriptedRunOptions options;
        options.scene = "Alpha";
        options.frames = frames;
        options.scriptFile = file;
        return options;
    }
    // The run log of `play`, which runs in a runtime of its own.
    template <class Play>
    std::vector<std::string> LogOf(Play play) {
        if (m_Runs++ > 0) {
            // Every later run in a runtime of its own, as the first one has.
            runtime.reset();  // first: a runtime leaving restores the one made before it as current
            runtime = Bootstrap::Start(Start());
            runtime->CreateScene("Test");
            Log::SetQuiet(true);
            Log::SetMessageSink([this](const std::string& line) { errors.push_back(line); });
        }
        std::vector<std::string> log;
        Log::SetEventSink([&log](const std::string& line) { log.push_back(line); });
        play();
        // The sink refers to the local log, so it must be gone before the return. A failed ASSERT
        // in play leaves just that lambda, so this line is still reached.
        Log::SetEventSink(nullptr);
        return log;
    }
    std::vector<std::string> RunWith(const std::string& script, int frames) {
        return LogOf([&] { exitCode = ScriptedRun::Run(*runtime, Options(script, frames)); });
    }
    int exitCode = -1;
    int m_Runs = 0;
};

TEST_F(ScriptedRunTest, ScriptedInputReachesTheReceiverAtItsFrameAndShowsInTheLog) {
    std::vector<std::string> received;
    ScriptedInput::SetReceiver([&](const ScriptedInputEvent& e) {
        // Input arrives before its frame is counted, so the script's frame 3 is seen while
        // FrameCount is 2; adding 1 gives the script's number.
        received.push_back(std::to_string(Time::FrameCount() + 1) + " " +
                           std::to_string(static_cast<int>(e.kind)));
    });
    std::vector<std::string> log = RunWith("at 3 click 10 20\nat 4 speed 2\nat 4 note hi\n", 6);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(received, (std::vector<std::string>{"3 0", "4 2"}));
    // Times are game time at 60 frames a second. Frame 3 stands at 3/60 = 0.050; speed 2 already
    // holds for frame 4, which adds 2/60 and gives 0.083; frames 5 and 6 add 4/60 more, so the run
    // ends at 0.150. The release on frame 4 is received but has no log line.
    EXPECT_EQ(log,
              (std::vector<std::string>{"0 0.000 run_start scene=Alpha seed=1 frames=6",
                                        "0 0.000 scene_loaded Alpha", "3 0.050 input click screen 10 20",
                                        "4 0.083 speed 2", "4 0.083 note hi", "6 0.150 run_end frames=6"}));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2);
}

TEST_F(ScriptedRunTest, AWindowPacedByRealTimeLogsWhatTheHeadlessRunLogs) {
    const std::string script =
        "at 2 click 10 20\nat 5 speed 2\nat 9 note late\nat 12 speed 0\nat 14 note paused\n";
    std::vector<std::string> headless = RunWith(script, 16);
    ASSERT_EQ(exitCode, 0);
    // Irregular real frame times, a stall among them: batches of frames with a draw after each.
    const double elapsed[] = {0.004, 0.03, 0.0167, 0.2, 0.001, 0.05, 0.0166, 0.0166, 0.0171, 0.09};
    int draws = 0;
    std::vector<std::string> window = LogOf([&] {
        ScriptedRun run(*runtime, Options(script, 16));
        ASSERT_EQ(run.Begin(), 0);
        FramePacer pacer;
        // The elapsed list repeats if the run outlasts it. Finished is tested within the batch
        // too, since a long stall can yield more frames than the run has left.
        for (size_t i = 0; !run.Finished(); i = (i + 1) % std::size(elapsed)) {
            int frames = pacer.Advance(elapsed[i]);
            for (int f = 0; f < frames && !run.Finished(); ++f) run.StepFrame();
            if (frames > 0) {
                runtime->Draw();
                ++draws;
            }
        }
        EXPECT_EQ(run.FramesRun(), 16);
        EXPECT_EQ(run.End(), 0);
    });
    EXPECT_LT(draws, 16) << "some batches should hold several frames";
    // Frames drive the script, so batches and draws leave no trace in the log; speed 0 stops game
    // time from frame 12, but the count runs on to 16.
    EXPECT_EQ(window, headless);
}

TEST_F(ScriptedRunTest, ARunWithoutAnEndLogsTheFramesItRan) {
    std::vector<std::string> log = LogOf([&] {
        ScriptedRun run(*runtime, Options("at 2 note on\n", -1));
        ASSERT_EQ(run.Begin(), 0);
        for (int i = 0; i < 3; ++i) run.StepFrame();
        EXPECT_FALSE(run.Finished()) << "only closing the window ends it";
        EXPECT_EQ(run.End(), 0);
    });
    // With -1 there is no planned end, so run_start has no frames= part, and run_end reports the 3
    // frames stepped.
    EXPECT_EQ(log,
              (std::vector<std::string>{"0 0.000 run_start scene=Alpha seed=1", "0 0.000 scene_loaded Alpha",
                                        "2 0.033 note on", "3 0.050 run_end frames=3"}));
    RunWith("", -1);
    EXPECT_EQ(exitCode, 2) << "a headless run with no end would never stop";
}

TEST_F(ScriptedRunTest, AnErrorLoggedDuringTheRunFailsIt) {
    // Game code that meets a fault mid-run logs it and carries on; the run must still fail.
    auto faulty = [] {
        ScriptedInput::SetReceiver([](const ScriptedInputEvent&) { Log::Error("the lawn is missing"); });
    };
    Log::Error("before the run");  // not the run's own
    RunWith("at 3 note fine\n", 4);
    EXPECT_EQ(exitCode, 0) << "an error before the run is not the run's";
    LogOf([&] {
        // Called inside the lambda because LogOf starts a new runtime first.
        faulty();
        exitCode = ScriptedRun::Run(*runtime, Options("at 2 click 1 1\n", 4));
    });
    EXPECT_EQ(exitCode, 1);
    ASSERT_FALSE(errors.empty());
    // A click is a press and a release: two errors.
    EXPECT_NE(errors.back().find("2 errors during the run"), std::string::npos) << errors.back();
    LogOf([&] {
        faulty();
        ScriptedRun run(*runtime, Options("at 2 click 1 1\n", -1));
        ASSERT_EQ(run.Begin(), 0);
        for (int i = 0; i < 3; ++i) run.StepFrame();
        EXPECT_EQ(run.End(), 1) << "a window run fails the same way";
    });
}

TEST_F(ScriptedRunTest, ARecordedRunReplaysToItsLogAndItsInput) {
    // The data folder the run starts from goes into the recording.
    const std::string folder = ::testing::TempDir() + "/vorn_recorded_data";
    std::filesystem::create_directories(folder + "/Players");
    // The zero byte in the middle checks that file content is handled as binary, hence the
    // explicit length 3.
    std::ofstream(folder + "/Players/profile-ab", std::ios::binary) << std::string("\x01\x00\xfe", 3);
    DataFolder::SetOverride(folder);
    const std::string recorded = ::testing::TempDir() + "/vorn_recorded.txt";
    const std::string again = ::testing::TempDir() + "/vorn_recorded_again.txt";
    const std::string script =
        "at 2 click 10 20.25\nat 3 rclick world 1 1\nat 3 wheel 0 -1\nat 4 key Escape\nat 5 text 小明\n"
        "at 5 speed 2\nat 6 focus lost\nat 6 note away\nat 7 focus back\nat 7 drag 0 0 30 30 2\n";
    std::vector<std::string> first = LogOf([&] {
        ScriptedRunOptions options = Options(script, 12);
        options.seed = 9;
        options.recordFile = recorded;
        exitCode = ScriptedRun::Run(*runtime, options);
    });
    ASSERT_EQ(exitCode, 0);
    InputScript header;
    std::vector<std::string> problems;
    ASSERT_TRUE(InputScript::Load(recorded, header, problems)) << problems[0];
    EXPECT_EQ(header.Header().seed, 9u);
    EXPECT_EQ(header.Header().frames, 12);
    EXPECT_EQ(header.Header().window, (std::pair<int, int>{1920, 1080}));
    ASSERT_EQ(header.Header().files.size(), 1u);
    EXPECT_EQ(header.Header().files[0].second, std::string("\x01\x00\xfe", 3));

    std::vector<std::string> replay = LogOf([&] {
        DataFolder::SetOverride(folder);
        // The empty script only fills in the other options; the recording takes its place. The
        // seed is left alone, yet the replay must log what the run with seed 9 did, so the seed
        // has to come from the recording's header.
        ScriptedRunOptions options = Options("", 12);
        options.scriptFile = recorded;
        options.recordFile = again;
        exitCode = ScriptedRun::Run(*runtime, options);
    });
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(replay, first);
    // The input module got the same input at the same frames: recorded again, it is the same
    // recording (past the clock, which is the wall clock of each run).
    std::ifstream a(recorded), b(again);
    std::string textA((std::istreambuf_iterator<char>(a)), {}),
        textB((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(textA.substr(textA.find("window")), textB.substr(textB.find("window")));
    // A recording holds plain events, not the commands: click becomes a press, world points become
    // pixels, and note becomes echo. The drag from frame 7 over 2 frames is released on 9. The
    // rclick numbers are left out of the check.
    for (const char* line :
         {"at 2 press pixels 10 20.25\n", "at 3 rclick pixels ", "at 3 wheel 0 -1\n", "at 4 keydown Escape\n",
          "at 5 text 小明\n", "at 5 speed 2\n", "at 6 focus lost\n", "at 6 echo note away\n",
          "at 7 focus back\n", "at 9 release pixels 30 30\n"})
        EXPECT_NE(textA.find(line), std::string::npos) << line << " in\n" << textA;
    DataFolder::SetOverride("");
}

TEST_F(ScriptedRunTest, BadScriptOrSceneFailsTheRun) {
    RunWith("at 1 jump\n", 3);
    EXPECT_NE(exitCode, 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("unknown command 'jump'"), std::string::npos);

    ScriptedRunOptions options;
    options.scene = "Nowhere";
    options.frames = 1;
    EXPECT_NE(ScriptedRun::Run(*runtime, options), 0);
    options.scene.clear();
    options.level = "data/ChainA.json";
    EXPECT_NE(ScriptedRun::Run(*runtime, options), 0) << "no game code takes level records in this test";
}

}  // namespace
}  // namespace vorn::test
