#pragma once
// The shovel button. While the shovel is picked up its icon in the bank is hidden and the shovel
// system (ShovelOffController) takes the next press on the lawn.
#include "engine/audio/AudioClipRef.h"
#include "engine/render/PictureRef.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class ShovelBank : public BaseWidget<ShovelBank> {
    VORN_COMPONENT(ShovelBank, BaseWidget<ShovelBank>)
public:
    Ref<Object> shovel;  // the icon inside the bank
    AudioClipRef clickSound;
    PictureRef goldShovelSprite;  // the icon while shovelling refunds sun

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // Read from the icon: picked up while it is hidden. False without a shovel bank.
    static bool ShovelPicked();
    static void SetShovelPicked(bool picked);

    // Bound to the shovel button: picks the shovel up or puts it back, and drops the packet
    // selection.
    void OnClick();
};

}  // namespace vorn::game
