/*
 * Swaps a live copy of a template into the box: the old copy is destroyed, and a new one is
 * instantiated, scaled and then handed to `onDisplay`, which can fill the texts and background
 * through the setters. Each setter skips a part that is not set.
 */
#include "game/screens/DisplayBox.h"

#include "engine/core/Core.h"

namespace vorn::game {

void DisplayBox::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("displayRect", displayRect);
    v.Field("textName", textName);
    v.Field("textDescription", textDescription);
    v.Field("displayPosition", displayPosition);
    v.Field("displayingObject", displayingObject);
    v.Field("onlyShowDescriptionFirstLine", onlyShowDescriptionFirstLine);
    v.Field("scale", scale, {.nonNegative = true});
}

void DisplayBox::Display(const Object& original) {
    // The template is compared by address only, and only while its copy still exists; if the copy
    // is gone, the same template is copied again.
    if (displayingObject && m_Shown == &original) return;
    if (Object* old = displayingObject.Get()) Destroy(old);
    Vec3 at = original.GetTransform().Position();
    // An area at (2, 1) with an offset of (0.5, -1) puts the copy at (2.5, 0); z stays the
    // template's.
    if (displayRect) {
        Vec3 area = displayRect->Owner().GetTransform().Position();
        at = {area.x + displayPosition.x, area.y + displayPosition.y, at.z};
    }
    Object* copy = Instantiate(original, {.position = at, .rotation = 0.0f});
    if (!copy) return;
    Vec3 s = copy->GetTransform().LocalScale();
    copy->GetTransform().SetLocalScale({s.x * scale, s.y * scale, s.z});
    displayingObject = copy;
    m_Shown = &original;
    if (onDisplay) onDisplay(*copy, *this);
}

void DisplayBox::SetTitle(const std::string& title) {
    if (textName) textName->SetText(title);
}

void DisplayBox::SetDescription(const std::string& description) {
    if (!textDescription) return;
    // With no line break `find` gives npos, and `substr` then keeps the whole text.
    if (onlyShowDescriptionFirstLine)
        textDescription->SetText(description.substr(0, description.find('\n')));
    else
        textDescription->SetText(description);
}

void DisplayBox::SetBackground(const PictureRef& picture) {
    if (displayRect) displayRect->sprite = picture;
}

VORN_REGISTER_COMPONENT_PLAIN(DisplayBox, "Game::DisplayBox");

}  // namespace vorn::game
