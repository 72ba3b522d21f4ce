#pragma once
// Something a creature wears: a head, a shield, a cone, a bucket, a door, a carried item. It
// flashes and changes colour with its wearer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/PictureRef.h"

namespace vorn {
class MovieClip;
class SpriteRenderer;
}  // namespace vorn

namespace vorn::game {

class Creature;

class Equipment : public Component {
    VORN_COMPONENT(Equipment, Component)
public:
    // The wearer; the nearest creature up the hierarchy when the template leaves it empty.
    Ref<Creature> master;
    bool isIron = false;        // magnets can take it
    PictureRef absorbedSprite;  // shown when a magnet takes it

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    MovieClip* movieClip() const;
    SpriteRenderer* spriteRenderer() const;

private:
    Ref<MovieClip> m_MovieClip;
    Ref<SpriteRenderer> m_SpriteRenderer;
};

}  // namespace vorn::game
