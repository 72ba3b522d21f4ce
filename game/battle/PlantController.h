#pragma once
// The planting system: enabled exactly while a packet is selected (PacketSelectRect), it turns
// the next press on the lawn that is not over the screen's controls into a planting, or sends
// the packet back. An ice track refuses the cell and keeps the packet selected.
#include "engine/audio/AudioClipRef.h"
#include "game/rules/BaseSystem.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

class PlantController : public BaseSystem<PlantController> {
    VORN_COMPONENT(PlantController, BaseSystem<PlantController>)
public:
    AudioClipRef packetBackSound;  // a packet going back unplanted

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // Plants the selected packet at the pointer; also where a packet drag ends.
    void PlantSelectedPacket();
    // Whether an ice track covers the middle of that cell.
    static bool HaveIceRink(Vec2i cell);

private:
    void DropSelection();
};

}  // namespace vorn::game
