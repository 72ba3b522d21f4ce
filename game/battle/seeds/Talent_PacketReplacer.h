#pragma once
// A special talent that swaps a packet's plant for another (a chooser packet that plants a
// changed plant once its talent is bought).
#include <string>

#include "engine/scene/AssetRefs.h"
#include "game/battle/seeds/SeedPacket.h"

namespace vorn::game {

class Talent_PacketReplacer : public Component {
    VORN_COMPONENT(Talent_PacketReplacer, Component)
public:
    Ref<SeedPacket> packet;
    TemplateRef plant;
    std::string talent;  // the special node's key

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
};

}  // namespace vorn::game
