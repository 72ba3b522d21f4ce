#pragma once
// The zombie almanac ("Almanac_Zombies"): zombie packets, each shown once the player has met
// its zombie, in pages of 39, and the display box. The page button shows when a card the
// player has unlocked lies beyond the first page.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/rules/BaseWidget.h"
#include "game/screens/DisplayBox.h"

namespace vorn::game {

class ZombiePacket;

class ZombieAlmanacScreen : public BaseWidget<ZombieAlmanacScreen> {
    VORN_COMPONENT(ZombieAlmanacScreen, BaseWidget<ZombieAlmanacScreen>)
public:
    static constexpr int kPageSize = 39;

    Ref<DisplayBox> displayBox;
    Ref<RectTransform> zombieChooser;  // the cards, then one last child that is not a card
    Ref<Object> pageSwitchButton;
    Ref<Object> pageSwitchButtonIco;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    const std::vector<ZombiePacket*>& Packets() const { return m_Packets; }
    bool showingSecondPage() const { return m_ShowingSecondPage; }
    void HideUnlockedZombies();
    static void OnDisplay_Zombie(Object& copy, DisplayBox& box);
    void OnClick_SwitchPage();
    void OnClick_Back();
    void OnClick_Close();

private:
    std::vector<ZombiePacket*> m_Packets;
    bool m_ShowingSecondPage = false;
};

}  // namespace vorn::game
