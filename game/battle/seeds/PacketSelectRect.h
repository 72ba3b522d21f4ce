#pragma once
// First slice of the packet selection frame: which packet is armed for planting. The
// seed-packet issue adds the frame that follows it.
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class PacketSelectRect : public BaseWidget<PacketSelectRect> {
    VORN_COMPONENT(PacketSelectRect, BaseWidget<PacketSelectRect>)
public:
    SeedPacket* selectedPacket() const { return m_SelectedPacket.Get(); }
    void SetSelectedPacket(SeedPacket* packet) { m_SelectedPacket = packet; }

private:
    Ref<SeedPacket> m_SelectedPacket;
};

}  // namespace vorn::game
