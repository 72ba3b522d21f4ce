#pragma once
// Turns a produced object into a free seed packet of a plant, on the battle screen: plants that
// produce packets ask it, and the battle's seed widgets implement it.
#include "engine/core/Object.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class FreePacketView {
public:
    virtual ~FreePacketView() = default;
    // False when the product is no seed packet.
    virtual bool MakeFreePacket(Object& product, const TemplateRef& plant) = 0;
};

}  // namespace vorn::game
