/*
 * Checks that a wave component writes its settings into a material belonging to its sprite alone.
 * Two sprites begin with one shared material, and after a frame only the sprite with the component
 * may have left it.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/actors/effects/SpriteWaveEffect.h"
#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

using game::SpriteWaveEffect;

class SpriteWaveEffectTest : public CoreTest {};

TEST_F(SpriteWaveEffectTest, EveryFrameTheSpritesOwnMaterialTakesTheWave) {
    auto shared = std::make_shared<Material>(Shader::Sprite, "materials/shared.json");
    Object* weed = Object::Create("Seaweed");
    auto* sprite = weed->AddComponent<SpriteRenderer>();
    sprite->SetSharedMaterial(shared);
    Object* other = Object::Create("Other");
    auto* otherSprite = other->AddComponent<SpriteRenderer>();
    otherSprite->SetSharedMaterial(shared);
    auto* wave = weed->AddComponent<SpriteWaveEffect>();
    wave->length = {0.8f, 0.4f};
    wave->amplitude = {0.05f, 0};

    Frames(1);
    // Read after a frame has run, because the component passes its values on frame by frame.
    const Material* mine = sprite->ActiveMaterial();
    ASSERT_NE(mine, shared.get()) << "a copy of its own";
    // The wave's fields are pairs while the material takes single numbers; the first of each pair
    // arrives here.
    EXPECT_FLOAT_EQ(mine->Wave().length, 0.8f);
    EXPECT_FLOAT_EQ(mine->Wave().amplitude, 0.05f);
    EXPECT_FLOAT_EQ(mine->Wave().offset, 0);
    EXPECT_FALSE(otherSprite->ActiveMaterial()->Wave().Active()) << "the shared material is untouched";

    // Changed after the first frame, so a component that copied its values just once would fail
    // here.
    wave->offset = {0.25f, 0};  // an animator moving the phase
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->ActiveMaterial()->Wave().offset, 0.25f);
}

}  // namespace
}  // namespace vorn::test
