// Playback: states against restarts, next sequences, playing from a frame, rates, playing in step.
#include <gtest/gtest.h>

#include "tests/engine/anim/ClipFixture.h"

namespace vorn::test {
namespace {

// Each test gets a fresh 46-frame clip whose four sequences lie end to end, so a frame number
// alone tells which sequence it belongs to. Clips run at 10 frames per second and updates at 60,
// so six updates move the playhead by one frame; the counts passed to Frames rest on that.
class ClipPlaybackTest : public ClipTest {
protected:
    void SetUp() override {
        ClipTest::SetUp();
        // Walk 0-19, Eat 20-29, Shoot 30-35, Death 36-45 (plays once).
        clip = MakeClip(TimelineAsset({{"Walk", 20}, {"Eat", 10}, {"Shoot", 6}, {"Death", 10, 10, false}}));
    }
    MovieClip* clip = nullptr;
};

TEST_F(ClipPlaybackTest, SequenceQueries) {
    EXPECT_EQ(clip->FirstFrame("Eat"), 20);
    EXPECT_EQ(clip->LastFrame("Eat"), 29);
    EXPECT_EQ(clip->FirstFrame("Death"), 36);
    EXPECT_EQ(clip->LastFrame("Death"), 45);
    // Frame 0 is a real frame, so an unknown name has to give -1.
    EXPECT_EQ(clip->FirstFrame("Nope"), -1);
    EXPECT_EQ(clip->CurrentSequence(), "Walk") << "the default sequence plays on wake";
    EXPECT_EQ(clip->State(), "Walk");
}

TEST_F(ClipPlaybackTest, RequestStateStartsOnlyWhatIsNotPlaying) {
    Frames(30);  // half a second into Walk: frame 5
    ASSERT_EQ(clip->CurrentFrame(), 5);
    clip->RequestState("Walk");
    EXPECT_EQ(clip->CurrentFrame(), 5) << "requesting the playing state keeps its place";
    clip->RequestState("Eat");
    EXPECT_EQ(clip->CurrentSequence(), "Eat");
    EXPECT_EQ(clip->CurrentFrame(), 20);
    EXPECT_EQ(clip->State(), "Eat");
    // Two clip frames, to 22, so that the restart below shows as a jump back to 20.
    Frames(12);
    clip->Play("Eat");
    EXPECT_EQ(clip->CurrentFrame(), 20) << "play restarts";

    clip->SetStateName("Walk");
    EXPECT_EQ(clip->State(), "Walk");
    EXPECT_EQ(clip->CurrentSequence(), "Eat") << "recording a state name does not switch";

    // The name is recorded even though no sequence has it, so State and CurrentSequence can
    // differ.
    clip->RequestState("Missing");
    EXPECT_EQ(clip->CurrentSequence(), "Eat") << "an unknown state leaves playback alone";
    EXPECT_EQ(clip->State(), "Missing");
}

TEST_F(ClipPlaybackTest, RequestStateRestartsAFinishedOnceOnlySequence) {
    clip->Play("Death");
    // 1.5 s, well past the 1 s that Death's ten frames take.
    Frames(90);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_EQ(clip->CurrentFrame(), 45) << "a sequence that does not loop holds its last frame";
    // Death is still the current sequence, so the request has to look at whether it is playing and
    // not only at its name.
    clip->RequestState("Death");
    EXPECT_TRUE(clip->IsPlaying());
    EXPECT_EQ(clip->CurrentFrame(), 36);
}

TEST_F(ClipPlaybackTest, LoopsByDefaultAndCountsPasses) {
    clip->Play("Shoot");
    // 12.5 clip frames: two passes use 12, and the half left over is still in frame 30.
    Frames(75);  // 1.25 s: two passes of 0.6 s and a bit
    EXPECT_EQ(clip->CurrentSequence(), "Shoot");
    EXPECT_EQ(clip->Passes(), 2);
    EXPECT_EQ(clip->CurrentFrame(), 30);
}

TEST_F(ClipPlaybackTest, NextSequencePlaysOnceWhenThePassEnds) {
    clip->Play("Shoot");
    ASSERT_TRUE(clip->SetNextSequence("Eat"));
    // 35 / 6 = 5.83 frames, so the playhead is in Shoot's last frame and the pass is not over.
    Frames(35);  // 0.583 s: still in Shoot
    EXPECT_EQ(clip->CurrentSequence(), "Shoot");
    // 37 / 6 = 6.17 frames; the pass ends at 6 and the rest falls in Eat's first frame.
    Frames(2);  // past 0.6 s
    EXPECT_EQ(clip->CurrentSequence(), "Eat");
    EXPECT_EQ(clip->CurrentFrame(), 20);
    EXPECT_EQ(clip->State(), "Eat");
    Frames(66);  // a whole pass of Eat later it loops: the next sequence was used up
    EXPECT_EQ(clip->CurrentSequence(), "Eat");
}

TEST_F(ClipPlaybackTest, PlayFromAFrameAndJumps) {
    ASSERT_TRUE(clip->Play("Eat", 24));
    EXPECT_EQ(clip->CurrentFrame(), 24);
    EXPECT_FALSE(clip->Play("Nope"));
    // The frame is counted from the start of the clip, not of the sequence: 3 lies in Walk, so Eat
    // begins at 20.
    EXPECT_TRUE(clip->Play("Eat", 3)) << "a frame outside the sequence starts it from its first frame";
    EXPECT_EQ(clip->CurrentFrame(), 20);

    ASSERT_TRUE(clip->GotoFrame(32));
    EXPECT_EQ(clip->CurrentSequence(), "Shoot") << "a jump lands in the sequence holding the frame";
    // Frame 40 lies in Death, and the 30 updates that follow must not move it.
    ASSERT_TRUE(clip->GotoAndStop(40));
    EXPECT_FALSE(clip->IsPlaying());
    Frames(30);
    EXPECT_EQ(clip->CurrentFrame(), 40);
    clip->Resume();
    Frames(6);
    EXPECT_EQ(clip->CurrentFrame(), 41);
}

TEST_F(ClipPlaybackTest, SequenceRatesSetByCode) {
    EXPECT_FLOAT_EQ(clip->SequenceRate("Walk"), 10);
    ASSERT_TRUE(clip->SetSequenceRate("Walk", 30));
    Frames(30);
    EXPECT_EQ(clip->CurrentFrame(), 15);
    // Speed multiplies the sequence rate: 30 * 0.5 gives 15 frames per second, so half a second
    // adds 7.5. 22.5 - 20 = 2.5, which is frame 2.
    clip->SetSpeed(0.5f);
    Frames(30);
    EXPECT_EQ(clip->CurrentFrame(), 2) << "15 + 7.5 frames wraps the 20-frame walk";
    clip->SetSequenceRate("Walk", 0);
    EXPECT_FLOAT_EQ(clip->SequenceRate("Walk"), 10) << "0 goes back to the asset's rate";
}

TEST_F(ClipPlaybackTest, PlayingInStepWithAnotherClip) {
    MovieClip* head = MakeClip(TimelineAsset({{"Head-Idle", 20, 10}, {"Head-Shoot", 10, 10}}), "Head");
    Frames(45);  // the wearer is 7.5 frames into Walk
    // The offset is taken within the sequence: 7.5 frames into Walk becomes 7.5 frames into
    // Head-Shoot, which starts at 20.
    ASSERT_TRUE(head->PlayInStep("Head-Shoot", *clip));
    EXPECT_EQ(head->CurrentFrame(), 20 + 7);
    EXPECT_DOUBLE_EQ(head->Clock().Offset(), clip->Clock().Offset());
    Frames(2);
    EXPECT_NEAR(head->Clock().Offset(), clip->Clock().Offset(), 1e-6) << "both cross frames together";

    head->Play("Head-Idle");
    // Head-Idle is now about 1.17 frames in while Walk is at 9, so the offsets differ until the
    // clock is copied.
    Frames(7);
    head->CopyClock(*clip);
    EXPECT_NEAR(head->Clock().Offset(), clip->Clock().Offset(), 1e-6);
    EXPECT_EQ(head->CurrentSequence(), "Head-Idle") << "copying the clock keeps the sequence";
}

TEST_F(ClipPlaybackTest, CopiesPlayTheirOwnClock) {
    // Writing the fields leaves the running clip in Walk, as the last check shows; they take
    // effect in the copy, which starts from them.
    clip->speed = 2;
    clip->sequence = "Eat";
    Frames(30);
    Object* copy = Instantiate(clip->Owner());
    auto* twin = copy->GetComponent<MovieClip>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->Asset(), clip->Asset()) << "a code-given asset travels with the copy";
    EXPECT_EQ(twin->CurrentSequence(), "Eat") << "the copy starts from its designer fields";
    EXPECT_EQ(twin->CurrentFrame(), 20);
    // 10 frames per second at speed 2 is 20, so 0.1 s moves the copy two frames.
    Frames(6);
    EXPECT_EQ(twin->CurrentFrame(), 22) << "at its own speed of 2";
    EXPECT_EQ(clip->CurrentSequence(), "Walk");
}

TEST_F(ClipPlaybackTest, InterpolatesPosesBetweenFrames) {
    // The playhead is halfway between frames 1 and 2, so the pose has to be blended from both and
    // not taken from one.
    Frames(9);  // 1.5 frames into Walk
    ClipPose root = clip->PartLocalPose(0);
    EXPECT_NEAR(root.position.x, 1.5f, 1e-4f);
    EXPECT_NEAR(clip->PartLocalPose(1).rotation, 15.0f, 1e-3f);
}

}  // namespace
}  // namespace vorn::test
