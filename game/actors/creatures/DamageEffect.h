#pragma once
// The damage pictures of a creature that wears no armour (a cracking nut, a wilting head): as
// its hit points fall it shows the next of n pictures, either regions of its clip on one clip
// part (`states`, with a position per picture) or pictures on a sprite renderer (`sprites`).
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/PictureRef.h"

namespace vorn {
class MovieClip;
class SpriteRenderer;
}  // namespace vorn

namespace vorn::game {

class Creature;

class DamageEffect : public Component {
    VORN_COMPONENT(DamageEffect, Component)
public:
    std::string targetClipPart;       // the creature clip's part that shows the regions
    std::vector<std::string> states;  // region names, from whole to most damaged; "" shows nothing
    Ref<SpriteRenderer> targetSprite;
    std::vector<PictureRef> sprites;
    std::vector<Vec2> translatesAfterAbrase;  // this object's position per region picture

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // ⌊(maxHp − hp) ÷ maxHp × count⌋: 0 while whole, count once the creature is dead.
    static int PictureIndex(float maxHp, float hp, int count);
    int shownIndex() const { return m_LastFrameStateIndex; }

private:
    void ShowRegion(int index);

    std::vector<int> m_Regions;  // picture indices in the creature's clip, −1 where missing
    int m_ClipPart = -1;
    int m_LastFrameStateIndex = 0;
    Ref<Creature> m_Creature;
    Ref<MovieClip> m_Clip;
    Ref<Object> m_Container;
};

}  // namespace vorn::game
