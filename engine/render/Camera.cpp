/*
 * Connects a camera component to the render module: enabling registers it with the current
 * runtime's module, while disabling or destroying it unregisters it through m_Module. View builds
 * a fresh CameraView from the object's position and the module's picture area on each call.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderModule.h"

namespace vorn {

void Camera::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("halfHeight", halfHeight);
    v.Field("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    Super::OnEnable();
    if (Runtime* runtime = Runtime::TryCurrent())
        if (RenderModule* module = runtime->GetModule<RenderModule>()) module->RegisterCamera(*this);
}

void Camera::OnDisable() {
    if (m_Module) m_Module->UnregisterCamera(*this);
    Super::OnDisable();
}

Camera::~Camera() {
    if (m_Module) m_Module->UnregisterCamera(*this);
}

Camera* Camera::Main() {
    Runtime* runtime = Runtime::TryCurrent();
    RenderModule* module = runtime ? runtime->GetModule<RenderModule>() : nullptr;
    return module ? module->MainCamera() : nullptr;
}

CameraView Camera::View() const {
    CameraView view;
    view.center = GetTransform().Position().xy();
    // CameraView divides by the half-height, so zero or a negative value falls back to 6.
    view.halfHeight = halfHeight > 0 ? halfHeight : 6;
    // Without a module of its own the camera uses the current runtime's; with neither,
    // CameraView's default area stays.
    if (m_Module) {
        view.SetArea(m_Module->Picture());
    } else if (Runtime* runtime = Runtime::TryCurrent()) {
        if (RenderModule* module = runtime->GetModule<RenderModule>()) view.SetArea(module->Picture());
    }
    return view;
}

VORN_REGISTER_COMPONENT_PLAIN(Camera, "Render::Camera");

}  // namespace vorn
