#pragma once
// Base of the controls a player operates: whether it takes input now, and the tint of its
// target graphic for the normal, hovered, pressed and disabled looks.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace vorn {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    VORN_COMPONENT(Selectable, Component)
public:
    Ref<Graphic> targetGraphic;  // the graphic on the same object when empty
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The colour of the resting state, shown at once (a list marking its chosen entry).
    void SetNormalColor(Color color) {
        normalColor = color;
        RefreshTint();
    }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    // Interactable, enabled and on an active object.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    bool IsPressed() const { return m_Pressed; }
    void RefreshTint();

private:
    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_Hovered = false;
};

}  // namespace vorn
