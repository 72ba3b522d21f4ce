#pragma once
// The packet selection: which packet is armed for planting. Its object is the frame drawn over
// the armed packet, shown only while there is one; the planting system runs exactly then.
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class PacketSelectRect : public BaseWidget<PacketSelectRect> {
    VORN_COMPONENT(PacketSelectRect, BaseWidget<PacketSelectRect>)
public:
    void Start() override;
    void Update() override;

    SeedPacket* selectedPacket() const { return m_SelectedPacket.Get(); }
    // Switches the planting system on exactly when a packet is given, and moves the frame.
    void SetSelectedPacket(SeedPacket* packet);
    void CircleSelectedPacket();
    void MovePosition();

private:
    Ref<SeedPacket> m_SelectedPacket;
};

}  // namespace vorn::game
