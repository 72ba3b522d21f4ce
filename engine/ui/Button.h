#pragma once
// A clickable control: scene files wire named methods to onClick, code adds listeners to it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace vorn {

class Button : public Selectable, public IPointerClickHandler {
    VORN_COMPONENT(Button, Selectable)
public:
    UiEvent<> onClick;

    void VisitFields(FieldVisitor& v) override;
    void OnPointerClick(PointerEventData& data) override;
    // What a click does, for code and keyboard shortcuts; nothing while not interactable.
    void Press();
};

}  // namespace vorn
