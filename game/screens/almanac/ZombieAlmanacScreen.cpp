/*
 * Collects the zombie cards once at `Start` and from then on only switches them on or off. Whether
 * a card shows depends on its index in that list, which decides its page, and on its own unlock
 * rule. Switching the page flips a flag and filters again; a click on a card goes to the display
 * box, which calls back here to fill in the copy.
 */
#include "game/screens/almanac/ZombieAlmanacScreen.h"

#include "engine/anim/MovieClip.h"
#include "game/actors/creatures/Equipment.h"
#include "game/actors/zombies/Zombie.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/SceneUtil.h"
#include "game/screens/almanac/ZombiePacket.h"

namespace vorn::game {

void ZombieAlmanacScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("displayBox", displayBox);
    v.Field("zombieChooser", zombieChooser);
    v.Field("pageSwitchButton", pageSwitchButton);
    v.Field("pageSwitchButtonIco", pageSwitchButtonIco);
}

void ZombieAlmanacScreen::Start() {
    // The handler uses only its arguments, so it is static and holds no pointer to this screen.
    if (displayBox) displayBox->onDisplay = &ZombieAlmanacScreen::OnDisplay_Zombie;
    m_Packets.clear();
    if (zombieChooser) {
        const Transform& parent = zombieChooser->Owner().GetTransform();
        // Stops before the last child, which is not a card: with 41 children, 0 to 39 are looked
        // at. A child without a `ZombiePacket` takes no index, so it does not shift the pages.
        for (int i = 0; i + 1 < parent.ChildCount(); ++i)
            if (auto* packet = parent.GetChild(i)->Owner().GetComponent<ZombiePacket>())
                m_Packets.push_back(packet);
    }
    HideUnlockedZombies();
}

// Both the page and the unlock rule decide; the first page is filtered from the start.
void ZombieAlmanacScreen::HideUnlockedZombies() {
    // The player is read anew on each call, and a null one is passed on, since `Unlocked` handles
    // it.
    const Player* player = PlayerManager::CurrentPlayer();
    bool beyondFirstPage = false;
    for (int i = 0; i < static_cast<int>(m_Packets.size()); ++i) {
        bool unlocked = m_Packets[i]->Unlocked(player);
        // Index 38 is the last card of the first page and 39 the first of the second. All later
        // cards share the second page.
        bool onPage = m_ShowingSecondPage ? i >= kPageSize : i < kPageSize;
        m_Packets[i]->Owner().SetActive(unlocked && onPage);
        // Checked for each card whichever page is showing, so the button does not vanish on the
        // second page.
        if (unlocked && i >= kPageSize) beyondFirstPage = true;
    }
    if (pageSwitchButton) pageSwitchButton->SetActive(beyondFirstPage);
}

void ZombieAlmanacScreen::OnDisplay_Zombie(Object& copy, DisplayBox& box) {
    Zombie* zombie = copy.GetComponent<Zombie>();
    if (!zombie) return;
    box.SetTitle(zombie->name);
    box.SetDescription(zombie->description);
    // Switched off, as are its equipments below, so that the copy only poses in the box.
    zombie->SetEnabled(false);
    if (MovieClip* clip = copy.GetComponent<MovieClip>())
        clip->Play(zombie->previewState.empty() ? "Idle" : zombie->previewState);
    std::vector<Equipment*> equipments;
    copy.GetComponentsInChildren(equipments, true);
    for (Equipment* equipment : equipments) equipment->SetEnabled(false);
}

void ZombieAlmanacScreen::OnClick_SwitchPage() {
    m_ShowingSecondPage = !m_ShowingSecondPage;
    if (pageSwitchButtonIco) {
        Vec3 s = pageSwitchButtonIco->GetTransform().LocalScale();
        // The sign is set from the page, not flipped, so the icon cannot get out of step: a width
        // of 1.2 becomes -1.2 on the second page and 1.2 again on the first.
        float x = std::abs(s.x) * (m_ShowingSecondPage ? -1.f : 1.f);
        pageSwitchButtonIco->GetTransform().SetLocalScale({x, s.y, s.z});
    }
    HideUnlockedZombies();
}

void ZombieAlmanacScreen::OnClick_Back() {
    SceneUtil::Back();
}
void ZombieAlmanacScreen::OnClick_Close() {
    SceneUtil::BackToRoot();
}

VORN_REGISTER_COMPONENT(ZombieAlmanacScreen, "Game::ZombieAlmanacScreen",
                        [](TypeBuilder<ZombieAlmanacScreen>& t) {
                            t.Method("OnClick_SwitchPage", &ZombieAlmanacScreen::OnClick_SwitchPage);
                            t.Method("OnClick_Back", &ZombieAlmanacScreen::OnClick_Back);
                            t.Method("OnClick_Close", &ZombieAlmanacScreen::OnClick_Close);
                        });

}  // namespace vorn::game
