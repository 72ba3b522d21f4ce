/*
 * Shows a note beside one packet at a time and remembers which packet owns it. Show builds the
 * text, wakes the object and places it; Hide acts for the owner alone.
 */
#include "game/battle/seeds/PacketTooltip.h"

#include <cstdio>

#include "game/actors/plants/Plant.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

void PacketTooltip::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("text", text);
    v.Field("offset", offset);
}

void PacketTooltip::Start() {
    if (!m_Packet) Owner().SetActive(false);
}

std::string PacketTooltip::TextFor(const SeedPacket& packet) {
    const Object* source = packet.plant.Get();
    const game::Plant* plant = source ? source->GetComponent<game::Plant>() : nullptr;
    if (!plant) return {};
    std::string price = std::to_string(packet.price());
    if (packet.plantCD <= 0) return GameText::Format(texts::kSeedsTooltipNoCooldown, plant->name, price);
    char seconds[32];
    // %g drops trailing zeros: 7.5 prints as 7.5 and 30 as 30.
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(packet.plantCD));
    return GameText::Format(texts::kSeedsTooltip, plant->name, price, std::string(seconds));
}

void PacketTooltip::Show(const SeedPacket& packet) {
    std::string note = TextFor(packet);
    // A packet without a plant leaves whatever note is showing untouched.
    if (note.empty()) return;
    m_Packet = const_cast<SeedPacket*>(&packet);
    if (Text* label = text.Get()) label->SetText(note);
    // Shown first: its box lays itself out when it first wakes.
    Owner().SetActive(true);
    // With the default offset, a packet at (2, 1) puts the note at (2.35, 0.35); z stays the
    // note's own.
    Vec3 at = packet.GetTransform().Position();
    Transform& transform = GetTransform();
    transform.SetPosition(Vec3{at.x + offset.x, at.y + offset.y, transform.Position().z});
}

void PacketTooltip::Hide(const SeedPacket& packet) {
    // When the pointer's next packet calls Show before the last one calls Hide, the late Hide must
    // not close the new note.
    if (m_Packet.Get() != &packet) return;
    m_Packet = nullptr;
    Owner().SetActive(false);
}

VORN_REGISTER_COMPONENT_PLAIN(PacketTooltip, "Game::PacketTooltip");

}  // namespace vorn::game
