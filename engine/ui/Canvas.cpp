#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace vorn {

namespace {
uint64_t s_NextCanvasSerial = 0;
}

void Canvas::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("renderMode", renderMode);
    v.Field("sortingLayer", sortingLayer);
    v.Field("sortingOrder", sortingOrder);
    v.Field("planeDepth", planeDepth);
}

void Canvas::Awake() {
    m_Serial = ++s_NextCanvasSerial;
    Rect();
}

RectTransform& Canvas::Rect() {
    if (!m_Rect) {
        m_Rect = Owner().GetComponent<RectTransform>();
        if (!m_Rect) m_Rect = Owner().AddComponent<RectTransform>();
    }
    return *m_Rect;
}

void Canvas::OnEnable() {
    UiSystem::Of(Runtime::Current()).Register(*this);
}

void Canvas::OnDisable() {
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* ui = rt->GetModule<UiSystem>()) ui->Unregister(*this);
}

VORN_REGISTER_COMPONENT_PLAIN(Canvas, "UI::Canvas");

}  // namespace vorn
