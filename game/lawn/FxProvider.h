#pragma once
// The battle scene's effect and sound service: effects, sounds and animations by name (sparks,
// dirt, "iron_hit", the tumbles of dropped pieces), and the ground shadows, ice traps and
// craters of the lawn. Every name the game asks for must be in its lists; a missing one is
// reported once and gives nothing.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorContent.h"
#include "engine/audio/AudioClipRef.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class VornObject;

class FxProvider : public BaseSystem<FxProvider> {
    VORN_COMPONENT(FxProvider, BaseSystem<FxProvider>)
public:
    TemplateRef shadow;
    TemplateRef icetrap;
    TemplateRef crater;
    std::vector<TemplateRef> fxObjects;
    std::vector<AudioClipRef> fxAudioClips;
    std::vector<AnimatorControllerRef> fxAnimations;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    // The named effect at (point, depth 0), unrotated.
    Object* CreateFx(std::string_view name, Vec2 point);
    // At the main camera's position.
    void PlaySound(std::string_view name);
    void PlaySoundAtPoint(std::string_view name, Vec3 point);
    void PlayClip(const AudioClipHandle& clip);
    std::shared_ptr<const AnimatorController> GetAnimation(std::string_view name);

    // A shadow at the position, its template's scale times size.
    Object* CreateShadow(float size, Vec3 position);
    // The ice block round a frozen object's feet: on its clip's layer and order, stuck to it,
    // gone after `duration` (the freeze). The caller keeps it as an add-on.
    Object* CreateIceTrap(VornObject& wearer, float duration);
    // A crater in the point's cell, stored as the cell's obstacle; none on water or off the lawn.
    Object* CreateCrater(Vec2 point);

    static Vec3 MainCameraPosition();

private:
    void BuildDictionaries();
    void Missing(const char* kind, std::string_view name);

    std::map<std::string, Ref<Object>, std::less<>> m_ObjectDictionary;
    std::map<std::string, AudioClipHandle, std::less<>> m_AudioDictionary;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> m_AnimationDictionary;
    std::set<std::string, std::less<>> m_Reported;
    bool m_Built = false;
};

}  // namespace vorn::game
