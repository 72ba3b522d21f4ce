#pragma once
// The spawn glow of the zombie-making mushroom: it grows in to `maxScale` times its size, keeps to
// its row's ground line, and after `spawnTime` makes its zombie there, which joins the plants with
// the summoner's attributes. Then the glow goes.
#include "engine/scene/AssetRefs.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

class SummonGlow : public Component {
    VORN_COMPONENT(SummonGlow, Component)
public:
    TemplateRef zombie;
    float spawnTime = 1.5f;
    float maxScale = 3;
    float growSpeed = 3;  // scale factor gained per second

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The summoner whose attributes the zombie takes, and the ground line of its row.
    void Prepare(Creature& summoner, float groundY);

private:
    Object* Summon();

    Ref<Creature> m_Summoner;
    Vec3 m_InitialScale{1, 1, 1};
    float m_Scale = 1;
    float m_GroundY = 0;
    bool m_HasGround = false;
    float m_ExistTime = 0;
    bool m_Done = false;
};

}  // namespace vorn::game
