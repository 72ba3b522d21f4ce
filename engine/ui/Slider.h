#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider's box
// (left to right); the fill box grows to the value and the handle sits at it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vorn {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
    VORN_COMPONENT(Slider, Selectable)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    float Value() const { return m_Value; }
    float NormalizedValue() const;
    // Clamped to the range (and rounded with wholeNumbers); listeners hear only real changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals();
    float Clamped(float value) const;
    float m_Value = 0;
};

}  // namespace vorn
