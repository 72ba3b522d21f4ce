/*
 * Lets the base make its product, then turns that into a free seed packet for a plant drawn from
 * the list.
 */
#include "game/actors/plants/SpiritualMarigold.h"

#include "engine/core/Core.h"
#include "game/actors/effects/DropController.h"
#include "game/actors/plants/FreePacketView.h"
#include "game/rules/SceneSingleton.h"

namespace vorn::game {

void SpiritualMarigold::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("plants", plants);
}

Object* SpiritualMarigold::ProduceSun() {
    // Checked before the base makes anything, so an empty list leaves no product to remove.
    if (plants.empty()) return nullptr;
    Object* product = SunProducer::ProduceSun();
    if (!product) return nullptr;
    if (auto* drop = product->GetComponent<DropController>()) drop->lifeAfterDrop = kPacketLyingTime;
    if (!m_RandomGenerator) m_RandomGenerator.emplace(plants);
    TemplateRef plant = m_RandomGenerator->Get();
    FreePacketView* view = SceneSingleton<FreePacketView>::Get();
    if (!view || !view->MakeFreePacket(*product, plant)) {
        Log::Error(
            "spiritual marigold: its product is no seed packet, or the scene has no battle screen for it");
        // The product already exists at this point, so a failed one is destroyed and the caller
        // gets null, as when nothing was made.
        Destroy(product);
        return nullptr;
    }
    return product;
}

VORN_REGISTER_COMPONENT_PLAIN(SpiritualMarigold, "Game::SpiritualMarigold");

}  // namespace vorn::game
