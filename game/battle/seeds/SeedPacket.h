#pragma once
// A seed packet: the plant it stands for, where it sits (chooser slot or seed bank), whether it
// is disabled, and the one callback of the run that decides what a click on any packet does.
#include <functional>

#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"

namespace vorn::game {

class SeedPacket : public Component {
    VORN_COMPONENT(SeedPacket, Component)
public:
    using ClickHandler = std::function<void(SeedPacket&)>;
    // Whoever owns the screen installs it; none makes every packet ignore clicks.
    static const ClickHandler& OnSomeoneClick();
    static void SetOnSomeoneClick(ClickHandler handler);

    TemplateRef plant;
    bool inSeedBank = false;
    Ref<Object> slotInSeedChooser;  // the chooser slot it started in

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // A disabled packet stays grey and never takes a click.
    bool disabled() const { return !Enabled(); }
    void SetDisabled(bool value) { SetEnabled(!value); }

    // Bound to the packet's button.
    void OnClick();
};

}  // namespace vorn::game
