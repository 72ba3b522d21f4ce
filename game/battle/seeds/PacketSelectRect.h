#pragma once
// The packet selection: which packet is armed for planting.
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
