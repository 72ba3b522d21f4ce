// Frame events: once per pass at any speed, none lost when one update crosses several frames.
#include <gtest/gtest.h>

#include "tests/engine/anim/ClipFixture.h"

namespace vorn::test {
namespace {

// Receives frame events and notes the clip's frame at the moment of each OnFrame call, so the list
// shows the order of the calls as well as what CurrentFrame reports during them.
class FrameRecorder : public Component {
    VORN_COMPONENT(FrameRecorder, Component)
public:
    MovieClip* clip = nullptr;
    std::vector<int> frames;
    int others = 0;
    void OnFrame() { frames.push_back(clip->CurrentFrame()); }
    void Other() { ++others; }
    // Notes the frame before switching, because Play moves the playhead to Shoot's first frame.
    void SwitchToShoot() {
        frames.push_back(clip->CurrentFrame());
        clip->Play("Shoot");
    }
    int Count(int frame) const { return static_cast<int>(std::count(frames.begin(), frames.end(), frame)); }
};

// OnFrame is registered by name so that events can be bound with the string "OnFrame"; the other
// callbacks are bound by pointer only.
VORN_REGISTER_COMPONENT(FrameRecorder, "Test::FrameRecorder",
                        [](TypeBuilder<FrameRecorder>& t) { t.Method("OnFrame", &FrameRecorder::OnFrame); });

class FrameEventTest : public ClipTest {
protected:
    // "Idle" frames 0-9 and "Shoot" frames 10-15, 10 frames per second.
    void SetUp() override {
        ClipTest::SetUp();
        clip = MakeClip(TimelineAsset({{"Idle", 10}, {"Shoot", 6}}));
        recorder = clip->Owner().AddComponent<FrameRecorder>();
        recorder->clip = clip;
    }
    void RegisterEveryIdleFrame() {
        for (int f = 0; f <= 9; ++f) clip->AddFrameEvent(f, *recorder, &FrameRecorder::OnFrame);
    }
    MovieClip* clip = nullptr;
    FrameRecorder* recorder = nullptr;
};

TEST_F(FrameEventTest, EveryFrameFiresOncePerPassAtAnySpeed) {
    struct Case {
        const char* name;
        float speed;
        int updates;  // frames of 1/60 s
        int passes;   // complete passes of Idle played
    };
    const Case cases[] = {
        {"speed 1", 1, 119, 2},
        {"speed 2", 2, 59, 2},
        {"speed 21: every update crosses 3.5 clip frames", 21, 5, 1},
        {"speed 12.6: every update crosses 2.1 clip frames", 12.6f, 9, 1},
        {"speed 81: one update across a whole pass and more", 81, 1, 1},  // 13.5 frames
    };
    // The cases share one clip, so each restarts Idle and empties the record first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clip->Play("Idle");
        clip->SetSpeed(c.speed);
        recorder->frames.clear();
        // From the second case on these callbacks are already registered. The clip refuses
        // duplicates, so a frame still fires once per pass.
        RegisterEveryIdleFrame();
        Frames(c.updates);
        // At speed 21, five updates give 5 / 60 * 21 * 10 = 17.5 clip frames, so frames 0 to 17
        // are entered and 18 events are due.
        double clipFrames = c.updates * Time::kFixedStep * c.speed * 10;
        int entered = static_cast<int>(clipFrames) + 1;  // frame 0 is entered at the start
        ASSERT_EQ(static_cast<int>(recorder->frames.size()), entered);
        // During a callback the clip must report the event's own frame, not the one the update
        // ends on. At speed 81 a single update has to yield 0 to 9 and then 0 to 3.
        for (int i = 0; i < entered; ++i) EXPECT_EQ(recorder->frames[i], i % 10) << "event " << i;
        EXPECT_GE(entered / 10, c.passes);
    }
}

TEST_F(FrameEventTest, SpeedZeroFreezesPlayheadAndEvents) {
    RegisterEveryIdleFrame();
    Frames(13);  // frames 0, 1, 2
    clip->SetSpeed(0);
    int frame = clip->CurrentFrame();
    size_t fired = recorder->frames.size();
    Frames(120);
    EXPECT_EQ(clip->CurrentFrame(), frame);
    EXPECT_EQ(recorder->frames.size(), fired);
    clip->SetSpeed(1);
    // Only running time counts: 13 + 6 updates make 3.17 frames, so frame 3 is the one new event.
    Frames(6);
    EXPECT_EQ(recorder->frames.size(), fired + 1) << "resumes where it stopped, nothing fired twice";
    EXPECT_EQ(recorder->frames.back(), frame + 1);
}

TEST_F(FrameEventTest, GameTimeScaleDrivesClips) {
    RegisterEveryIdleFrame();
    Time::SetTimeScale(0);
    // With game time stopped, even the event of frame 0 waits; it fires with the first update that
    // moves time.
    Frames(60);
    EXPECT_TRUE(recorder->frames.empty());
    Time::SetTimeScale(2);
    Frames(30);  // one second of game time
    // Ten frames on from the start is frame 0 of the second pass: ten events for the first pass
    // and one more.
    EXPECT_EQ(recorder->frames.size(), 11u);
}

TEST_F(FrameEventTest, RegisteringTheSameCallbackTwiceFiresItOnce) {
    EXPECT_TRUE(clip->AddFrameEvent(3, *recorder, &FrameRecorder::OnFrame));
    EXPECT_FALSE(clip->AddFrameEvent(3, *recorder, &FrameRecorder::OnFrame));
    EXPECT_TRUE(clip->AddFrameEvent(3, *recorder, "OnFrame"));  // by name: a separate registration
    EXPECT_FALSE(clip->AddFrameEvent(3, *recorder, "OnFrame"));
    EXPECT_TRUE(clip->AddFrameEvent(3, *recorder, &FrameRecorder::Other));  // several per frame
    EXPECT_TRUE(clip->AddFrameEvent(4, *recorder, &FrameRecorder::OnFrame));
    Frames(30);  // 0.5 s: frames 0-5
    // One call comes from the pointer registration and one from the name; the refused repeats add
    // nothing.
    EXPECT_EQ(recorder->Count(3), 2);
    EXPECT_EQ(recorder->others, 1);
    EXPECT_EQ(recorder->Count(4), 1);
}

TEST_F(FrameEventTest, EndEventFiresAtLastFrameAndMayChangeSequence) {
    // The end event fires on entering frame 9, at 54 updates, not when that frame's time is over
    // at 60.
    ASSERT_TRUE(clip->AddEndEvent("Idle", *recorder, &FrameRecorder::SwitchToShoot));
    clip->AddFrameEvent(10, *recorder, &FrameRecorder::OnFrame);
    Frames(54);  // 0.9 s: frame 9 entered at exactly 0.9 s
    ASSERT_EQ(recorder->frames, (std::vector<int>{9, 10}))
        << "the end switches to Shoot and Shoot's first frame fires in the same update";
    EXPECT_EQ(clip->CurrentSequence(), "Shoot");
}

TEST_F(FrameEventTest, CallbacksOfDestroyedComponentsAreDropped) {
    clip->AddFrameEvent(1, *recorder, &FrameRecorder::OnFrame);
    // Frame 1 is entered after six updates, so the event falls due when its receiver is gone. The
    // clip must drop it without a call, and the test must not use recorder any more.
    Destroy(recorder);
    Frames(12);
    EXPECT_EQ(clip->Events().Count(), 0u);
}

TEST_F(FrameEventTest, EventAtFrameOutsideTimelineIsRefused) {
    // The timeline has 10 + 6 frames, 0 to 15, so frame 40 could never be entered; nothing is
    // stored for it.
    EXPECT_FALSE(clip->AddFrameEvent(40, *recorder, &FrameRecorder::OnFrame));
    EXPECT_EQ(clip->Events().Count(), 0u);
}

}  // namespace
}  // namespace vorn::test
