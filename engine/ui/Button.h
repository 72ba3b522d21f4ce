#pragma once
// A clickable control. Scene files bind named methods (onClickCalls); code adds listeners at
// run time (onClick). On a click the bound methods run first, then the listeners in the order
// they were added.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCall.h"

namespace vorn {

class Button : public Selectable, public IPointerClickHandler {
    VORN_COMPONENT(Button, Selectable)
public:
    std::vector<UiCall> onClickCalls;
    Event<> onClick;

    void VisitFields(FieldVisitor& v) override;
    void OnPointerClick(PointerEventData& data) override;
    // What a click does, for code and keyboard shortcuts; nothing while not interactable.
    void Press();
};

}  // namespace vorn
