/*
 * Lets one packet take on the plant chosen just before it. While the packet is outside the bank,
 * LateUpdate allows its click only when the bank's last plant can be copied. The click handler
 * then either copies from the neighbouring packet or, once the packet has left the bank, undoes
 * the copy. Start has to run first, because it fetches the packet and button both rely on.
 */
#include "game/battle/seeds/ImitterPacket.h"

#include "game/actors/plants/Imitater.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/seeds/SeedBank.h"

namespace vorn::game {

void ImitterPacket::Start() {
    m_Packet = GetComponent<SeedPacket>();
    m_Button = GetComponent<Button>();
    // Taken before any copy overwrites the icon, so that leaving the bank can put it back.
    if (m_Packet) m_DefaultIco = m_Packet->ico();
    if (Button* button = m_Button.Get()) {
        Ref<ImitterPacket> self(this);
        button->onClick += [self] {
            if (self) self->OnClick_Imitate();
        };
    }
}

void ImitterPacket::LateUpdate() {
    SeedPacket* packet = m_Packet.Get();
    Button* button = m_Button.Get();
    if (!packet || !button || !SeedBank::IsEnabled() || packet->inSeedBank || !packet->Enabled()) return;
    const SeedBank* bank = SeedBank::Current();
    const SeedPacket* last = bank->packetCount() > 0 ? bank->Item(bank->packetCount() - 1) : nullptr;
    const Object* source = last ? last->plant.Get() : nullptr;
    const Plant* plant = source ? source->GetComponent<Plant>() : nullptr;
    // Never first, and never a copy of an upgrade plant.
    button->SetInteractable(plant && plant->basePlant.empty());
}

void ImitterPacket::OnClick_Imitate() {
    SeedPacket* packet = m_Packet.Get();
    SeedBank* bank = SeedBank::Current();
    if (!packet || !SeedBank::IsEnabled() || GeneralGameController::IsBattling()) return;
    if (!packet->inSeedBank) {
        Imitater::SetImitatingPlant(TemplateRef{});
        packet->ico(m_DefaultIco);
        packet->price(0);
        return;
    }
    // This packet was appended last, so the one before it is at count - 2: with three packets,
    // index 1. Alone in the bank it asks for index -1, and Item answers null.
    const SeedPacket* before = bank->Item(bank->packetCount() - 2);
    const Object* source = before ? before->plant.Get() : nullptr;
    const Plant* plant = source ? source->GetComponent<Plant>() : nullptr;
    if (!plant) return;
    Imitater::SetImitatingPlant(before->plant);
    packet->ico(plant->ico);
    packet->price(plant->price);
    packet->plantCD = plant->plantCD;
    packet->InitializeCd();
}

VORN_REGISTER_COMPONENT(ImitterPacket, "Game::ImitterPacket", [](TypeBuilder<ImitterPacket>& t) {
    t.Method("OnClick_Imitate", &ImitterPacket::OnClick_Imitate);
});

}  // namespace vorn::game
