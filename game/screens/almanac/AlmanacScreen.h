#pragma once
// The almanac's start screen ("Almanac"), opened on top of the scene the player came from: it
// leads to the plant and the zombie almanac, and close goes back to where it was opened.
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class AlmanacScreen : public BaseWidget<AlmanacScreen> {
    VORN_COMPONENT(AlmanacScreen, BaseWidget<AlmanacScreen>)
public:
    void OnClick_Close();
    void OnClick_ViewPlants();
    void OnClick_ViewZombies();
};

}  // namespace vorn::game
