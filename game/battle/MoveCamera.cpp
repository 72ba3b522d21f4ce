/*
 * Pans the camera between two x positions and shifts both, with the camera, to suit the picture's
 * shape. Each Update first applies any change of shape, then takes one step of the pan in
 * progress. The two moving flags exclude each other, and m_Offset remembers the shift already
 * applied.
 */
#include "game/battle/MoveCamera.h"

#include <algorithm>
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
    // At 4:3 this gives (1.333 - 1.778) * 3 = -1.333, and at 2:1 the next line gives (1.778 - 2) *
    // 6 = -1.333 as well; 16:9 itself gives 0.
    if (aspect <= kDesignAspect) return (aspect - kDesignAspect) * 3;
    if (aspect <= kWideAspect) return (kDesignAspect - aspect) * 6;
    const float widest = (kDesignAspect - kWideAspect) * 6;
    const float past = std::min((aspect - kWideAspect) / (kWidestPictureAspect - kWideAspect), 1.0f);
    return widest * (1 - past);
}

void MoveCamera::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("previewX", previewX);
}

void MoveCamera::Start() {
    m_DefaultX = GetTransform().Position().x;
    m_Offset = 0;
    FollowAspect();
}

void MoveCamera::FollowAspect() {
    const Camera* camera = GetComponent<Camera>();
    if (!camera) camera = Camera::Main();
    const float d = AspectOffset(camera ? camera->Aspect() : kDesignAspect);
    // The same shape gives exactly the same number, so the comparison needs no tolerance.
    if (d == m_Offset) return;
    const float shift = d - m_Offset;
    m_Offset = d;
    // Only the difference is added. Targets and camera move alike, so a pan under way keeps its
    // remaining distance.
    previewX += shift;
    m_DefaultX += shift;
    GetTransform().Translate({shift, 0, 0});
}

void MoveCamera::Update() {
    FollowAspect();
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
            // The flag and position are settled first and nothing follows the call, so the
            // callback may start the pan back. Calling a copy lets it replace afterMove while it
            // runs.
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
