// The game's example clips in use: walking by the foot marker, and the content check of what
// templates expect of a clip.
#include <gtest/gtest.h>

#include "engine/anim/ClipCheck.h"
#include "tests/engine/anim/ClipFixture.h"

namespace vorn::test {
namespace {

// Moves its object by how far the clip's foot marker slid back since the last physics step, the
// way walking creatures do; a jump of more than 0.2 is the walk looping and is not a step.
class MarkerWalker : public Component {
    VORN_COMPONENT(MarkerWalker, Component)
public:
    MovieClip* clip = nullptr;
    ClipPart foot;
    float last = 0;
    float walked = 0;
    bool backwards = false;
    void Start() override { last = foot.LocalPosition().x; }
    void FixedUpdate() override {
        float r = foot.LocalPosition().x;
        float d = last - r;
        last = r;
        if (d > 0) backwards = backwards || d <= 0.2f;
        if (d > 0 || std::fabs(d) > 0.2f) return;
        float step = d * GetTransform().LocalScale().x;
        GetTransform().Translate(Vec3(step, 0, 0));
        walked -= step;
    }
};
VORN_REGISTER_COMPONENT_PLAIN(MarkerWalker, "Test::MarkerWalker");

class ClipContentTest : public ClipTest {};

TEST_F(ClipContentTest, ZombieWalksExactlyAsFarAsItsFootSlidesAtAnySpeed) {
    for (float speed : {1.0f, 0.55f, 0.3f}) {
        SCOPED_TRACE(speed);
        runtime->BeginBuild();  // as a scene file does: fields first, then the wake
        Object* o = Object::Create("Zombie");
        auto* clip = o->AddComponent<MovieClip>();
        clip->clip.SetPath("clips/zombie.clip.json");
        clip->sequence = "Walk";
        runtime->EndBuild();
        ASSERT_TRUE(clip->Asset());
        EXPECT_EQ(clip->CurrentSequence(), "Walk");
        clip->SetSpeed(speed);
        auto* walker = o->AddComponent<MarkerWalker>();
        walker->clip = clip;
        walker->foot = clip->FindPart("Foot");
        ASSERT_TRUE(walker->foot);

        const ClipSequence& walk = clip->Asset()->sequences[clip->Asset()->FindSequence("Walk")];
        const int framesPerPass = static_cast<int>(std::lround(walk.Length() / walk.fps * 60 / speed));
        Frames(framesPerPass * 3 + 5);
        EXPECT_EQ(clip->Passes(), 3);
        EXPECT_NEAR(walker->walked, 3 * 0.6f, 0.03f) << "three strides of 0.6";
        EXPECT_LT(o->GetTransform().Position().x, -1.7f) << "facing left, it walks left";
        EXPECT_FALSE(walker->backwards) << "the marker never slides forward inside a pass";
        Destroy(o);
        Frames(1);
    }
}

TEST_F(ClipContentTest, ContentCheckCatchesMissingSequencesAndFramesOutsideTheirSequence) {
    auto asset = ClipLibrary::Load("clips/zombie.clip.json");
    ASSERT_TRUE(asset);
    std::vector<std::string> faults;
    const std::vector<int> eatFrames = {59, 69, 80};
    ClipCheck(*asset, "templates/zombie.json: Zombie/HumanoidZombie", faults)
        .Sequence("Walk", "walkState")
        .Sequence("Eat", "eatState")
        .Sequence("Swim", "swimState")
        .FramesIn(eatFrames, "Eat", "eatFrames")
        .FrameIn(97, "Death", "destroyFrame")
        .Frame(120, "shootFrames")
        .Picture("arm_upper_stump", "variableObjectRegionName")
        .Picture("glass1", "states")
        .Part("Head", "upperHead")
        .Part("Tail", "tail");
    ASSERT_EQ(faults.size(), 5u) << Joined(faults);
    EXPECT_EQ(faults[0], "templates/zombie.json: Zombie/HumanoidZombie.swimState: no sequence is named 'Swim' (clip clips/zombie.clip.json)");
    EXPECT_EQ(faults[1], "templates/zombie.json: Zombie/HumanoidZombie.eatFrames: frame 80 is outside 'Eat' (54-73) (clip clips/zombie.clip.json)");
    EXPECT_NE(faults[2].find("shootFrames: frame 120 is in no sequence"), std::string::npos);
    EXPECT_NE(faults[3].find("states: no picture (region) is named 'glass1'"), std::string::npos);
    EXPECT_NE(faults[4].find("tail: no part is named 'Tail'"), std::string::npos);
}

TEST_F(ClipContentTest, ContentCheckOfTheMovieClipsOwnFields) {
    Object* o = Object::Create("Plant");
    auto* clip = o->AddComponent<MovieClip>();
    clip->clip.SetPath("clips/plant.clip.json");
    clip->sequence = "Shot";
    std::vector<std::string> faults;
    CheckMovieClip(*clip, "scenes/demo.json: Plant/MovieClip", faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("Plant/MovieClip.sequence: no sequence is named 'Shot'"), std::string::npos) << faults[0];

    faults.clear();
    clip->clip.SetPath("clips/missing.clip.json");
    CheckMovieClip(*clip, "scenes/demo.json: Plant/MovieClip", faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("clips/missing.clip.json: file not found"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace vorn::test
