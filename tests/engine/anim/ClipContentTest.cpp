// The game's example clips in use: walking by the foot marker, and the content check of what
// templates expect of a clip.
#include <gtest/gtest.h>

#include "engine/anim/ClipCheck.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"
#include "tests/engine/anim/ClipFixture.h"

namespace vorn::test {
namespace {

// Moves its object by how far the clip's foot marker slid back since the last physics step, the
// way walking creatures do; a jump of more than 0.2 is the walk looping and is not a step.
class MarkerWalker : public Component {
    VORN_COMPONENT(MarkerWalker, Component)
public:
    MovieClip* clip = nullptr;
    // Has to be set before Start runs, because Start reads the foot's position from it.
    ClipPart foot;
    // The foot's local x at the previous physics step.
    float last = 0;
    // Distance covered to the left, counted as positive, in the units of the object's own
    // position.
    float walked = 0;
    // Stays true once the foot has moved towards -x by 0.2 or less in one step; a larger move
    // counts as the loop's jump.
    bool backwards = false;
    void Start() override { last = foot.LocalPosition().x; }
    // A foot that slides from x = 0.10 to 0.11 gives d = -0.01, so the object moves 0.01 to the
    // left and `walked` grows by 0.01. When the loop puts the foot back from 0.6 to 0, d is 0.6,
    // which neither moves the object nor counts as going backwards.
    void FixedUpdate() override {
        float r = foot.LocalPosition().x;
        float d = last - r;
        // Stored before the early return, so that after a loop jump the next step is measured from
        // the foot's new place. Otherwise the same jump would be seen again.
        last = r;
        if (d > 0) backwards = backwards || d <= 0.2f;
        if (d > 0 || std::fabs(d) > 0.2f) return;
        // The slide is measured in the clip's own units, so the object's scale turns it into the
        // distance the drawn foot covers.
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
        // Updates run at 60 a second, so one pass takes length / fps seconds times 60, and longer
        // at a lower speed. A walk of 24 frames at 12 fps and speed 0.5 would need 2 * 60 / 0.5 =
        // 240 updates.
        const int framesPerPass = static_cast<int>(std::lround(walk.Length() / walk.fps * 60 / speed));
        // The five extra updates make sure the third pass has ended, and are far too few to finish
        // a fourth.
        Frames(framesPerPass * 3 + 5);
        EXPECT_EQ(clip->Passes(), 3);
        // The tolerance takes in the small slide of the extra updates and the steps dropped where
        // the walk loops.
        EXPECT_NEAR(walker->walked, 3 * 0.6f, 0.03f) << "three strides of 0.6";
        EXPECT_LT(o->GetTransform().Position().x, -1.7f) << "facing left, it walks left";
        EXPECT_FALSE(walker->backwards) << "the marker never slides forward inside a pass";
        Destroy(o);
        Frames(1);
    }
}

// A component whose fields name a sequence, frames of it and a picture of the clip on its object.
class ClipProbe : public Component, public ClipUser {
    VORN_COMPONENT(ClipProbe, Component)
public:
    std::string eatState;
    // Frame numbers on the clip's whole timeline, not offsets into `eatState`.
    std::vector<int> eatFrames;
    std::string hurtRegion;
    ClipPartRef head;
    void VisitFields(FieldVisitor& v) override {
        v.Field("eatState", eatState);
        v.Field("eatFrames", eatFrames);
        v.Field("hurtRegion", hurtRegion);
        v.Field("head", head);
    }
    // Each check is given the field's name, and that name is what a fault reports, so it has to
    // match the one used in VisitFields.
    void CheckClipUse(ClipCheck& check) const override {
        check.Sequence(eatState, "eatState").FramesIn(eatFrames, eatState, "eatFrames");
        // An empty region means the field is not in use, so it is not looked up.
        if (!hurtRegion.empty()) check.Picture(hurtRegion, "hurtRegion");
    }
};
VORN_REGISTER_COMPONENT_PLAIN(ClipProbe, "Test::ClipProbe");

std::string Describe(const ContentFaults& faults) {
    std::string text;
    for (auto& f : faults.All()) text += f.Describe() + "\n";
    return text;
}

TEST_F(ClipContentTest, ClipCheckNamesFieldAndClip) {
    auto asset = std::static_pointer_cast<const ClipAsset>(
        AssetCache::Of(*runtime).Asset("clip", "clips/zombie.clip.json"));
    ASSERT_TRUE(asset);
    ContentFaults faults(false);
    // Eat covers frames 54-73: 59 and 69 are inside, and 80 is the one that must be reported.
    const std::vector<int> eatFrames = {59, 69, 80};
    // The nine chained checks mix good and bad values. Walk, frame 97, arm_upper_stump and Head
    // pass, and each of the other five adds one fault in the order of the calls.
    ClipCheck(*asset, {"templates/Zombie.json", "Zombie", "HumanoidZombie", "", ""}, faults)
        .Sequence("Walk", "walkState")
        .Sequence("Swim", "swimState")
        .FramesIn(eatFrames, "Eat", "eatFrames")
        .FrameIn(97, "Death", "destroyFrame")
        .Frame(500, "shootFrames")
        .Picture("arm_upper_stump", "variableObjectRegionName")
        .Picture("glass1", "states")
        .Part("Head", "upperHead")
        .Part("Tail", "tail");
    // Stops the test on a wrong count, because the lines below index the list up to 4.
    ASSERT_EQ(faults.Count(), 5u) << Describe(faults);
    EXPECT_EQ(faults.All()[0].Describe(),
              "templates/Zombie.json: object 'Zombie', component 'HumanoidZombie', field 'swimState': no "
              "sequence is "
              "named 'Swim' (clip clips/zombie.clip.json)");
    EXPECT_EQ(faults.All()[1].field, "eatFrames");
    EXPECT_EQ(faults.All()[1].message, "frame 80 is outside 'Eat' (54-73) (clip clips/zombie.clip.json)");
    EXPECT_EQ(faults.All()[2].message, "frame 500 is in no sequence (clip clips/zombie.clip.json)");
    EXPECT_EQ(faults.All()[3].field, "states");
    EXPECT_EQ(faults.All()[4].field, "tail");
}

TEST(ClipContentCheckTest, ContentCheckFindsClipFaultsInSourcesTemplatesAndTheirUsers) {
    BootstrapOptions options;
    // The fixture folder is the only content root, so the exact count at the end does not depend
    // on the game's own clips and templates.
    options.contentRoots = {std::string(VORN_TEST_DIR) + "/engine/anim/fixtures/clipcheck"};
    auto run = Bootstrap::Start(options);
    ContentCheckReport report = ContentCheck::Run();
    std::string all = Describe(report.faults);
    // Neighbouring literals join into one string, so these are six faults. They cover a clip
    // source, a template's own clip, its users on the object and on a child, and a user with no
    // clip on itself or a parent.
    const char* expected[] = {
        "clips/broken.clip.json, field 'frames.bite': 'Walk+12' is frame 12, outside 'Walk' (0-9)",
        "templates/Walker.json: object 'Walker', component 'Anim::MovieClip', field 'sequence': no sequence is "
        "named 'Wlak'",
        "templates/Walker.json: object 'Walker', component 'Test::ClipProbe', field 'eatFrames': frame 16 is "
        "outside "
        "'Eat' (10-15)",
        "templates/Walker.json: object 'Walker/Arm', component 'Test::ClipProbe', field 'eatState': no "
        "sequence is "
        "named 'Chew'",
        "templates/Walker.json: object 'Walker/Arm', component 'Test::ClipProbe', field 'hurtRegion': no "
        "picture "
        "(region) is named 'box_hit'",
        "templates/Lonely.json: object 'Lonely', component 'Test::ClipProbe': uses a movie clip, but neither "
        "its "
        "object nor a parent has one",
    };
    for (const char* e : expected)
        EXPECT_NE(all.find(e), std::string::npos) << "missing: " << e << "\nreported:\n" << all;
    // The loop finds missing faults, and the equal count finds surplus ones, such as a false alarm
    // on a valid field.
    EXPECT_EQ(report.faults.Count(), std::size(expected)) << all;
}

}  // namespace
}  // namespace vorn::test
