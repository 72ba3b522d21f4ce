/*
 * Holds the armed packet and keeps a frame on top of it. SetSelectedPacket is the one place that
 * changes the selection; Update calls it with null when the packet is gone, and otherwise makes
 * the frame follow.
 */
#include "game/battle/seeds/PacketSelectRect.h"

#include "engine/core/Log.h"
#include "game/battle/PlantController.h"

namespace vorn::game {

void PacketSelectRect::Start() {
    // A packet may have been selected before Start runs; its frame must stay visible.
    if (!m_SelectedPacket) Owner().SetActive(false);
}

void PacketSelectRect::Update() {
    // A packet used up or removed while armed.
    if (!m_SelectedPacket)
        SetSelectedPacket(nullptr);
    else
        MovePosition();
}

void PacketSelectRect::SetSelectedPacket(SeedPacket* packet) {
    // Compared before the assignment. A packet that is already gone reads null here, so clearing
    // it logs nothing.
    bool changed = m_SelectedPacket.Get() != packet;
    m_SelectedPacket = packet;
    PlantController::SetIsEnabled(packet != nullptr);
    CircleSelectedPacket();
    if (changed) Log::Event("plant.select", packet ? packet->Owner().Name() : std::string("none"));
}

void PacketSelectRect::CircleSelectedPacket() {
    Owner().SetActive(false);
    if (!m_SelectedPacket) return;
    Owner().SetActive(true);
    MovePosition();
}

void PacketSelectRect::MovePosition() {
    SeedPacket* packet = m_SelectedPacket.Get();
    if (!packet) return;
    Vec3 at = packet->GetTransform().Position();
    Transform& frame = GetTransform();
    frame.SetPosition(Vec3{at.x, at.y, frame.Position().z});
}

VORN_REGISTER_COMPONENT_PLAIN(PacketSelectRect, "Game::PacketSelectRect");

}  // namespace vorn::game
