#pragma once
// The hub the game starts on: it loads the profiles (or asks for the first name), shows the
// current profile's adventure sign, free talent points and trophy, and its buttons open the
// modes. Buttons of what is not built yet call OnClick_MessegeLocked with their mode's name.
#include <string>

#include "engine/render/PictureRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/BaseWidget.h"
#include "game/rules/profiles/Player.h"

namespace vorn::game {

class MainScreen : public BaseWidget<MainScreen> {
    VORN_COMPONENT(MainScreen, BaseWidget<MainScreen>)
public:
    // The adventure shown as acts of ten levels; a finished adventure stays on its last level.
    struct AdventureSign {
        int act = 1;
        int level = 1;
        bool finished = false;
    };
    static AdventureSign SignOf(int adventureLevel);
    static int FreeTalentPoints(const Player& player);

    Ref<Text> textCurrentPlayer;
    Ref<Text> textAct;
    Ref<Text> textLevel;
    Ref<Text> textVersion;
    Ref<Text> textAvailableTalentPoint;
    Ref<Image> imageTrophy;
    PictureRef trophyGold;
    PictureRef trophyDiamond;
    Ref<Button> buttonChallenge;
    Ref<Button> buttonSurvival;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void Action_CreatePlayer(const std::string& name);
    void OnClick_Adventure();
    void OnClick_Minigame();
    void OnClick_Challenge();
    void OnClick_Survival();
    void OnClick_Store();
    void OnClick_Almanac();
    void OnClick_Help();
    void OnClick_Trophy();
    void OnClick_TalantTree();
    void OnClick_MessegeLocked(const std::string& name);
    void OnClick_Quit();
    // The plate with the player's name opens the profile dialog.
    void OnClick_ManagePlayers();

private:
    void AskForFirstName();
    void Refresh(const Player& player);

    // What the texts show now, so a frame without a change writes nothing.
    const Player* m_ShownPlayer = nullptr;
    std::string m_ShownName;
    int m_ShownProgress = -1;
    int m_ShownPoints = -1;
    bool m_ShownAnything = false;
};

}  // namespace vorn::game
