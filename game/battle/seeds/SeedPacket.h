#pragma once
// A seed packet: the plant it stands for, its price and cooldown, where it sits (chooser slot or
// seed bank), whether it is disabled or free, and the one callback of the run that decides what a
// click on any packet does. Plant() puts its plant into a cell the planting system accepted.
#include <functional>

#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/Vec2i.h"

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
    float plantCD = 0;              // cooldown after each planting; −1 marks a packet without cooldown
    Ref<Object> slotInSeedChooser;  // the chooser slot it started in

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // A disabled packet stays grey and never takes a click.
    bool disabled() const { return !Enabled(); }
    void SetDisabled(bool value) { SetEnabled(!value); }

    // Bound to the packet's button.
    void OnClick();

    // Plants into a cell the planting system accepted: pays, starts the cooldown, shows the
    // soil or water splash and clears the selection; a free packet is used up.
    Object* Plant(Vec2i gridIndex);

    float coolTime() const { return m_disableTime; }
    void coolTime(float value) { m_disableTime = value < 0 ? 0 : value; }
    int price() const { return m_Price; }
    void price(int value) { m_Price = value; }
    // A free packet (from the belt or a pot) costs nothing and is gone once it plants.
    bool isFree() const { return m_IsFree; }
    void isFree(bool value) { m_IsFree = value; }

private:
    float m_disableTime = 0;
    int m_Price = 0;
    bool m_IsFree = false;
};

}  // namespace vorn::game
