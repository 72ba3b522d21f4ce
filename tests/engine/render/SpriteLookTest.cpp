// Pixel checks of how a sprite looks: tint and alpha, mirroring, the hit flash of the creature
// material, the mask line, hue rotation, the wave and tiling.
#include "engine/render/Material.h"
#include "engine/render/PictureDraw.h"
#include "support/RenderFixture.h"

namespace vorn::test {
namespace {

using SpriteLookTest = RenderTest;

TEST_F(SpriteLookTest, ColourTintsAndAlphaBlends) {
    auto white = Flat("white", "#ffffff");
    SpriteRenderer* tinted = Sprite(white, {-2, 0, 0});
    tinted->color = Color(0.5f, 1, 0.25f, 1);
    SpriteRenderer* faded = Sprite(white, {2, 0, 0});
    faded->color = Color(1, 1, 1, 0.5f);
    Draw();
    EXPECT_TRUE(Near(At({-2, 0.5f}), {128, 255, 64}));
    EXPECT_TRUE(Near(At({2, 0.5f}), {128, 128, 128}));  // half white over black
}

TEST_F(SpriteLookTest, NegativeXScaleMirrorsAroundThePivot) {
    // Red left of the pivot, blue right of it; the pivot sits 0.25 from the left edge.
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-25 -100 100 100'>"
        "<rect x='-25' y='-100' width='25' height='100' fill='#ff0000'/>"
        "<rect x='0' y='-100' width='75' height='100' fill='#0000ff'/></svg>";
    std::string error;
    auto picture = Picture::FromSvg("test/halves.svg", svg, error);
    ASSERT_TRUE(picture) << error;
    SpriteRenderer* plain = Sprite(picture, {-3, 0, 0});
    SpriteRenderer* mirrored = Sprite(picture, {3, 0, 0});
    mirrored->GetTransform().SetLocalScale({-1, 1, 1});
    (void)plain;
    Draw();
    EXPECT_TRUE(Near(At({-3 - 0.15f, 0.5f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({-3 + 0.5f, 0.5f}), {0, 0, 255}));
    EXPECT_TRUE(Near(At({3 + 0.15f, 0.5f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({3 - 0.5f, 0.5f}), {0, 0, 255}));
    EXPECT_TRUE(Near(At({3 + 0.5f, 0.5f}), {0, 0, 0}));  // nothing beyond the mirrored red strip
}

TEST_F(SpriteLookTest, ParentMirrorReachesChildSprites) {
    auto picture = Flat("strip", "#00ff00", "0 -100 100 100");  // pivot at the left edge
    Object* parent = Object::Create("Parent");
    parent->GetTransform().SetLocalScale({-1, 1, 1});
    SpriteRenderer* child = Sprite(picture, {0, 0, 0});
    child->Owner().GetTransform().SetParent(&parent->GetTransform(), false);
    Draw();
    EXPECT_TRUE(Near(At({-0.5f, 0.5f}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({0.5f, 0.5f}), {0, 0, 0}));
}

TEST_F(SpriteLookTest, CreatureMaterialReadsTheFourthChannelAsFlash) {
    auto creature = std::make_shared<Material>(Shader::Creature, "test/creature");
    auto grey = Flat("grey", "#606060");
    SpriteRenderer* calm = Sprite(grey, {-3, 0, 0});
    SpriteRenderer* hit = Sprite(grey, {0, 0, 0});
    SpriteRenderer* plain = Sprite(grey, {3, 0, 0});
    calm->SetSharedMaterial(creature);
    hit->SetSharedMaterial(creature);
    calm->color = Color(1, 1, 1, 0);  // no flash, and still fully opaque
    hit->color = Color(1, 1, 1, 0.9f);
    plain->color = Color(1, 1, 1, 0);  // the sprite material reads the same colour as invisible
    Draw();
    EXPECT_TRUE(Near(At({-3, 0.5f}), {0x60, 0x60, 0x60}));
    int bright = 0x60 + static_cast<int>(0.9f * kFlashBrightness * 255);
    EXPECT_TRUE(Near(At({0, 0.5f}), {bright, bright, bright}));
    EXPECT_TRUE(Near(At({3, 0.5f}), {0, 0, 0}));
}

TEST_F(SpriteLookTest, GlowMaterialLightsByItsOwnFourthChannelAndKeepsTheFlash) {
    // Each case: the material's fourth channel (the light), the renderer's (the flash), and the
    // whitening shown: the stronger of 2.5 × (1 − light) and the flash, of the flash's brightness.
    struct Case {
        float light, flash, shown;
    };
    auto grey = Flat("grey", "#606060");
    for (Case c : {Case{1, 0, 0}, Case{0.8f, 0, 0.5f}, Case{0.6f, 0, 1}, Case{1, 0.9f, 0.9f},
                   Case{0.8f, 0.9f, 0.9f}}) {
        auto glow = std::make_shared<Material>(Shader::Glow);
        glow->SetColor("_Color", Color(1, 1, 1, c.light));
        SpriteRenderer* head = Sprite(grey, {0, 0, 0});
        head->SetSharedMaterial(glow);
        head->color = Color(1, 1, 1, c.flash);
        Draw();
        int bright = 0x60 + static_cast<int>(c.shown * kFlashBrightness * 255);
        EXPECT_TRUE(Near(At({0, 0.5f}), {bright, bright, bright})) << c.light << " " << c.flash;
        Destroy(&head->Owner());
        runtime->StepFrames(1);
    }
}

TEST_F(SpriteLookTest, FlashKeepsTheTint) {
    auto creature = std::make_shared<Material>(Shader::Creature);
    auto white = Flat("white", "#ffffff");
    SpriteRenderer* cold = Sprite(white, {0, 0, 0});
    cold->SetSharedMaterial(creature);
    cold->color = Color(0, 0.5f, 1, 0);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.5f}), {0, 128, 255}));
    cold->color.a = 0.9f;
    Draw();
    int add = static_cast<int>(0.9f * kFlashBrightness * 255);
    EXPECT_TRUE(Near(At({0, 0.5f}), {add, 128 + add, 255}));
}

TEST_F(SpriteLookTest, MaskHidesEverythingBelowTheLine) {
    auto green = Flat("green", "#00ff00");
    SpriteRenderer* rising = Sprite(green, {0, 0, 0});
    Sprite(green, {3, 0, 0});
    rising->SetMaskBelow(0.5f);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.75f}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({0, 0.25f}), {0, 0, 0}));
    EXPECT_TRUE(Near(At({3, 0.25f}), {0, 255, 0}));  // the mask is this renderer's alone
    rising->SetMaskBelow(2);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.75f}), {0, 0, 0}));
    rising->ClearMask();
    Draw();
    EXPECT_TRUE(Near(At({0, 0.25f}), {0, 255, 0}));
}

TEST_F(SpriteLookTest, HueTurnsColoursInWholeDegrees) {
    auto red = Flat("red", "#ff0000");
    SpriteRenderer* a = Sprite(red, {-2, 0, 0});
    SpriteRenderer* b = Sprite(red, {2, 0, 0});
    a->GetMaterial().SetFloat("_Hue", 120);
    b->GetMaterial().SetFloat("_Hue", 240.2f);
    Draw();
    EXPECT_TRUE(Near(At({-2, 0.5f}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({2, 0.5f}), {0, 0, 255}));
    EXPECT_EQ(b->GetMaterial().Hue(), 240);
}

TEST_F(SpriteLookTest, WaveLiftsColumnsBySine) {
    auto green = Flat("green", "#00ff00", "-100 -100 200 100");
    SpriteRenderer* wave = Sprite(green, {0, 0, 0});
    Material& m = wave->GetMaterial();
    m.SetFloat("_Length", 4);
    m.SetFloat("_Amplitude", 0.5f);
    m.SetFloat("_Offset", 0.25f);  // the crest at x = 0, the trough one half wavelength away
    Draw();
    EXPECT_TRUE(Near(At({0, 1.3f}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({0, 0.2f}), {0, 0, 0}));
    m.SetFloat("_Amplitude", 0);
    Draw();
    EXPECT_TRUE(Near(At({0, 0.2f}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({0, 1.3f}), {0, 0, 0}));
}

TEST_F(SpriteLookTest, TiledPictureRepeatsOverItsArea) {
    // One unit wide: red left half, blue right half; pivot at the bottom-left corner.
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 -100 100 100'>"
        "<rect x='0' y='-100' width='50' height='100' fill='#ff0000'/>"
        "<rect x='50' y='-100' width='50' height='100' fill='#0000ff'/></svg>";
    std::string error;
    auto picture = Picture::FromSvg("test/tile.svg", svg, error);
    ASSERT_TRUE(picture) << error;
    SpriteRenderer* track = Sprite(picture, {-3, 0, 0});
    track->drawMode = SpriteDrawMode::Tiled;
    track->size = {2.25f, 1};
    Draw();
    EXPECT_TRUE(Near(At({-3 + 0.25f, 0.5f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({-3 + 1.25f, 0.5f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({-3 + 1.75f, 0.5f}), {0, 0, 255}));
    EXPECT_TRUE(Near(At({-3 + 2.15f, 0.5f}), {255, 0, 0}));  // the cut third tile shows its left part
    EXPECT_TRUE(Near(At({-3 + 2.4f, 0.5f}), {0, 0, 0}));
}

TEST_F(SpriteLookTest, LargeTiledAreasDrawEveryTile) {
    // Tile sizes like the lawn's, where float division lands a hair above 1.
    auto tile = Flat("lawn", "#00ff00", "0 -320 280 320");
    SpriteRenderer* lawn = Sprite(tile, {-7, -4, 0});
    lawn->drawMode = SpriteDrawMode::Tiled;
    lawn->size = {12.6f, 8.0f};
    Draw();
    EXPECT_TRUE(Near(At({-6.9f, -3.9f}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({5.5f, 3.9f}), {0, 255, 0}));
    EXPECT_TRUE(Near(At({5.7f, 0}), {0, 0, 0}));
}

TEST_F(SpriteLookTest, TiledAreasLeaveNoGapBetweenTiles) {
    // Tiles whose edges fall on whole pixels only up to float rounding: a renderer that cuts an
    // edge and a width to whole pixels apart leaves a column of background between two tiles.
    auto tile = Flat("lawn_gap", "#00ff00", "0 -320 280 320");
    for (float x : {-11.2f, -10.9f, -7.0f}) {
        SCOPED_TRACE(x);
        SpriteRenderer* lawn = Sprite(tile, {x, -6, 0});
        lawn->drawMode = SpriteDrawMode::Tiled;
        lawn->size = {22.4f, 6.4f};
        Draw();
        int gaps = 0;
        const int y = static_cast<int>(camera->WorldToScreen({0, -3}).y);
        const int right = std::min(frame->w, static_cast<int>(camera->WorldToScreen({x + 22.4f, 0}).x) - 1);
        for (int px = std::max(0, static_cast<int>(camera->WorldToScreen({x, 0}).x) + 1); px < right; ++px) {
            const Uint8* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + px * 4;
            gaps += p[1] < 200;
        }
        EXPECT_EQ(gaps, 0);
        Destroy(&lawn->Owner());
        runtime->StepFrames(1);
    }
}

TEST_F(SpriteLookTest, SharedMaterialChangesEveryUserUntilOneCopiesIt) {
    auto shared = std::make_shared<Material>(Shader::Sprite, "test/shared");
    auto white = Flat("white", "#ffffff");
    SpriteRenderer* a = Sprite(white, {-2, 0, 0});
    SpriteRenderer* b = Sprite(white, {2, 0, 0});
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    shared->SetColor("_Color", Color(1, 0, 0, 1));
    Draw();
    EXPECT_TRUE(Near(At({-2, 0.5f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({2, 0.5f}), {255, 0, 0}));
    b->GetMaterial().SetColor("_Color", Color(0, 1, 0, 1));
    Draw();
    EXPECT_TRUE(Near(At({-2, 0.5f}), {255, 0, 0}));
    EXPECT_TRUE(Near(At({2, 0.5f}), {0, 255, 0}));
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace vorn::test
