#pragma once
// A survival course: its id, name, zombie roster and battle scenes, and the highest floor the
// profile reached in it. A click opens the floor chooser.
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/actors/zombies/ZombieList.h"

namespace vorn::game {

class SurvivalLevelCard : public Component {
    VORN_COMPONENT(SurvivalLevelCard, Component)
public:
    int id = 0;
    std::string levelName;
    Ref<Text> textLevel;
    DataRef<ZombieList> zombieList;
    std::vector<std::string> levelScenes;

    void VisitFields(FieldVisitor& v) override;

    int completedLevelNumber() const { return m_CompletedLevelNumber; }
    void SetCompletedLevelNumber(int floors);

    void OnClick();
    // The floor's record is generated from the roster; that generator is not built yet, so the
    // card warns and stays.
    void EnterLevel(int floor);

private:
    int m_CompletedLevelNumber = 0;
};

}  // namespace vorn::game
