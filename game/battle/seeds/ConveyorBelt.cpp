/*
 * Feeds seed packets onto a belt and moves them up it. Start caches the belt's edges and builds
 * the random generator; Update then runs the supply timer, calls SupplyPacket when a packet is due
 * and there is room, and lets MoveUpPackets place the queue. The list is kept oldest first, and
 * both the movement and Item depend on that order. Packets may vanish at any time, so the list can
 * hold dead references until the next move clears them.
 */
#include "game/battle/seeds/ConveyorBelt.h"

#include <algorithm>
#include <cmath>

namespace vorn::game {

void ConveyorBelt::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("packetContainer", packetContainer);
    v.Field("seedPacket", seedPacket);
    v.Field("stripe", stripe);
    v.Field("stripeSpacing", stripeSpacing);
    v.Field("supplyInterval", supplyInterval);
    v.Field("templatePlants", templatePlants);
    v.Field("fixedPlants", fixedPlants);
}

void ConveyorBelt::Start() {
    if (RectTransform* belt = packetContainer.Get()) {
        UiRect rect = belt->Rect();
        m_CenterX = rect.x + rect.width * 0.5f;
        m_Top = rect.y + rect.height;
        m_Bottom = rect.y;
    }
    m_PacketList.clear();
    // The only place the generator is made, so templatePlants must be filled before Start runs.
    if (!templatePlants.empty()) m_RandomPacketGenerator.emplace(templatePlants);
}

void ConveyorBelt::Update() {
    // The timer goes on while the belt is full, so once the interval has passed, a freed place is
    // refilled on the next update.
    m_SupplyInterruptTime += Time::DeltaTime();
    // Without template plants the belt gives nothing, fixed plants included.
    if (m_SupplyInterruptTime >= supplyInterval && packetCount() < kMaxPackets && m_RandomPacketGenerator)
        SupplyPacket();
    MoveUpPackets();
    // The ribs run with the packets and wrap after one spacing, so the track seems endless.
    if (RectTransform* ribs = stripe.Get(); ribs && stripeSpacing > 0) {
        Vec2 at = ribs->AnchoredPosition();
        // With a spacing of 50, a rib offset of 49 that moves by 2 becomes 1 instead of 51.
        ribs->SetAnchoredPosition({at.x, std::fmod(at.y + Time::DeltaTime() * kRiseSpeed, stripeSpacing)});
    }
}

void ConveyorBelt::SupplyPacket() {
    RectTransform* belt = packetContainer.Get();
    const Object* packetTemplate = seedPacket.Get();
    if (!belt || !packetTemplate || !m_RandomPacketGenerator) return;
    TemplateRef plant;
    if (!fixedPlants.empty()) {
        plant = fixedPlants.front();
        fixedPlants.erase(fixedPlants.begin());
    } else {
        plant = m_RandomPacketGenerator->Get();
    }
    Object* copy = Instantiate(*packetTemplate, &belt->GetTransform());
    // Half a spacing below the bottom edge, so the packet rises into the belt from outside; with
    // the bottom at 0 it starts at -50.
    copy->GetTransform().SetLocalPosition({m_CenterX, m_Bottom - kSpacing * 0.5f, 0});
    // Reset before the component check, so a template without a seed packet logs its error once
    // per interval and not on every frame.
    m_SupplyInterruptTime = 0;
    SeedPacket* packet = copy->GetComponent<SeedPacket>();
    if (!packet) {
        Log::Error("conveyor belt: its packet template has no seed packet; nothing is supplied");
        Destroy(copy);
        return;
    }
    packet->plant = plant;
    packet->isFree(true);
    packet->Refresh();
    m_PacketList.emplace_back(packet);
    Log::Event("belt.supply", plant.Path());
}

void ConveyorBelt::MoveUpPackets() {
    // Used packets destroy themselves.
    std::erase_if(m_PacketList, [](const Ref<SeedPacket>& p) { return !p; });
    float dt = Time::DeltaTime();
    // Each packet's height caps the one behind it. With the top at 1000 the oldest stops at 950,
    // the next at 850 and the tenth at 50; when one goes, those behind it rise into the gap at
    // belt speed.
    float limit = m_Top - kSpacing * 0.5f;
    for (const Ref<SeedPacket>& packet : m_PacketList) {
        Transform& transform = packet->GetTransform();
        float y = std::min(transform.LocalPosition().y + dt * kRiseSpeed, limit);
        transform.SetLocalPosition({m_CenterX, y, transform.LocalPosition().z});
        limit = y - kSpacing;
    }
}

// Counts live packets only, because Update asks before MoveUpPackets has dropped the used ones.
int ConveyorBelt::packetCount() const {
    return static_cast<int>(std::count_if(m_PacketList.begin(), m_PacketList.end(),
                                          [](const Ref<SeedPacket>& p) { return static_cast<bool>(p); }));
}

// The index counts live packets, so a used one shifts the later ones down by one; an index outside
// the range gives null.
SeedPacket* ConveyorBelt::Item(int index) const {
    int i = 0;
    for (const Ref<SeedPacket>& packet : m_PacketList) {
        if (!packet) continue;
        if (i++ == index) return packet.Get();
    }
    return nullptr;
}

VORN_REGISTER_COMPONENT_PLAIN(ConveyorBelt, "Game::ConveyorBelt");

}  // namespace vorn::game
