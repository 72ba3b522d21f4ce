#pragma once
// The camera pan of a battle scene, on the camera: right to the preview position over the
// street and back to the battle position, at a fixed speed. Both positions are moved at start,
// and again whenever the picture changes shape (a resized window, a full-screen switch), so
// that screens narrower or wider than 16:9 keep the house edge in view.
#include <functional>

#include "game/rules/BaseSystem.h"

namespace vorn::game {

class MoveCamera : public BaseSystem<MoveCamera> {
    VORN_COMPONENT(MoveCamera, BaseSystem<MoveCamera>)
public:
    static constexpr float kDesignAspect = 16.0f / 9.0f;
    static constexpr float kSpeed = 8;  // world units per second

    // The shift of both positions for a screen of this width over height; never positive.
    // From 4:3 to 2:1 the house edge stays where 16:9 puts it; past 2:1 (up to 21:9, the widest
    // picture) the shift goes back to 0, so the extra width shows the street rather than an
    // empty band left of the house.
    static float AspectOffset(float aspect);
    static constexpr float kWideAspect = 2;

    float previewX = 0;
    // Called when a pan to the preview position ends; it stays set.
    std::function<void()> afterMove;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Starts panning right; stops a pan left.
    void MoveToPreview();
    // Starts panning left; stops a pan right.
    void MoveToDefault();

    float defaultX() const { return m_DefaultX; }
    bool movingToPreview() const { return m_MovingToPreview; }
    bool movingToDefault() const { return m_MovingToDefault; }

private:
    // Moves both positions and the camera to the offset of the picture's current shape.
    void FollowAspect();

    float m_Offset = 0;  // the shift applied so far
    float m_DefaultX = 0;
    bool m_MovingToPreview = false;
    bool m_MovingToDefault = false;
};

}  // namespace vorn::game
