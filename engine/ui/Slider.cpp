/*
 * Maps a pointer position along the box to a value and shows that value through the anchors of the
 * fill and the handle. Press and drag both go through SetFromPointer to SetValue, which clamps,
 * redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace vorn {

void Slider::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("value", m_Value);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("onValueChanged", onValueChanged);
}

void Slider::Awake() {
    Super::Awake();
    // The loaded value may lie outside the range; it is corrected without telling listeners.
    m_Value = Clamped(m_Value);
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // The limits may be given in either order. NormalizedValue copes too: from 10 down to 0, a
    // value of 2.5 gives -7.5 / -10 = 0.75.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = Clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    return value;
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return Clamp01((m_Value - minValue) / (maxValue - minValue));
}

void Slider::SetValue(float value) {
    float v = Clamped(value);
    // Compared after clamping and rounding, so dragging past an end or within one whole step stays
    // silent.
    if (v == m_Value) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float value) {
    m_Value = Clamped(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // With no sizeDelta the anchors alone set the width: at 0.25 in a parent 200 wide, the
        // fill is 50 wide.
        fill->SetAnchors({0, 0}, {n, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handleRect.Get()) {
        // The handle's x anchors coincide, so its width is sizeDelta.x and must be carried over.
        Vec2 size = handle->SizeDelta();
        handle->SetAnchors({n, 0}, {n, 1});
        handle->SetSizeDelta({size.x, 0});
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) return;
    Vec2 local;
    UiSystem* ui = UiSystem::Find();
    Vec2 world = ui ? ui->View().ScreenToWorld(data.position) : data.worldPosition;
    if (!rect->WorldToLocal(world, local)) return;
    UiRect r = rect->Rect();
    if (r.width <= 0) return;
    // A box 200 wide with a centred pivot starts at -100, so local x 50 gives 150 / 200 = 0.75, or
    // 7.5 in a range of 0 to 10.
    SetValue(Lerp(minValue, maxValue, Clamp01((local.x - r.x) / r.width)));
}

void Slider::OnPointerDown(PointerEventData& data) {
    Super::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnBeginDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

VORN_REGISTER_COMPONENT_PLAIN(Slider, "UI::Slider");

}  // namespace vorn
