#include "game/battle/seeds/SeedBank.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace vorn::game {

void SeedBank::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("slotContainer", slotContainer);
}

bool SeedBank::AddPacket(SeedPacket& packet) {
    std::erase_if(m_PacketList, [](const Ref<SeedPacket>& p) { return !p; });
    if (packetCount() >= kCapacity) return false;
    m_PacketList.emplace_back(&packet);
    packet.inSeedBank = true;
    PlaceInSlot(packet, m_PacketList.size() - 1);
    return true;
}

bool SeedBank::RemovePacket(SeedPacket& packet) {
    auto it = std::find(m_PacketList.begin(), m_PacketList.end(), &packet);
    if (it == m_PacketList.end()) return false;
    m_PacketList.erase(it);
    packet.inSeedBank = false;
    if (Object* slot = packet.slotInSeedChooser.Get()) Snap(packet, *slot);
    // The gap closes at once.
    for (size_t i = 0; i < m_PacketList.size(); ++i)
        if (SeedPacket* p = m_PacketList[i].Get()) PlaceInSlot(*p, i);
    return true;
}

SeedPacket* SeedBank::Item(int index) const {
    if (index < 0 || index >= packetCount()) return nullptr;
    return m_PacketList[static_cast<size_t>(index)].Get();
}

void SeedBank::PlaceInSlot(SeedPacket& packet, size_t index) {
    Object* container = slotContainer.Get();
    if (!container || index >= container->Children().size()) return;
    Snap(packet, *container->Children()[index]);
}

void SeedBank::Snap(SeedPacket& packet, Object& slot) {
    packet.GetTransform().SetParent(&slot.GetTransform(), false);
    // A packet on a canvas sits by its anchors in the slot's box.
    if (auto* rect = packet.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    else
        packet.GetTransform().SetLocalPosition({0, 0, 0});
}

VORN_REGISTER_COMPONENT_PLAIN(SeedBank, "Game::SeedBank");

}  // namespace vorn::game
