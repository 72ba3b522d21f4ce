#pragma once
// A producer that starts small: small suns while it plays "Idle"; after a minute in play it
// grows ("Grow", its shadow widening with it) into "Idle-Big" and gives full suns from a higher
// point. The minute counts frame time, whatever its speed.
#include "engine/audio/AudioClipRef.h"
#include "game/actors/plants/SunProducer.h"

namespace vorn::game {

class SunShroom : public SunProducer {
    VORN_COMPONENT(SunShroom, SunProducer)
public:
    static constexpr float kGrowAfter = 60;
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kGrow = "Grow";
    static constexpr const char* kIdleBig = "Idle-Big";
    // Frames of "Grow", counted from its first, over which the shadow widens from 0.6 to 1.6.
    static constexpr int kShadowFrom = 28;
    static constexpr int kShadowTo = 72;
    static constexpr float kShadowStart = 0.6f;
    static constexpr float kShadowFrames = 45;

    TemplateRef smallSun;
    AudioClipRef growSound;
    Vec2 spawnPointAfterGrow;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    Object* GetPrefabSun() override;

    void Trigger_AfterGrow();
    float existTime() const { return m_existTime; }
    bool grown() const { return m_Grown; }

private:
    bool Playing(const char* sequence) const;

    float m_existTime = 0;
    bool m_Grown = false;
};

}  // namespace vorn::game
