/*
 * Switches between holding and not holding the shovel, with the icon's active flag as the only
 * record of that state in the bank. OnClick flips the state through SetShovelPicked, which seed
 * packets also call to put the shovel back.
 */
#include "game/battle/seeds/ShovelBank.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/battle/ShovelOffController.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/lawn/FxProvider.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void ShovelBank::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("shovel", shovel);
    v.Field("clickSound", clickSound);
    v.Field("goldShovelSprite", goldShovelSprite);
}

void ShovelBank::Start() {
    const Player* player = PlayerManager::CurrentPlayer();
    // The gold icon needs both a sunRecoveryRate above 0 and an assigned sprite; otherwise the
    // authored icon stays.
    if (!player || player->talantTree.sunRecoveryRate <= 0 || goldShovelSprite.Empty()) return;
    if (Image* icon = shovel ? shovel->GetComponent<Image>() : nullptr) icon->sprite = goldShovelSprite;
}

bool ShovelBank::ShovelPicked() {
    ShovelBank* bank = Current();
    Object* icon = bank ? bank->shovel.Get() : nullptr;
    return icon && !icon->ActiveSelf();
}

void ShovelBank::SetShovelPicked(bool picked) {
    // The controller is switched even when no bank exists, so a call to put the shovel back still
    // turns it off.
    ShovelOffController::SetIsEnabled(picked);
    ShovelBank* bank = Current();
    if (Object* icon = bank ? bank->shovel.Get() : nullptr) icon->SetActive(!picked);
}

void ShovelBank::OnClick() {
    // Read before SetShovelPicked changes the icon, since the icon is where the state is kept.
    bool picked = !ShovelPicked();
    SetShovelPicked(picked);
    Log::Event("shovel.picked", picked ? "true" : "false");
    if (AudioModule* audio = AudioModule::Current(); audio && clickSound.Get())
        audio->PlayOneShot(clickSound.Get(), FxProvider::MainCameraPosition());
    if (PacketSelectRect* selection = PacketSelectRect::Current()) selection->SetSelectedPacket(nullptr);
}

VORN_REGISTER_COMPONENT(ShovelBank, "Game::ShovelBank",
                        [](TypeBuilder<ShovelBank>& t) { t.Method("OnClick", &ShovelBank::OnClick); });

}  // namespace vorn::game
