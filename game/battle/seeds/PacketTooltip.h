#pragma once
// The note a hovered packet shows: its plant's name, price and cooldown.
#include <string>

#include "engine/ui/Text.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SeedPacket;

class PacketTooltip : public BaseWidget<PacketTooltip> {
    VORN_COMPONENT(PacketTooltip, BaseWidget<PacketTooltip>)
public:
    Ref<Text> text;
    Vec2 offset{0.35f, -0.65f};  // world units from the packet's centre to the note's corner

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    void Show(const SeedPacket& packet);
    // Only the packet it is showing hides it.
    void Hide(const SeedPacket& packet);

    // The note's text for a packet; empty for a packet without a plant.
    static std::string TextFor(const SeedPacket& packet);

private:
    Ref<SeedPacket> m_Packet;
};

}  // namespace vorn::game
