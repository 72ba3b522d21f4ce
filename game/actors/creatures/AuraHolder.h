#pragma once
// Keeps an aura on the creature of its object for as long as that creature lives, is active and
// enabled: it renews the aura every frame, so the aura ends its `life` after the creature dies or
// is disabled. With a list of `auras` it carries one of them, picked at random when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vorn::game {

class Aura;
class Creature;

class AuraHolder : public Component {
    VORN_COMPONENT(AuraHolder, Component)
public:
    Ref<Aura> aura;                // the template kept on the creature
    std::vector<Ref<Aura>> auras;  // templates to choose from; replaces `aura` when not empty

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    Ref<Creature> m_Creature;
};

}  // namespace vorn::game
