/*
 * Polls the keyboard and the right mouse button each frame and turns them into presses of existing
 * buttons. Packet keys go first, then the shovel, then the drop-or-menu decision, which depends on
 * whether something is armed at that moment.
 */
#include "game/screens/hud/BattleHotkeys.h"

#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "game/battle/seeds/ConveyorBelt.h"
#include "game/battle/seeds/DrugPlantViewer.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/battle/seeds/SeedBank.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/lawn/FxProvider.h"
#include "game/screens/DialogBlocking.h"

namespace vorn::game {

namespace {
// The position is the packet index, so Digit0 comes last: key 1 gives index 0 and key 0 gives
// index 9.
constexpr Key kPacketKeyList[BattleHotkeys::kPacketKeys] = {
    Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
    Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};
}  // namespace

void BattleHotkeys::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("shovelButton", shovelButton);
    v.Field("menuButton", menuButton);
    v.Field("packetBackSound", packetBackSound);
}

// The seed bank wins if both are enabled; null means there is no packet to press, and Update skips
// it.
SeedPacket* BattleHotkeys::PacketForKey(int index) {
    if (SeedBank::IsEnabled()) return SeedBank::Current()->Item(index);
    if (ConveyorBelt::IsEnabled()) return ConveyorBelt::Current()->Item(index);
    return nullptr;
}

// Both states are read before either is changed. If a packet and the shovel are both armed, both
// are dropped, but the event names the packet.
bool BattleHotkeys::DropArmed() {
    PacketSelectRect* selection = PacketSelectRect::Current();
    bool packet = selection && selection->selectedPacket();
    bool shovel = ShovelBank::ShovelPicked();
    if (!packet && !shovel) return false;
    if (packet) selection->SetSelectedPacket(nullptr);
    if (shovel) ShovelBank::SetShovelPicked(false);
    // The dragged plant picture goes too, or it would stay on screen with nothing armed.
    if (DrugPlantViewer* viewer = DrugPlantViewer::Current()) viewer->SetDruggingPlant(nullptr);
    Log::Event("hotkey.drop", packet ? "packet" : "shovel");
    if (AudioModule* audio = AudioModule::Current(); audio && packetBackSound.Get())
        audio->PlayOneShot(packetBackSound.Get(), FxProvider::MainCameraPosition());
    return true;
}

void BattleHotkeys::Update() {
    // A dialog on top takes the keys for itself.
    if (DialogBlocking::ShowingCount() > 0) return;
    for (int i = 0; i < kPacketKeys; ++i) {
        if (!Input::KeyDown(kPacketKeyList[i])) continue;
        // Through the packet's own button: nothing where a click would do nothing.
        if (SeedPacket* packet = PacketForKey(i))
            if (Button* button = packet->GetComponent<Button>()) button->Press();
    }
    if (Input::KeyDown(Key::S))
        if (Button* button = shovelButton.Get()) button->Press();
    bool escape = Input::KeyDown(Key::Escape);
    if (!escape && !Input::SecondaryClick()) return;
    // DropArmed stands first so that it runs for a right click as well; with the test for escape
    // first, a right click would return without dropping anything. With nothing armed, a right
    // click stops here and Escape goes on to the menu.
    if (DropArmed() || !escape) return;
    if (Button* button = menuButton.Get()) button->Press();
}

// No methods to register: input is polled in Update, not delivered to handlers.
VORN_REGISTER_COMPONENT_PLAIN(BattleHotkeys, "Game::BattleHotkeys");

}  // namespace vorn::game
