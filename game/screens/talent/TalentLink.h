#pragma once
// A line between two nodes of the talent tree: filled once either end is pointed, and the ends
// of a filled line can be reached.
#include "engine/render/PictureRef.h"
#include "engine/ui/Image.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class TalentNode;

class TalentLink : public Component {
    VORN_COMPONENT(TalentLink, Component)
public:
    Ref<TalentNode> node1;
    Ref<TalentNode> node2;
    PictureRef empty;
    PictureRef filled;

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;

    bool connected() const { return m_Connected; }
    void SetConnected(bool value);
    void CheckOpened();
    bool IsLinkOf(const TalentNode* n1, const TalentNode* n2) const;
    TalentNode* AnotherNode(const TalentNode* node) const;

private:
    Image* m_Image = nullptr;
    bool m_Connected = false;
};

}  // namespace vorn::game
