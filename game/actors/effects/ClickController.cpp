/*
 * Turns pointer presses and releases into clicks. Update passes them to Press, which stores point
 * and time, and to Release, which compares against them and invokes onClick.
 */
#include "game/actors/effects/ClickController.h"

#include <cmath>

#include "engine/input/Input.h"

namespace vorn::game {

void ClickController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("onClick", onClick);
    v.Field("regionOffset", regionOffset);
    v.Field("regionSize", regionSize);
}

void ClickController::Update() {
    // The press is handled before the release, so a tap that begins and ends within one frame
    // still counts.
    if (Input::PointerDown()) Press(Input::PointerWorldPosition(), Time::Now());
    if (Input::PointerUp()) Release(Input::PointerWorldPosition(), Time::Now());
}

void ClickController::Press(Vec2 worldPoint, double time) {
    m_MouseDownPosition = worldPoint;
    m_MouseDownTime = time;
    m_Pressed = true;
}

bool ClickController::Release(Vec2 worldPoint, double time) {
    // A release whose press this controller never saw is no click.
    if (!m_Pressed) return false;
    // Cleared before the tests, so a release that fails them uses up its press too.
    m_Pressed = false;
    bool quick = time - m_MouseDownTime < kMaxHoldSeconds;
    bool still = Vec2::Distance(worldPoint, m_MouseDownPosition) < kMaxSlide;
    // Only the release point must lie in the region; the press may fall just outside it.
    if (!quick || !still || !InRegion(worldPoint)) return false;
    onClick.Invoke();
    return true;
}

bool ClickController::InRegion(Vec2 worldPoint) const {
    Vec2 center = GetTransform().Position().xy() + regionOffset;
    // Half the size to each side, edges included, along the world axes: the object's rotation and
    // scale play no part.
    return std::fabs(worldPoint.x - center.x) <= regionSize.x * 0.5f &&
           std::fabs(worldPoint.y - center.y) <= regionSize.y * 0.5f;
}

VORN_REGISTER_COMPONENT_PLAIN(ClickController, "Game::ClickController");

}  // namespace vorn::game
