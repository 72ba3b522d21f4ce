/*
 * Runs the choosing phase: it hides packets the player does not own, switches pages, and decides
 * when the battle may start. Pressing start fills a list of questions from the seed bank, and
 * NextEnsure works through it, each yes calling it again until the list is empty and the
 * controller takes over. The packet list is gathered once and shared by the hiding and the start
 * rule. It must be gathered before packets move to the bank, which Start sees to.
 */
#include "game/battle/seeds/SeedChooser.h"

#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/QuestionView.h"
#include "game/battle/seeds/SeedBank.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

void SeedChooser::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("groupSelectorPC", groupSelectorPC);
    v.Field("groupSelectorMobile", groupSelectorMobile);
    v.Field("startButton", startButton);
    v.Field("packetGroups", packetGroups);
    v.Field("switchSound", switchSound);
}

void SeedChooser::OnCreated() {
    Super::OnCreated();
    m_ScrollRect = GetComponent<ScrollView>();
}

void SeedChooser::Awake() {
    // The mobile tab row is for touch screens; this game runs on desktops. Here, not at
    // creation: a scene built in code sets the fields after that.
    if (RadioGroup* mobile = groupSelectorMobile.Get()) mobile->Owner().SetActive(false);
    // The handler lives in the tab row, which may outlive this chooser, so it holds a Ref and
    // checks it before the call.
    if (RadioGroup* tabs = activeGroupSelector()) {
        tabs->Owner().SetActive(true);
        Ref<SeedChooser> self(this);
        tabs->onSelectionChanged = [self](int index) {
            if (self) self->Action_SwitchPacketGroup(index);
        };
    }
}

void SeedChooser::Start() {
    Packets();
    HideLockedPackets();
}

const std::vector<Ref<SeedPacket>>& SeedChooser::Packets() {
    // Taken once: a packet in the bank is no longer under the chooser but still one of its own.
    if (!m_PacketsCollected) {
        m_PacketsCollected = true;
        // The true argument takes in inactive packets as well, so those on pages not shown are
        // listed.
        for (SeedPacket* packet : Owner().GetComponentsInChildren<SeedPacket>(true))
            m_Packets.emplace_back(packet);
    }
    return m_Packets;
}

void SeedChooser::HideLockedPackets() {
    const Player* player = PlayerManager::CurrentPlayer();
    // Without a player the level is 0, and every packet that needs a purchase is hidden.
    int reached = player ? player->adventureLevel : 0;
    for (const Ref<SeedPacket>& packet : Packets()) {
        if (!packet) continue;
        // A packet opens at its own level: with level 5 reached, unlockLevel 5 stays and 6 is
        // hidden. This pass only hides and never shows a packet again.
        bool locked = reached < packet->unlockLevel;
        bool unbought = !packet->itemName.empty() && !(player && player->ItemPurchased(packet->itemName));
        if (locked || unbought) packet->Owner().SetActive(false);
    }
}

bool SeedChooser::CanStart() {
    const SeedBank* bank = SeedBank::Current();
    if (!bank) return false;
    if (bank->packetCount() >= SeedBank::kCapacity) return true;
    for (const Ref<SeedPacket>& packet : Packets()) {
        // ActiveSelf asks for the packet's own flag, so a packet on a page that is switched off
        // still counts as on offer. Locked packets were switched off themselves and do not.
        if (!packet || packet->inSeedBank || !packet->Owner().ActiveSelf() || packet->disabled()) continue;
        // A packet the player cannot pick now (the imitater with nothing to copy) is not on offer.
        if (const Button* button = packet->GetComponent<Button>(); button && !button->Interactable())
            continue;
        return false;
    }
    // Nothing on offer is left outside the bank: a player with five plants gets here once all five
    // are in.
    return true;
}

void SeedChooser::Update() {
    // Checked each frame, since bank changes send no notice here.
    if (Button* button = startButton.Get()) button->SetInteractable(CanStart());
}

void SeedChooser::Action_SwitchPacketGroup(int index) {
    for (size_t i = 0; i < packetGroups.size(); ++i)
        if (RectTransform* page = packetGroups[i].Get())
            page->Owner().SetActive(static_cast<int>(i) == index);
    // An index outside the pages hides them all and leaves the scroll view's content as it was.
    if (index >= 0 && static_cast<size_t>(index) < packetGroups.size())
        if (ScrollView* scroll = m_ScrollRect.Get())
            scroll->SetContent(packetGroups[static_cast<size_t>(index)].Get());
    Log::Event("chooser.page", std::to_string(index));
    AudioModule* audio = AudioModule::Current();
    if (!audio || !switchSound.Get()) return;
    Camera* camera = Camera::Main();
    // Played at the camera's position, or at the origin when there is no main camera.
    audio->PlayOneShot(switchSound.Get(), camera ? camera->GetTransform().Position() : Vec3{});
}

void SeedChooser::OnClick_StartBattle() {
    // Keys reach here without the button: the same rule holds for them.
    if (!CanStart()) return;
    GeneralLevelAsset* level = GeneralGameController::UsingLevel();
    // The list is replaced on each press, so questions left from an earlier, unfinished round are
    // not asked again.
    if (level && level->disablePacketSelectWarn) {
        m_EnsureTextList.clear();
    } else if (SeedBank* bank = SeedBank::Current()) {
        m_EnsureTextList = bank->GetEnsureTexts();
    }
    NextEnsure();
}

void SeedChooser::NextEnsure() {
    if (m_EnsureTextList.empty()) {
        if (GeneralGameController* controller = GeneralGameController::Current())
            controller->MoveGameraToLeft();
        return;
    }
    std::string question = m_EnsureTextList.front();
    // Removed before it is asked, so the next call finds the following question. With two
    // questions, the second yes finds the list empty and ends the phase.
    m_EnsureTextList.erase(m_EnsureTextList.begin());
    QuestionView* view = SceneSingleton<QuestionView>::Get();
    if (!view) {
        Log::Warn("the battle scene has no question dialog; the chooser goes on without asking");
        // This recursion ends because each call has already taken one question off the list.
        NextEnsure();
        return;
    }
    Log::Event("chooser.ask", question);
    Ref<SeedChooser> self(this);
    // The dialog answers later, when the chooser may be gone, so the callback checks its Ref
    // first. Only this callback goes on to the next question.
    view->Ask(GameText::Get(texts::kSeedsEnsureTitle), question, [self] {
        if (!self) return;
        Log::Event("chooser.answer", "yes");
        self->NextEnsure();
    });
}

VORN_REGISTER_COMPONENT(SeedChooser, "Game::SeedChooser", [](TypeBuilder<SeedChooser>& t) {
    t.Method("OnClick_StartBattle", &SeedChooser::OnClick_StartBattle);
    t.Method("NextEnsure", &SeedChooser::NextEnsure);
});

}  // namespace vorn::game
