#pragma once
// The imitater's packet in the chooser: it may join the bank only right after a plant that is
// no upgrade, and then copies that plant's icon, price and cooldown; the imitater planted later
// turns into that plant.
#include "engine/render/PictureRef.h"
#include "engine/ui/Button.h"
#include "game/battle/seeds/SeedPacket.h"

namespace vorn::game {

class ImitterPacket : public Component {
    VORN_COMPONENT(ImitterPacket, Component)
public:
    void Start() override;
    void LateUpdate() override;

    // Runs after the packet's own click, once the transfer is done.
    void OnClick_Imitate();

    const PictureRef& defaultIco() const { return m_DefaultIco; }

private:
    Ref<SeedPacket> m_Packet;
    Ref<Button> m_Button;
    PictureRef m_DefaultIco;
};

}  // namespace vorn::game
