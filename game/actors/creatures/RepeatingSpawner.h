#pragma once
// Makes a template at its own position every `summonInterval` seconds while the creature it
// sits on is alive and on the lawn (a zombie that drops things as it walks). The clock runs
// with the creature's speed, so it stops while the creature is frozen or stunned.
#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class Creature;

class RepeatingSpawner : public Component {
    VORN_COMPONENT(RepeatingSpawner, Component)
public:
    TemplateRef summonObject;
    float summonInterval = 4;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    Ref<Creature> m_Creature;
    float m_ExistTime = 0;
};

}  // namespace vorn::game
