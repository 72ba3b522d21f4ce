#pragma once
// The battle screen's side of free packets made on the lawn: a produced packet joins the
// screen's canvas at the size of a card and costs nothing.
#include "game/actors/plants/FreePacketView.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class FreePacketHolder : public BaseWidget<FreePacketHolder>, public FreePacketView {
    VORN_COMPONENT(FreePacketHolder, BaseWidget<FreePacketHolder>)
public:
    static constexpr float kCanvasScale = 90;  // canvas pixels per world unit

    void OnCreated() override;
    bool MakeFreePacket(Object& product, const TemplateRef& plant) override;
};

}  // namespace vorn::game
