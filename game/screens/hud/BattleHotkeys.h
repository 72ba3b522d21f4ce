#pragma once
// The battle's keys: 1–9 and 0 press the first ten packets of the bank (or of the belt), S the
// shovel button, each exactly as a click would, so a key does nothing where a click would do
// nothing. Escape or a right click drops the armed packet or shovel; Escape with nothing armed
// opens the game menu.
#include "engine/audio/AudioClipRef.h"
#include "engine/ui/Button.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SeedPacket;

class BattleHotkeys : public BaseWidget<BattleHotkeys> {
    VORN_COMPONENT(BattleHotkeys, BaseWidget<BattleHotkeys>)
public:
    static constexpr int kPacketKeys = 10;

    Ref<Button> shovelButton;
    Ref<Button> menuButton;
    AudioClipRef packetBackSound;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    // The packet key n (0 for the key 1, … 9 for the key 0) stands for.
    static SeedPacket* PacketForKey(int index);
    // Drops the armed packet or the shovel with the packet-back sound; false when nothing was
    // armed.
    bool DropArmed();
};

}  // namespace vorn::game
