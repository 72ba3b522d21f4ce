#include "game/battle/seeds/FreePacketHolder.h"

#include "game/battle/seeds/SeedPacket.h"

namespace vorn::game {

void FreePacketHolder::OnCreated() {
    Super::OnCreated();
    SceneSingleton<FreePacketView>::Register(*this);
}

bool FreePacketHolder::MakeFreePacket(Object& product, const TemplateRef& plant) {
    SeedPacket* packet = product.GetComponent<SeedPacket>();
    if (!packet) return false;
    Transform& transform = product.GetTransform();
    transform.SetParent(&GetTransform(), true);
    // Made at world size, a card is ninety times too large on the canvas.
    transform.SetLocalScale(transform.LocalScale() * (1 / kCanvasScale));
    packet->plant = plant;
    packet->isFree(true);
    packet->Refresh();
    Log::Event("packet.free", plant.Path());
    return true;
}

VORN_REGISTER_COMPONENT_PLAIN(FreePacketHolder, "Game::FreePacketHolder");

}  // namespace vorn::game
