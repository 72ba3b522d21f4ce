#pragma once
// Engine demo: the example clips in action. A shooter plays "Idle" and "Shoot" by turns through
// the frame events of its clip; a walker walks by its clip's foot marker, eats at `stopX`, dies
// after `bites` bites and comes back at `restartX`; a replay restarts sequences that end.
#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"

namespace vorn::demo {

class ClipShooter : public Component {
    VORN_COMPONENT(ClipShooter, Component)
public:
    int idlePasses = 1;  // idle passes between two volleys
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Detect();
    void Fire();

private:
    MovieClip* m_Clip = nullptr;
    int m_Waited = 0;
};

class ClipWalker : public Component {
    VORN_COMPONENT(ClipWalker, Component)
public:
    float stopX = 0;
    float restartX = 8;
    int bites = 4;
    Ref<MovieClip> victim;  // flashes at each bite
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;
    void Bite();
    void Respawn();

private:
    MovieClip* m_Clip = nullptr;
    ClipPart m_Foot;
    float m_LastFootX = 0;
    int m_Bitten = 0;
};

// Plays the clip's sequence again `pause` seconds after a sequence that plays once has ended, so
// a showcase keeps every sequence moving.
class ClipReplay : public Component {
    VORN_COMPONENT(ClipReplay, Component)
public:
    float pause = 1;
    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    MovieClip* m_Clip = nullptr;
    float m_Waited = 0;
};

}  // namespace vorn::demo
