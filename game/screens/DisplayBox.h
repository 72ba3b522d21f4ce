#pragma once
// A box that shows a live copy of a plant or zombie template, standing at its display area,
// with a title and a description. The screen that owns it fills the box for each copy through
// `onDisplay` (the award scene, the almanacs).
#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class DisplayBox : public BaseWidget<DisplayBox> {
    VORN_COMPONENT(DisplayBox, BaseWidget<DisplayBox>)
public:
    Ref<Image> displayRect;  // the display area; its picture is the background
    Ref<Text> textName;
    Ref<Text> textDescription;
    Vec2 displayPosition;  // where the copy stands, from the display area's position
    Ref<Object> displayingObject;
    bool onlyShowDescriptionFirstLine = false;
    float scale = 1;
    std::function<void(Object& copy, DisplayBox& box)> onDisplay;

    void VisitFields(FieldVisitor& v) override;

    // Shows a copy of the template; the template already shown changes nothing.
    void Display(const Object& original);

    void SetTitle(const std::string& title);
    void SetDescription(const std::string& description);
    void SetBackground(const PictureRef& picture);

private:
    const Object* m_Shown = nullptr;
};

}  // namespace vorn::game
