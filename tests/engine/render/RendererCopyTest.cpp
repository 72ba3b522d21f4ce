// Renderers made from templates: the copy keeps the designer fields (picture, colour, layer,
// order, material, mask) and registers for drawing; the template itself never draws.
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

TEST_F(CoreTest, InstantiatedRenderersKeepTheirFieldsAndRegister) {
    auto& render = runtime->AddModule<RenderModule>();
    // The template holds a real component whose fields can be set, yet the count below stays at 0
    // because templates do not register.
    Object* original = runtime->CreateTemplateObject("Zombie");
    auto* sprite = original->AddComponent<SpriteRenderer>();
    sprite->picture.SetPath("pictures/demo/zombie.svg");
    sprite->color = Color(0, 0.5f, 1, 0);
    sprite->SetSortingLayerName("Row2-Zombie");
    sprite->SetSortingOrder(7);
    sprite->SetSharedMaterial(MaterialCache::Instance().Get("materials/creature.json"));
    sprite->SetMaskBelow(-1.5f);
    EXPECT_EQ(render.RendererCount(), 0u);

    // Instantiating makes a live object, so the count goes from 0 to 1 while the template stays
    // uncounted.
    Object* copy = Instantiate(*original, Vec3(1, 2, 0));
    auto* copied = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(render.RendererCount(), 1u);
    // Compares pointers: the copy must resolve to the very picture the cache holds for that path,
    // not to a second one loaded from it.
    EXPECT_EQ(copied->picture.Get(), PictureCache::Instance().Get("pictures/demo/zombie.svg").get());
    EXPECT_EQ(copied->color, Color(0, 0.5f, 1, 0));
    EXPECT_EQ(copied->SortingLayerName(), "Row2-Zombie");
    EXPECT_EQ(copied->SortingOrder(), 7);
    // The material is shared by pointer, so copying a renderer does not duplicate it.
    EXPECT_EQ(copied->SharedMaterial(), sprite->SharedMaterial());
    EXPECT_EQ(copied->SharedMaterial()->GetShader(), Shader::Creature);
    EXPECT_EQ(copied->MaskBelow(), std::optional<float>(-1.5f));
    // The sequence is the one value here that must not be copied; the copy gets its own, later
    // number.
    EXPECT_GT(copied->CreationSequence(), sprite->CreationSequence());

    // A copy can itself be copied. Two live renderers are then counted and drawn, and the template
    // is still left out.
    Instantiate(*copy);
    EXPECT_EQ(render.RendererCount(), 2u);
    EXPECT_EQ(render.DrawFrame().renderers, 2);
}

TEST_F(CoreTest, ParticleSettingsSurviveCopying) {
    Object* original = runtime->CreateTemplateObject("Rain");
    auto* rain = original->AddComponent<ParticleEmitter>();
    rain->shape = EmitterShape::Box;
    rain->shapeSize = {20, 1};
    rain->lifetime = {0.5f, 0.8f};
    rain->gravity = {0, -20};
    rain->SetSortingLayerName("UI-Lower");
    // Given a component instead of an object, Instantiate returns the matching component of the
    // copy, so its fields can be read directly.
    auto* copy = Instantiate(*rain);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shape, EmitterShape::Box);
    EXPECT_EQ(copy->shapeSize, (Vec2{20, 1}));
    EXPECT_FLOAT_EQ(copy->lifetime.max, 0.8f);
    EXPECT_EQ(copy->gravity, (Vec2{0, -20}));
    EXPECT_EQ(copy->SortingLayerName(), "UI-Lower");
}

}  // namespace
}  // namespace vorn::test
