#pragma once
// One node of the talent tree on the talent screen. Level nodes add a step of their talent key;
// a node with an enable toggle is a special one, whose rule the player switches on and off.
// Pointed here means pointed in the screen's working copy, not yet in the profile.
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class TalentLink;

class TalentNode : public Component {
    VORN_COMPONENT(TalentNode, Component)
public:
    std::string key;
    std::string name;
    std::string description;
    bool isRootNode = false;
    Ref<Image> imageIco;
    Ref<Image> light;
    Ref<Toggle> toggleEnable;
    // Filled by the screen from the scene's links.
    std::vector<Ref<TalentLink>> links;

    void VisitFields(FieldVisitor& v) override;

    bool pointed() const { return m_Pointed; }
    void SetPointed(bool value);
    bool reached() const;
    void SetReached(bool value);
    bool isRevisionNode() const { return static_cast<bool>(toggleEnable); }
    bool isEnabled() const { return toggleEnable && toggleEnable->IsOn(); }

    void OnClick();
    void OnCheckChanged_Enable();

private:
    bool m_Pointed = false;
};

}  // namespace vorn::game
