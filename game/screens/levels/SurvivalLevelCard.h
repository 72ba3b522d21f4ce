#pragma once
// A survival course's card: its picture and name from the course, and the highest floor the
// profile reached in it. A click opens the floor chooser; a card without a course is one still
// to come and says so.
#include <string>

#include "engine/scene/AssetRefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/survival/SurvivalCourse.h"

namespace vorn::game {

class SurvivalLevelCard : public Component {
    VORN_COMPONENT(SurvivalLevelCard, Component)
public:
    DataRef<SurvivalCourse> course;
    Ref<Text> textLevel;
    Ref<Text> textName;
    Ref<Image> imageCard;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    // The course's progress key, -1 without a course.
    int id() const;
    // The course's name, empty without a course.
    std::string levelName() const;

    int completedLevelNumber() const { return m_CompletedLevelNumber; }
    void SetCompletedLevelNumber(int floors);

    void OnClick();
    // Generates the floor through the course and loads the scene it is played in; a floor the
    // course refuses leaves the player on the screen (the course logs why).
    void EnterLevel(int floor);

private:
    int m_CompletedLevelNumber = 0;
};

}  // namespace vorn::game
