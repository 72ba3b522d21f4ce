// The shipped imitater: planted, it turns round in its own clip and only then becomes its copy.
#include <gtest/gtest.h>

#include "engine/anim/ClipModule.h"
#include "engine/anim/MovieClip.h"
#include "game/actors/plants/Imitater.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

class ImitaterTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        ClipModule::Of(*runtime);
        MakeEffects();
    }
    Object* Template(const std::string& name) {
        Object* source = AssetCache::Of(*runtime).Template("templates/plants/" + name + ".json");
        EXPECT_NE(source, nullptr) << name;
        return source;
    }
    // Compares by prefix, since an instance carries a suffix after its template's name, as
    // "Dirt(Clone)" does below.
    int Count(const std::string& name) const {
        int n = 0;
        for (game::Plant* plant : runtime->FindObjectsOfType<game::Plant>())
            if (plant->Owner().Name().starts_with(name)) ++n;
        return n;
    }
};

TEST_F(ImitaterTest, TurnsRoundWithTheDirtNearTheEndThenStandsAsItsCopyOnTheSameSpot) {
    TemplateRef copy;
    copy.SetPath("templates/plants/WallNut.json");
    // The copy is chosen on the class, not on an instance, so it can be in place before the
    // imitater is made.
    game::Imitater::SetImitatingPlant(copy);
    InstantiateOptions at;
    at.position = Vec3{Base(3, 2).x, Base(3, 2).y, 0};
    Ref<Object> imitater = runtime->Instantiate(*Template("Imitater"), at);
    runtime->StepFrames(1);

    MovieClip* clip = imitater->GetComponent<MovieClip>();
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->HasSequence("Rotate"));
    EXPECT_EQ(clip->CurrentSequence(), "Rotate");

    // Minus one means not seen yet. The loop ends on the first frame without the imitater, or
    // after 300 frames, so a turn that never ends fails at the assert below and does not hang.
    int dirtAt = -1, goneAt = -1;
    for (int frame = 1; frame <= 300 && goneAt < 0; ++frame) {
        runtime->StepFrames(1);
        if (dirtAt < 0 && runtime->FindObject("Dirt(Clone)")) dirtAt = frame;
        // The reference turns false once its object is destroyed, so it can be tested when a plain
        // pointer could not.
        if (!imitater) goneAt = frame;
        if (goneAt < 0) {
            EXPECT_EQ(Count("WallNut"), 0) << "no copy while it turns, frame " << frame;
        }
    }
    ASSERT_GT(goneAt, 0) << "it never became its copy";
    EXPECT_GE(goneAt, 45) << "the turn is long enough to be seen";
    ASSERT_GT(dirtAt, 0);
    EXPECT_LT(dirtAt, goneAt) << "the dirt shows before the copy";
    // With the change at frame 100, the dirt must first show between frames 71 and 99.
    EXPECT_GT(dirtAt, goneAt - 30) << "near the end of the turn";
    // Exactly one, so a change that ran twice would fail here.
    ASSERT_EQ(Count("WallNut"), 1);
    for (game::Plant* plant : runtime->FindObjectsOfType<game::Plant>())
        if (plant->Owner().Name().starts_with("WallNut")) {
            EXPECT_EQ(plant->GetTransform().Position().xy(), Base(3, 2));
        }
}

}  // namespace
}  // namespace vorn::test
