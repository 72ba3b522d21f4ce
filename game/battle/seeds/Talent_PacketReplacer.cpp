/*
 * Once at start, gives a seed packet another plant if the current player has the named talent node
 * enabled; in all other cases the packet stays as authored.
 */
#include "game/battle/seeds/Talent_PacketReplacer.h"

#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void Talent_PacketReplacer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("packet", packet);
    v.Field("plant", plant);
    v.Field("talent", talent);
}

void Talent_PacketReplacer::Start() {
    const Player* player = PlayerManager::CurrentPlayer();
    SeedPacket* target = packet.Get();
    if (!player || !target || !player->talantTree.SpecialNodeEnabled(talent)) return;
    target->plant = plant;
    // The packet holds its own copy of icon and price, so without this it would still show the old
    // plant's.
    target->Refresh();
    Log::Event("talent.packet_replaced", target->Owner().Name() + " plant=" + plant.Path());
}

// Registered names carry no underscore.
VORN_REGISTER_COMPONENT_PLAIN(Talent_PacketReplacer, "Game::TalentPacketReplacer");

}  // namespace vorn::game
