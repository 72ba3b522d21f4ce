#pragma once
// The seed bank: the packets the player takes into the battle, at most eight, in slot order.
#include <vector>

#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SeedBank : public BaseWidget<SeedBank> {
    VORN_COMPONENT(SeedBank, BaseWidget<SeedBank>)
public:
    static constexpr int kCapacity = 8;

    Ref<Object> slotContainer;  // its children are the slots, slot 0 first

    void VisitFields(FieldVisitor& v) override;

    // False when the bank is full.
    bool AddPacket(SeedPacket& packet);
    // False when the packet is not in the bank.
    bool RemovePacket(SeedPacket& packet);

    int packetCount() const { return static_cast<int>(m_PacketList.size()); }
    SeedPacket* Item(int index) const;

private:
    void PlaceInSlot(SeedPacket& packet, size_t index);
    static void Snap(SeedPacket& packet, Object& slot);

    std::vector<Ref<SeedPacket>> m_PacketList;
};

}  // namespace vorn::game
