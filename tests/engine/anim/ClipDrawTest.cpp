// Pixel checks of drawn clips through the offscreen software renderer: part order, sorting with
// other renderers by layer and layer value, tint and the flash channel, mirroring, the mask
// line, the drawing offset, fading parts, part materials and snapshots.
#include "engine/anim/ClipModule.h"
#include "engine/anim/ClipSnapshot.h"
#include "engine/anim/MovieClip.h"
#include "engine/render/Material.h"
#include "engine/render/PictureDraw.h"
#include "support/RenderFixture.h"

namespace vorn::test {
namespace {

// Draws small clips built in code and compares single pixels with the colours they should have.
// SetUp makes flat coloured pictures, `TwoParts` builds an asset from them, and `Clip` places it
// on a new object; a test then changes the clip, calls Draw and samples world positions with At.
// The blue arm covers only the lower half of the red body, so y = 0.25 usually shows the arm and y
// = 0.75 the body, while a spot with nothing drawn reads black. Changes show only after another
// Draw.
class ClipDrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ClipModule::Of(*runtime);
        Flat("clip_red", "#ff0000");
        Flat("clip_blue", "#0000ff", "-50 -50 100 50");  // the lower half of the red square
        Flat("clip_grey", "#606060");
    }
    // "Body" (red unit square, pivot at its bottom middle) and its child "Arm" (a blue strip over
    // the body's lower half, shifted right by `armX`), drawn in front of it.
    std::shared_ptr<ClipAsset> TwoParts(float armX = 0, float armAlpha = 1) {
        auto a = std::make_shared<ClipAsset>();
        a->path = "test/two_parts.clip";
        // The two corners are the picture's extent around its pivot: y from 0 to 1 puts the pivot
        // on the bottom edge. Blue is only 0.5 high, to match its 100 by 50 view box.
        a->pictures = {{"red", "test/clip_red.svg", {-0.5f, 0}, {0.5f, 1}},
                       {"blue", "test/clip_blue.svg", {-0.5f, 0}, {0.5f, 0.5f}},
                       {"grey", "test/clip_grey.svg", {-0.5f, 0}, {0.5f, 1}}};
        // The number is the index of the parent part, with -1 for none, so Arm hangs on Body.
        a->parts = {{"Body", -1, {}}, {"Arm", 0, {}}};
        a->sequences = {{"Idle", 0, 1, 10, true, 0}};
        // Two frames need three rows, since a sequence stores one more pose than it has frames.
        // The rows are all alike, so the picture does not depend on the time.
        for (int row = 0; row < 3; ++row) {
            ClipPose body;
            body.picture = 0;
            ClipPose arm;
            arm.picture = 1;
            arm.order = 1;
            arm.position = {armX, 0};
            arm.color.a = armAlpha;
            // Each row holds one pose per part in the order of `parts`, so body has to be added
            // before arm.
            a->poses.push_back(body);
            a->poses.push_back(arm);
        }
        a->frameCount = 2;
        // Comes after the poses are filled in, because the parts' `order` values are part of them.
        a->BuildDrawOrder();
        return a;
    }
    MovieClip* Clip(std::shared_ptr<const ClipAsset> asset, Vec3 at, const char* layer = "Normal",
                    int value = 0) {
        Object* o = Object::Create("Clip");
        o->GetTransform().SetPosition(at);
        auto* clip = o->AddComponent<MovieClip>();
        clip->SetAsset(std::move(asset));
        clip->SetSortingLayerName(layer);
        clip->SetLayerValue(value);
        return clip;
    }
    std::shared_ptr<Material> creature = std::make_shared<Material>(Shader::Creature, "test/creature");
};

TEST_F(ClipDrawTest, PartsDrawInClipOrderAndTheClipSortsByLayerValue) {
    MovieClip* clip = Clip(TwoParts(), {0, 0, 0}, "Row1-Zombie", 0);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.25f}), {0, 0, 255})) << "the arm in front of the body";
    EXPECT_TRUE(Near(At({0, 0.75f}), {255, 0, 0}));

    // The grey square lies exactly over the clip in the same layer, so only the values, 1 against
    // 0, decide which is seen.
    SpriteRenderer* cover =
        Sprite(PictureCache::Instance().Get("test/clip_grey.svg"), {0, 0, 0}, "Row1-Zombie", 1);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.75f}), {0x60, 0x60, 0x60})) << "a higher order in the layer covers the clip";
    clip->SetLayerValue(2);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.75f}), {255, 0, 0})) << "the clip's layer value lifts all its parts";
    cover->SetSortingLayerName("Row2-Plant");
    clip->SetLayerValue(100);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.75f}), {0x60, 0x60, 0x60})) << "a later row's layer covers any layer value";
}

TEST_F(ClipDrawTest, TintAndFlashChannelWithTheCreatureMaterial) {
    MovieClip* calm = Clip(TwoParts(), {-3, 0, 0});
    MovieClip* hit = Clip(TwoParts(), {0, 0, 0});
    MovieClip* cold = Clip(TwoParts(), {3, 0, 0});
    for (MovieClip* c : {calm, hit, cold}) c->SetSharedMaterial(creature);
    // With the creature material the tint's alpha is the strength of the flash and not opacity, so
    // 0 means no flash.
    calm->SetTint({1, 1, 1, 0});
    hit->SetTint({1, 1, 1, 0.9f});
    cold->SetTint({0, 0.5f, 1, 0});
    Draw();
    EXPECT_TRUE(Near(At({-3, 0.75f}), {255, 0, 0})) << "no flash, still opaque";
    // The flash adds the same amount to every channel. Red is already full and stays at 255, so
    // only green and blue rise to `lift`.
    int lift = static_cast<int>(0.9f * kFlashBrightness * 255);
    EXPECT_TRUE(Near(At({0, 0.75f}), {255, lift, lift}));
    // Blue times (0, 0.5, 1) is still full blue.
    EXPECT_TRUE(Near(At({3, 0.25f}), {0, 0, 255}));
    EXPECT_TRUE(Near(At({3, 0.75f}), {0, 0, 0})) << "red times (0, 0.5, 1)";
}

TEST_F(ClipDrawTest, NegativeScaleMirrorsTheWholeClip) {
    MovieClip* plain = Clip(TwoParts(0.6f), {-3, 0, 0});
    MovieClip* mirrored = Clip(TwoParts(0.6f), {3, 0, 0});
    mirrored->GetTransform().SetLocalScale({-1, 1, 1});
    (void)plain;
    Draw();
    // With armX = 0.6 the arm spans 0.1 to 1.1 and the body -0.5 to 0.5, so a probe at 0.8 can
    // only hit the arm. At -0.8 there is nothing until the clip is mirrored.
    EXPECT_TRUE(Near(At({-3 + 0.8f, 0.25f}), {0, 0, 255}));
    EXPECT_TRUE(Near(At({-3 - 0.8f, 0.25f}), {0, 0, 0}));
    EXPECT_TRUE(Near(At({3 - 0.8f, 0.25f}), {0, 0, 255})) << "the arm reaches the other way";
    EXPECT_TRUE(Near(At({3 + 0.8f, 0.25f}), {0, 0, 0}));
}

TEST_F(ClipDrawTest, MaskLineAndDrawingOffset) {
    MovieClip* sunk = Clip(TwoParts(), {-3, 0, 0});
    // The line at 0.5 falls on the arm's top edge: the body's upper half stays, and the lower half
    // goes together with the arm.
    sunk->SetMaskBelow(0.5f);
    MovieClip* lowered = Clip(TwoParts(), {3, 0, 0});
    lowered->SetOffset({0, -0.6f});
    Draw();
    EXPECT_TRUE(Near(At({-3, 0.75f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({-3, 0.25f}), {0, 0, 0})) << "hidden below the line";
    // After the shift the body spans y from -0.6 to 0.4 and the arm from -0.6 to -0.1. So 0.2
    // shows the body, -0.3 the arm, and 0.6 lies above both.
    EXPECT_TRUE(Near(At({3, 0.2f}), {255, 0, 0})) << "the body moved 0.6 down";
    EXPECT_TRUE(Near(At({3, -0.3f}), {0, 0, 255}));
    EXPECT_TRUE(Near(At({3, 0.6f}), {0, 0, 0}));
}

TEST_F(ClipDrawTest, FadingPartKeepsItsOpacityUnderTheCreatureMaterial) {
    MovieClip* clip = Clip(TwoParts(0, 0.5f), {0, 0, 0});
    clip->SetSharedMaterial(creature);
    // The part's own alpha of 0.5 has to work as opacity even though the tint's alpha is taken up
    // by the flash.
    clip->SetTint({1, 1, 1, 0});
    Draw();
    EXPECT_TRUE(Near(At({0, 0.25f}), {128, 0, 128})) << "half blue over red";
    EXPECT_TRUE(Near(At({0, 0.75f}), {255, 0, 0}));
}

TEST_F(ClipDrawTest, PartMaterialCopyChangesOnePartOnly) {
    MovieClip* clip = Clip(TwoParts(), {0, 0, 0});
    // Blue times (0, 1, 1) stays blue, whereas the red body would turn black under the same
    // colour.
    clip->PartMaterial(1).SetColor("_Color", {0, 1, 1, 1});
    Draw();
    EXPECT_TRUE(Near(At({0, 0.25f}), {0, 0, 255}));
    // Halves the body's red, 255 to about 128, through a second copy that belongs to part 0.
    clip->PartMaterial(0).SetColor("_Color", {0.5f, 1, 1, 1});
    Draw();
    EXPECT_TRUE(Near(At({0, 0.75f}), {128, 0, 0}));
    EXPECT_TRUE(Near(At({0, 0.25f}), {0, 0, 255})) << "the arm's own copy is untouched";
}

TEST_F(ClipDrawTest, RegionSwapShowsInTheDrawing) {
    MovieClip* clip = Clip(TwoParts(), {0, 0, 0});
    ASSERT_TRUE(clip->FindPart("Body").SetPicture("grey"));
    // Brings the clip's pieces up to date with the new picture before they are drawn.
    clip->Refresh();
    Draw();
    EXPECT_TRUE(Near(At({0, 0.75f}), {0x60, 0x60, 0x60}));
}

TEST_F(ClipDrawTest, SnapshotLooksLikeThePartAndStaysWhenTheClipMoves) {
    MovieClip* clip = Clip(TwoParts(0.6f), {-2, 0, 0});
    // Taken while the arm is still visible, since a hidden part gives no snapshot but a null
    // pointer.
    Object* arm = SnapshotPart(*clip, clip->PartIndex("Arm"));
    ASSERT_NE(arm, nullptr);
    clip->FindPart("Arm").SetVisible(false);  // as a limb that falls off
    arm->GetTransform().Translate({4, 0, 0});
    clip->GetTransform().Translate({0, 2, 0});
    Draw();
    EXPECT_TRUE(Near(At({2 + 0.6f, 0.25f}), {0, 0, 255})) << "the snapshot, moved away";
    // The arm's first place is now empty: the snapshot has moved 4 to the right and the clip 2 up.
    EXPECT_TRUE(Near(At({-2 + 0.6f, 0.25f}), {0, 0, 0}));
    EXPECT_TRUE(Near(At({-2 + 0.6f, 2.25f}), {0, 0, 0})) << "the clip no longer shows the arm";
    // The body now spans y from 2 to 3, so 2.75 is its upper half.
    EXPECT_TRUE(Near(At({-2, 2.75f}), {255, 0, 0}));
}

}  // namespace
}  // namespace vorn::test
