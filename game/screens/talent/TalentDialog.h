#pragma once
// The dialog of one talent node: its icon, name and description, and the invest button while
// the node is not pointed yet. A press outside the dialog, or a drag, closes it.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/BaseDialog.h"

namespace vorn::game {

class TalentNode;
class TalentDialog;
using TalentDialogBase = BaseDialog<TalentDialog, TalentNode*>;

class TalentDialog : public TalentDialogBase {
    VORN_COMPONENT(TalentDialog, TalentDialogBase)
public:
    Ref<Image> imageIco;
    Ref<Text> textTitle;
    Ref<Text> textContext;
    Ref<Button> buttonInvest;
    Ref<AudioSource> pointSound;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;
    void OnClick_Point();
    TalentNode* node() const { return m_Node.Get(); }

protected:
    void OnShow(TalentNode* const& node) override;

private:
    Ref<TalentNode> m_Node;
    Vec2 m_MouseDownPosition;
    // The press that opened the dialog is not one that closes it.
    bool m_JustShown = false;
};

}  // namespace vorn::game
