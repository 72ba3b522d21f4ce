#include "game/battle/MoveCamera.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace vorn::game {

namespace {
void LogArrival(const char* where, float x) {
    char text[48];
    std::snprintf(text, sizeof text, "%s x=%.3f", where, x);
    Log::Event("camera.stop", text);
}
}  // namespace

float MoveCamera::AspectOffset(float aspect) {
    return aspect > kDesignAspect ? (kDesignAspect - aspect) * 6 : (aspect - kDesignAspect) * 3;
}

void MoveCamera::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("previewX", previewX);
}

void MoveCamera::Start() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    float d = AspectOffset(camera ? camera->Aspect() : kDesignAspect);
    previewX += d;
    Transform& transform = GetTransform();
    m_DefaultX = transform.Position().x + d;
    transform.Translate({d, 0, 0});
}

void MoveCamera::Update() {
    Transform& transform = GetTransform();
    Vec3 p = transform.Position();
    float step = kSpeed * Time::DeltaTime();
    if (m_MovingToPreview) {
        p.x += step;
        if (p.x >= previewX) {
            p.x = previewX;
            m_MovingToPreview = false;
            transform.SetPosition(p);
            LogArrival("preview", p.x);
            if (std::function<void()> callback = afterMove) callback();
            return;
        }
        transform.SetPosition(p);
    } else if (m_MovingToDefault) {
        p.x -= step;
        if (p.x <= m_DefaultX) {
            p.x = m_DefaultX;
            m_MovingToDefault = false;
            LogArrival("default", p.x);
        }
        transform.SetPosition(p);
    }
}

void MoveCamera::MoveToPreview() {
    m_MovingToPreview = true;
    m_MovingToDefault = false;
}

void MoveCamera::MoveToDefault() {
    m_MovingToDefault = true;
    m_MovingToPreview = false;
}

VORN_REGISTER_COMPONENT_PLAIN(MoveCamera, "Game::MoveCamera");

}  // namespace vorn::game
