#include "game/battle/seeds/SeedPacket.h"

#include "game/rules/RuntimeModule.h"

namespace vorn::game {

namespace {
// Kept by the runtime: it outlives scenes, and a new runtime starts afresh.
struct SeedPacketClicks : EngineModule {
    SeedPacket::ClickHandler onSomeoneClick;
};
SeedPacket::ClickHandler& OnSomeoneClickSlot() {
    return RuntimeModule<SeedPacketClicks>()->onSomeoneClick;
}
}  // namespace

const SeedPacket::ClickHandler& SeedPacket::OnSomeoneClick() {
    return OnSomeoneClickSlot();
}

void SeedPacket::SetOnSomeoneClick(ClickHandler handler) {
    OnSomeoneClickSlot() = std::move(handler);
}

void SeedPacket::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("plant", plant);
}

void SeedPacket::Start() {
    if (!slotInSeedChooser) slotInSeedChooser = Owner().ParentObject();
}

void SeedPacket::OnClick() {
    if (disabled()) return;
    // A copy: the handler may install another one while it runs.
    ClickHandler handler = OnSomeoneClickSlot();
    if (handler) handler(*this);
}

VORN_REGISTER_COMPONENT(SeedPacket, "Game::SeedPacket",
                        [](TypeBuilder<SeedPacket>& t) { t.Method("OnClick", &SeedPacket::OnClick); });

}  // namespace vorn::game
