#pragma once
// The seed bank: the packets the player takes into the battle, at most eight, in slot order. A
// packet flies between its chooser slot and the bank; while one flies, the bank takes no other
// change, so two packets never race for one slot.
#include <string>
#include <vector>

#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SeedBank : public BaseWidget<SeedBank> {
    VORN_COMPONENT(SeedBank, BaseWidget<SeedBank>)
public:
    static constexpr int kCapacity = 8;
    static constexpr float kFlightSpeed = 25;  // world units per second

    Ref<Object> slotContainer;  // its children are the slots, slot 0 first

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // False when the bank is full or a packet is flying.
    bool AddPacket(SeedPacket& packet);
    // False when the packet is not in the bank or a packet is flying.
    bool RemovePacket(SeedPacket& packet);

    int packetCount() const { return static_cast<int>(m_PacketList.size()); }
    SeedPacket* Item(int index) const;
    bool Flying() const { return m_AddingPacket || m_RemovingPacket; }

    // The questions asked before the battle starts, in the order they are asked.
    std::vector<std::string> GetEnsureTexts() const;

private:
    Object* SlotAt(size_t index) const;
    static void Snap(SeedPacket& packet, Object& slot);
    // Moves a flying packet; true once it has arrived (judged on x alone, in the flight's
    // direction).
    static bool Fly(SeedPacket& packet, const Object& slot, bool leftwards);

    Ref<SeedPacket> m_AddingPacket;
    Ref<Object> m_AddingPacketSlot;
    Ref<SeedPacket> m_RemovingPacket;
    Ref<Object> m_RemovingPacketSlot;
    std::vector<Ref<SeedPacket>> m_PacketList;
};

}  // namespace vorn::game
