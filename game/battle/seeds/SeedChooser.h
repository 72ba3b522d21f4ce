#pragma once
// The seed chooser: the panel whose pages hold the player's packets before the battle, its page
// tabs, and its start button, which asks the bank's questions one at a time and then ends the
// choosing phase.
#include <string>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/seeds/RadioGroup.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class SeedChooser : public BaseWidget<SeedChooser> {
    VORN_COMPONENT(SeedChooser, BaseWidget<SeedChooser>)
public:
    Ref<RadioGroup> groupSelectorPC;
    Ref<RadioGroup> groupSelectorMobile;
    Ref<Button> startButton;
    std::vector<Ref<RectTransform>> packetGroups;  // the pages
    AudioClipRef switchSound;

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The tab row in use on this system (the desktop one here).
    RadioGroup* activeGroupSelector() const { return groupSelectorPC.Get(); }

    // Every packet the chooser was built with, hidden ones and those now in the bank included.
    // Entries read null once their packet is gone.
    const std::vector<Ref<SeedPacket>>& Packets();

    // Whether the start button may be pressed: the bank is full, or holds every packet the
    // chooser offers (shown and not disabled), so a player with fewer than eight plants can
    // start too.
    bool CanStart();

    void Action_SwitchPacketGroup(int index);
    // Bound to the start button.
    void OnClick_StartBattle();
    // Asks the first remaining question; with none left the choosing phase ends.
    void NextEnsure();

    const std::vector<std::string>& ensureTextList() const { return m_EnsureTextList; }

private:
    void HideLockedPackets();

    Ref<ScrollView> m_ScrollRect;
    std::vector<std::string> m_EnsureTextList;
    bool m_PacketsCollected = false;
    std::vector<Ref<SeedPacket>> m_Packets;
};

}  // namespace vorn::game
