/*
 * Checks the effect service of a lawn and two helpers beside it, the dropping object and the mesh
 * copier. SetUp builds the audio module, a log sink, a five-row grid and then the effect provider,
 * and the tests share these through the fixture's fields. A test asks the provider for something
 * or builds an object, runs frames to let time pass, and then reads the outcome from transforms,
 * grid cells, component state or captured log text. Objects expected to die are held through Ref,
 * which can still be asked about them afterwards.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/effects/MeshCloner.h"
#include "game/lawn/Fx.h"
#include "support/LawnFixture.h"

namespace vorn::test {
namespace {

using game::DropController;
using game::Fx;
using game::FxProvider;
using game::GridType;

class EffectsTest : public LawnTest {
protected:
    void SetUp() override {
        LawnTest::SetUp();
        audio = &runtime->AddModule<AudioModule>(std::make_unique<NullAudioBackend>());
        // The sink keeps a pointer to this fixture and appends to its events, so it must not
        // outlive the fixture; TearDown removes it.
        Log::SetEventSink([this](const std::string& line) { events.push_back(line); });
        // Row 1 is the one water row. The crater test depends on this: Base(3, 2) is soil and
        // Base(3, 1) is water.
        grid = MakeGrid(TestGeometry(), [](game::GridSystem& g) {
            g.rowTypes = {GridType::Soil, GridType::Water, GridType::Soil, GridType::Soil, GridType::Soil};
        });
        fx = MakeEffects();
    }
    void TearDown() override {
        // The sink goes before the base teardown, so nothing logged while the runtime is taken
        // down reaches this fixture's vector.
        Log::SetEventSink(nullptr);
        LawnTest::TearDown();
    }
    // Passes the setup function on to Build, so each test states its own motion values and leaves
    // the rest at the component's defaults.
    DropController* Dropping(Vec2 from, std::function<void(DropController&)> setUp) {
        return Build<DropController>("Falling", from, setUp);
    }

    AudioModule* audio = nullptr;
    game::GridSystem* grid = nullptr;
    FxProvider* fx = nullptr;
    std::vector<std::string> events;
};

TEST_F(EffectsTest, EveryNameTheGameAsksForIsThere) {
    for (const char* name : {"Spark", "ElectricSpark", "Dirt", "WaterDrop"}) {
        Object* made = fx->CreateFx(name, {1, 2});
        ASSERT_NE(made, nullptr) << name;
        EXPECT_NE(made->GetComponent<Fx>(), nullptr) << name;
        EXPECT_EQ(made->GetTransform().Position(), (Vec3{1, 2, 0}));
    }
    for (const char* name : {"Rotating_90", "Rotating_180", "Rotating_360"})
        EXPECT_NE(fx->GetAnimation(name), nullptr) << name;
    for (const char* name : {"shoot", "iron_hit", "limbs_pop", "chomp"}) fx->PlaySound(name);
    // The sounds are looked for in the event log after one frame has run, not straight after
    // PlaySound.
    Frames(1);
    for (const char* name : {"shoot", "iron_hit", "limbs_pop", "chomp"}) {
        bool heard = std::any_of(events.begin(), events.end(), [&](const std::string& e) {
            // The space after the name makes the match end there, so a longer name that merely
            // begins with "shoot" does not count as "shoot".
            return e.find(std::string("sound.start ") + name + " ") != std::string::npos;
        });
        EXPECT_TRUE(heard) << name;
    }
    // The streamed message is evaluated only when the check fails, which means messages has an
    // element; front() is not called on an empty vector.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(EffectsTest, AMissingNameIsReportedOnceAndGivesNothing) {
    EXPECT_EQ(fx->CreateFx("Confetti", {0, 0}), nullptr);
    // The same name is asked for twice on purpose: both calls give null, yet the count below must
    // stay at one report.
    EXPECT_EQ(fx->CreateFx("Confetti", {0, 0}), nullptr);
    fx->PlaySound("kazoo");
    EXPECT_EQ(fx->GetAnimation("Rotating_45"), nullptr);
    EXPECT_EQ(Count("no effect named 'Confetti'"), 1);
    EXPECT_EQ(Count("no sound named 'kazoo'"), 1);
    EXPECT_EQ(Count("no animation named 'Rotating_45'"), 1);
}

TEST_F(EffectsTest, AnEffectGoesAfterItsDuration) {
    Object* spark = fx->CreateFx("Spark", {0, 0});
    // The raw pointer dangles once the effect is gone, so life is followed through a Ref and the
    // duration is read while the effect still exists.
    Ref<Object> alive = spark;
    float duration = spark->GetComponent<Fx>()->duration;
    // Brackets the end at 60 frames a second: a duration of 0.5 s would give 28 frames with the
    // effect alive, then 31 with it gone. The slack absorbs the cast's truncation and rounding in
    // the summed time.
    Frames(static_cast<int>(duration * 60) - 2);
    EXPECT_TRUE(alive.IsAlive());
    Frames(3);
    EXPECT_FALSE(alive.IsAlive());
}

TEST_F(EffectsTest, ShadowsScaleTheirTemplate) {
    Object* shadow = fx->CreateShadow(2.5f, {1, -1, 0.5f});
    ASSERT_NE(shadow, nullptr);
    // The depth of 0.5 has to survive too, so the whole Vec3 is compared and not just x and y.
    EXPECT_EQ(shadow->GetTransform().Position(), (Vec3{1, -1, 0.5f}));
    EXPECT_FLOAT_EQ(shadow->GetTransform().LocalScale().x, 2.5f);
    EXPECT_NE(shadow->GetComponent<SpriteRenderer>(), nullptr);
}

TEST_F(EffectsTest, CratersFillSoilCellsButNotWater) {
    // The point lies off the cell's base point but inside the cell. The crater must snap to the
    // base point, not stay where it was asked for.
    Object* crater = fx->CreateCrater(Base(3, 2) + Vec2{0.4f, 0.9f});
    ASSERT_NE(crater, nullptr);
    Vec3 at = crater->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, Base(3, 2).x);
    EXPECT_FLOAT_EQ(at.y, Base(3, 2).y);
    EXPECT_EQ(grid->Cell(3, 2)->obstacle, crater);
    EXPECT_FALSE(grid->Cell(3, 2)->isEmpty());
    EXPECT_EQ(crater->Tag(), "弹坑") << "planting refusals name the obstacle by its tag";
    EXPECT_EQ(fx->CreateCrater(Base(3, 1)), nullptr) << "a water row";
    // A refusal must also leave the cell as it was, without a half-registered obstacle.
    EXPECT_EQ(grid->Cell(3, 1)->obstacle, nullptr);
    EXPECT_EQ(fx->CreateCrater({-40, 0}), nullptr) << "off the lawn";
}

TEST_F(EffectsTest, ADropFliesLandsAndGoes) {
    int landings = 0;
    DropController* drop = Dropping({0, 1}, [&](DropController& d) {
        d.velicity = {1, 4};
        d.acceleration = {0, -20};
        d.dropY = 0;
        d.lifeAfterDrop = 0.25f;
        d.afterDrop = [&](Object&) { ++landings; };
    });
    Ref<Object> object = &drop->Owner();
    // Starts at the drop's own starting height, so the maximum is right even if it never rises.
    float highest = 1;
    int frames = 0;
    // The cap of 200 frames ends the test if the drop never lands. With these values the fall
    // takes about 0.57 s, some 35 frames.
    while (!drop->landed() && frames++ < 200) {
        Frames(1);
        highest = std::max(highest, object->GetTransform().Position().y);
    }
    // The rise is v squared over twice the pull: 4 * 4 / (2 * 20) = 0.4, so the top is at 1.4. The
    // tolerance covers stepping by whole frames.
    EXPECT_NEAR(highest, 1 + 16.0f / 40, 0.08f);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 0) << "set onto the landing height";
    float landedX = object->GetTransform().Position().x;
    // The 0.25 s of life after landing are 15 frames: after 10 the object still rests there, and
    // after 16 it is gone.
    Frames(10);
    EXPECT_EQ(landings, 1);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, landedX) << "it rests where it landed";
    Frames(6);
    EXPECT_FALSE(object.IsAlive());
}

TEST_F(EffectsTest, ADropWithALongLifeStays) {
    DropController* drop = Dropping({0, 0.5f}, [](DropController& d) { d.lifeAfterDrop = 999; });
    Ref<Object> object = &drop->Owner();
    // Ten seconds are long enough to land with the default motion, but far short of the 999 s it
    // may lie there.
    Frames(600);
    EXPECT_TRUE(drop->landed());
    EXPECT_TRUE(object.IsAlive());
}

TEST_F(EffectsTest, MeshCopiesStandAloneWithTheirOwnMaterial) {
    Object* wearer = Object::Create("Wearer");
    wearer->GetTransform().SetPosition({2, 1, 0.3f});
    Object* piece = Object::Create("Bucket", &wearer->GetTransform());
    // The world position becomes (2, 1 + 1.5, 0.3). The copy has no parent, so it must carry (2,
    // 2.5) itself, and its depth is set to 0.
    piece->GetTransform().SetLocalPosition({0, 1.5f, 0});
    // A mirrored piece shows that the copy keeps the sign of the scale and not just its size.
    piece->GetTransform().SetLocalScale({-1, 1, 1});
    auto* sprite = piece->AddComponent<SpriteRenderer>();
    sprite->picture.SetPath("pictures/lawn/bucket_0.svg");
    sprite->SetSortingLayerName("Row2-Zombie");
    sprite->SetSortingOrder(4);
    sprite->GetMaterial().SetFloat("_Hue", 30);

    Object* copy = game::MeshCloner::CloneMesh(*piece);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ParentObject(), nullptr);
    EXPECT_EQ(copy->GetTransform().Position(), (Vec3{2, 2.5f, 0})) << "at depth 0";
    EXPECT_FLOAT_EQ(copy->GetTransform().LocalScale().x, -1);
    auto* copied = copy->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copied->picture.Path(), sprite->picture.Path());
    EXPECT_EQ(copied->SortingLayerName(), "Row2-Zombie");
    EXPECT_EQ(copied->SortingOrder(), 4);
    // Changing the copy to 90 while the source stays at 30 would fail if both still used one
    // material.
    copied->GetMaterial().SetFloat("_Hue", 90);
    EXPECT_EQ(sprite->ActiveMaterial()->Hue(), 30) << "the copy's material is its own";

    Object* centred = game::MeshCloner::GetCenteredMesh(*piece);
    ASSERT_NE(centred, nullptr);
    ASSERT_EQ(centred->Children().size(), 1u);
    Picture* picture = sprite->picture.Get();
    ASSERT_NE(picture, nullptr);
    const PictureBounds& b = picture->Bounds();
    // The middle of the picture's bounds is taken through the piece's transform, so the mirroring
    // and the wearer's position are both included.
    Vec2 middle = piece->GetTransform().TransformPoint({(b.left + b.right) / 2, (b.bottom + b.top) / 2});
    EXPECT_NEAR(centred->GetTransform().Position().x, middle.x, 1e-4f);
    EXPECT_NEAR(centred->GetTransform().Position().y, middle.y, 1e-4f);
    // The outer object sits at the picture's middle, and its child is shifted back so that the
    // picture does not move on screen.
    EXPECT_NEAR(centred->Children()[0]->GetTransform().Position().y, 2.5f, 1e-4f)
        << "the look stays in place";

    // The wearer has no sprite of its own. Its child does, so this also shows that CloneMesh does
    // not search the children.
    EXPECT_EQ(game::MeshCloner::CloneMesh(*wearer), nullptr) << "nothing to copy";
}

}  // namespace
}  // namespace vorn::test
