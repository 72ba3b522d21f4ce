#pragma once
// The conveyor belt: instead of a chosen bank, free packets rise up a belt, one every supply
// interval: the level's fixed plants first, in order, then plants drawn from its template list
// without repeats. It holds at most ten; the battle controller fills the three level values.
#include <optional>
#include <vector>

#include "engine/scene/AssetRefs.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"
#include "game/rules/levels/PesudoRandomGenerator.h"

namespace vorn::game {

class ConveyorBelt : public BaseWidget<ConveyorBelt> {
    VORN_COMPONENT(ConveyorBelt, BaseWidget<ConveyorBelt>)
public:
    static constexpr int kMaxPackets = 10;
    static constexpr float kRiseSpeed = 100;  // belt units per second
    static constexpr float kSpacing = 100;    // between two packets, and from the ends

    Ref<RectTransform> packetContainer;  // the belt; packets are its children
    TemplateRef seedPacket;              // copied for each supply
    Ref<RectTransform> stripe;           // the track's ribs, moved with the packets
    float stripeSpacing = 50;            // between two ribs
    float supplyInterval = 8;
    std::vector<TemplateRef> templatePlants;
    std::vector<TemplateRef> fixedPlants;  // given first, in order

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void SupplyPacket();
    void MoveUpPackets();

    // The packets on the belt, oldest first (the lowest number key arms the oldest).
    int packetCount() const;
    SeedPacket* Item(int index) const;
    float supplyInterruptTime() const { return m_SupplyInterruptTime; }

private:
    float m_CenterX = 0;
    float m_Top = 0;
    float m_Bottom = 0;
    std::vector<Ref<SeedPacket>> m_PacketList;
    std::optional<PesudoRandomGenerator<TemplateRef>> m_RandomPacketGenerator;
    float m_SupplyInterruptTime = 0;
};

}  // namespace vorn::game
