/*
 * Keeps the ordered list of chosen packets and moves them in and out of their slots. AddPacket and
 * RemovePacket change the list at once and only start a flight; Update carries it on each frame
 * and snaps the packet into place on arrival. Both refuse while a flight is on. A packet's
 * position in the list is also the index of its slot, so each removal has to move the later
 * packets up.
 */
#include "game/battle/seeds/SeedBank.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/battle/seeds/EnsureTexts.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

void SeedBank::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("slotContainer", slotContainer);
}

void SeedBank::Start() {
    // Packets a scene places in the bank itself belong to it from the start.
    std::vector<Ref<SeedPacket>> placed;
    for (SeedPacket* packet : Owner().GetComponentsInChildren<SeedPacket>()) placed.emplace_back(packet);
    // Packets added before Start are kept behind the placed ones, and none is listed twice.
    for (const Ref<SeedPacket>& p : m_PacketList)
        if (p && std::find(placed.begin(), placed.end(), p) == placed.end()) placed.push_back(p);
    m_PacketList = std::move(placed);
}

bool SeedBank::AddPacket(SeedPacket& packet) {
    // Dead entries go first, or they would count against the capacity: eight entries with one dead
    // leave seven, and the new packet gets slot 7.
    std::erase_if(m_PacketList, [](const Ref<SeedPacket>& p) { return !p; });
    if (packetCount() >= kCapacity || Flying()) return false;
    // Looked up before the packet is appended, while the size is still the new packet's index.
    Object* slot = SlotAt(m_PacketList.size());
    m_PacketList.emplace_back(&packet);
    packet.inSeedBank = true;
    // Without a slot the packet is in the bank all the same, but it is neither moved nor flown.
    if (!slot) return true;
    packet.GetTransform().SetParent(&slot->GetTransform(), true);
    m_AddingPacket = &packet;
    m_AddingPacketSlot = slot;
    return true;
}

bool SeedBank::RemovePacket(SeedPacket& packet) {
    if (Flying()) return false;
    auto it = std::find(m_PacketList.begin(), m_PacketList.end(), &packet);
    if (it == m_PacketList.end()) return false;
    // Erasing shifts the later packets down: taking index 1 out of four moves those at 2 and 3 to
    // slots 1 and 2.
    m_PacketList.erase(it);
    packet.inSeedBank = false;
    // A packet with no chooser slot leaves the list without a flight.
    if (Object* home = packet.slotInSeedChooser.Get()) {
        m_RemovingPacket = &packet;
        m_RemovingPacketSlot = home;
    }
    // The gap closes at once.
    for (size_t i = 0; i < m_PacketList.size(); ++i)
        if (SeedPacket* p = m_PacketList[i].Get())
            if (Object* slot = SlotAt(i)) Snap(*p, *slot);
    return true;
}

void SeedBank::Update() {
    // A packet or slot destroyed in flight ends the flight rather than holding the bank shut.
    if (m_AddingPacket && !m_AddingPacketSlot) m_AddingPacket = nullptr;
    if (m_RemovingPacket && !m_RemovingPacketSlot) m_RemovingPacket = nullptr;
    if (SeedPacket* packet = m_AddingPacket.Get())
        if (Fly(*packet, *m_AddingPacketSlot, true)) {
            // The last step can pass the slot or stop short of it in y, so the packet is set
            // exactly on it before the flight is cleared.
            Snap(*packet, *m_AddingPacketSlot);
            m_AddingPacket = nullptr;
        }
    if (SeedPacket* packet = m_RemovingPacket.Get())
        if (Fly(*packet, *m_RemovingPacketSlot, false)) {
            Snap(*packet, *m_RemovingPacketSlot);
            m_RemovingPacket = nullptr;
        }
}

bool SeedBank::Fly(SeedPacket& packet, const Object& slot, bool leftwards) {
    Transform& transform = packet.GetTransform();
    Vec3 from = transform.Position();
    Vec3 to = slot.GetTransform().Position();
    Vec2 difference = to.xy() - from.xy();
    float length = difference.Length();
    // Guards the division below when the packet already sits on the slot.
    if (length > 1e-5f) {
        // Scales the difference to one frame's travel. With 0.02 s and a difference of (-3, 4),
        // the length is 5, the factor 25 * 0.02 / 5 = 0.1 and the step (-0.3, 0.4).
        Vec2 step = difference * (kFlightSpeed * Time::DeltaTime() / length);
        transform.SetPosition(Vec3(from.xy() + step, from.z));
    }
    float x = transform.Position().x;
    // An inequality, because a long frame can carry the packet past the slot without ever meeting
    // its x.
    return leftwards ? x <= to.x : x >= to.x;
}

std::vector<std::string> SeedBank::GetEnsureTexts() const {
    std::vector<EnsurePlant> plants;
    for (const Ref<SeedPacket>& packet : m_PacketList)
        if (packet) plants.push_back(EnsurePlant::Of(packet->plant.Get()));
    const GridSystem* grid = GridSystem::Current();
    const Scene* scene = Runtime::Current().ActiveScene();
    // The roof is recognised by the scene's name alone, so a roof scene must have "Roof" in it,
    // spelled with that capital.
    bool roof = scene && scene->Name().find("Roof") != std::string::npos;
    return EnsureTexts(plants, grid && grid->havePool(), roof);
}

// Null can mean an index out of range or a packet that has since been destroyed.
SeedPacket* SeedBank::Item(int index) const {
    if (index < 0 || index >= packetCount()) return nullptr;
    return m_PacketList[static_cast<size_t>(index)].Get();
}

Object* SeedBank::SlotAt(size_t index) const {
    Object* container = slotContainer.Get();
    if (!container || index >= container->Children().size()) return nullptr;
    return container->Children()[index].get();
}

void SeedBank::Snap(SeedPacket& packet, Object& slot) {
    // Parented first, so that the zero position set next is measured from the slot.
    packet.GetTransform().SetParent(&slot.GetTransform(), false);
    // A packet on a canvas sits by its anchors in the slot's box.
    if (auto* rect = packet.GetComponent<RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    else
        packet.GetTransform().SetLocalPosition({0, 0, 0});
}

VORN_REGISTER_COMPONENT_PLAIN(SeedBank, "Game::SeedBank");

}  // namespace vorn::game
