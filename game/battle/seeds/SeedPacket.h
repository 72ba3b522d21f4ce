#pragma once
// A seed packet: the card of one plant with its icon, price and cooldown shade. It serves in the
// chooser, in the seed bank, as a free packet (belt, pots) and as a plain button in the almanac;
// what a click does is decided by the one callback whoever owns the screen installs. In the
// bank it cools down and is pressed or dragged to arm planting; Plant() puts its plant into a
// cell the planting system accepted.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/PictureRef.h"
#include "engine/scene/AssetRefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

class SeedPacket : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    VORN_COMPONENT(SeedPacket, Component)
public:
    using ClickHandler = std::function<void(SeedPacket&)>;
    // Whoever owns the screen installs it; none makes every packet ignore clicks and packets in
    // the bank inert.
    static const ClickHandler& OnSomeoneClick();
    static void SetOnSomeoneClick(ClickHandler handler);
    // A packet's plant image is following the pointer.
    static bool AnyDragging();

    static constexpr float kReadyCooldown = 10;  // longer cooldowns begin the battle cooling

    TemplateRef plant;
    int unlockLevel = 0;
    std::string itemName;  // a store item the player must own first; empty: none
    Ref<Image> imageIco;
    Ref<Text> textPrice;  // switched off on a free packet
    Ref<Image> imageCdMask;
    Ref<Image> imageState;
    Ref<Image> imageDisabled;
    bool inSeedBank = false;
    float plantCD = 0;              // cooldown after each planting; −1 marks a packet without cooldown
    Ref<Object> slotInSeedChooser;  // the chooser slot it started in

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // The initial cooldown of a level with a seed bank, then the talents.
    void InitializeCd();
    void Talent_ChangeCd();
    // Re-reads icon and price from the plant (a plant given at run time).
    void Refresh();

    // A disabled packet stays grey and never takes a click.
    bool disabled() const { return !Enabled(); }
    void SetDisabled(bool value);

    // Bound to the packet's button.
    void OnClick();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    // Plants into a cell the planting system accepted: pays, starts the cooldown, shows the
    // soil or water splash and clears the selection; a free packet is used up.
    Object* Plant(Vec2i gridIndex);

    float coolTime() const { return m_disableTime; }
    void coolTime(float value) { m_disableTime = value < 0 ? 0 : value; }
    int price() const { return m_Price; }
    void price(int value);
    PictureRef ico() const;
    void ico(const PictureRef& picture);
    // A free packet (from the belt or a pot) costs nothing and is gone once it plants.
    bool isFree() const;
    void isFree(bool value);
    PictureRef stateIco() const;
    void stateIco(const PictureRef& picture);
    // Its button takes clicks and drags now.
    bool Interactable() const;

private:
    void SetInteractable(bool value);
    void ShowShade();

    Ref<Button> m_Button;
    float m_disableTime = 0;
    int m_Price = 0;
    bool m_IsFree = false;  // kept too for a packet without a price label
};

}  // namespace vorn::game
