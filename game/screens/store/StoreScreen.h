#pragma once
// The store scene's frame: the diamonds the player owns (the coin bank shows the coins) and the
// way back to the main screen.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace vorn::game {

class StoreScreen : public Component {
    VORN_COMPONENT(StoreScreen, Component)
public:
    static constexpr const char* kBackScene = "Main";

    Ref<Text> textDiamond;

    void VisitFields(FieldVisitor& v) override;
    void Update() override;

    void OnClick_Close();

private:
    int m_Shown = -1;
};

}  // namespace vorn::game
