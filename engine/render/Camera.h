#pragma once
// An orthographic camera: half-height 6 world units at every window size, so a wider window
// shows more width and a narrower one less. Its object's position is the view's centre.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace vorn {

class RenderModule;

class Camera : public Component {
    VORN_COMPONENT(Camera, Component)
public:
    float halfHeight = 6;
    Color backgroundColor{0.53f, 0.77f, 0.92f, 1};

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

    // The main camera of the current runtime: the first enabled one tagged "MainCamera", else
    // the first enabled one; null when there is none.
    static Camera* Main();

    // This camera's view on the current output.
    CameraView View() const;
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }
    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    // Width over height of the output.
    float Aspect() const { return View().Aspect(); }
    float HalfWidth() const { return View().HalfWidth(); }

private:
    friend class RenderModule;
    RenderModule* m_Module = nullptr;
};

}  // namespace vorn
