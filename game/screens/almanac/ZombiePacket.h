#pragma once
// A card of the zombie almanac: the zombie it shows and when the player has met it (an
// adventure level, or a survival floor after the adventure).
#include "engine/audio/AudioSource.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseWidget.h"
#include "game/rules/profiles/Player.h"

namespace vorn::game {

class ZombiePacket : public Component {
    VORN_COMPONENT(ZombiePacket, Component)
public:
    static constexpr int kNoFloor = -1;

    int unlockLevel = 0;
    int unlockFloor = kNoFloor;
    TemplateRef zombie;
    Ref<AudioSource> clickSound;

    void VisitFields(FieldVisitor& v) override;
    bool Unlocked(const Player* player) const;
    void OnClick_Preview();
};

}  // namespace vorn::game
