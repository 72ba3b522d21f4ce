#pragma once
// The talent screen: the tree's nodes and links laid out in the scene, a working copy of the
// profile's tree that the player points nodes in, and save, restore and reset. The working copy
// becomes the profile's tree only when saved; leaving with unsaved points asks first.
#include <vector>

#include "engine/ui/Button.h"
#include "game/rules/BaseWidget.h"
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

class TalentNode;
class TalentLink;
class TalentPanel;

class TalantScreen : public BaseWidget<TalantScreen> {
    VORN_COMPONENT(TalantScreen, BaseWidget<TalantScreen>)
public:
    Ref<Button> buttonSave;
    Ref<Button> buttonRestore;
    Ref<Button> buttonReset;
    Ref<TalentPanel> panel;
    TalentTree viewerTalantTree;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    bool anyPointNotSave() const;
    void SetAnyPointNotSave(bool value);
    // The points the profile has minus those the working copy spends.
    int AvailablePoint() const;
    const std::vector<TalentNode*>& Nodes() const { return m_Nodes; }
    TalentNode* NodeOf(const std::string& key) const;
    // Writes "talent.EVENT pointed=KEY,… free=N" for the working copy into the run log.
    void LogTree(std::string_view event) const;

    void PlayerDataToViewer();
    void ViewerDataToUI(bool clearLinks);
    void ShowPointInformation();
    void RefreshPanel();
    void Save();
    void Action_ResetTalant();
    void Back();
    void OnClick_Save();
    void OnClick_Restore();
    void OnClick_Reset();
    void OnClick_Back();

private:
    void ShowResetButton();

    std::vector<TalentNode*> m_Nodes;
    std::vector<TalentLink*> m_Links;
};

}  // namespace vorn::game
