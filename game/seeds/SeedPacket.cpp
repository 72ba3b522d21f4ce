/*
 * Passes a click on a packet that is not disabled to one handler shared by all packets; the
 * handler is told which packet was clicked.
 */
#include "game/seeds/SeedPacket.h"

namespace vorn::game {

namespace {
StaticSlot<SeedPacket::ClickHandler> s_OnSomeoneClick;
}

const SeedPacket::ClickHandler& SeedPacket::OnSomeoneClick() {
    return *s_OnSomeoneClick;
}

void SeedPacket::SetOnSomeoneClick(ClickHandler handler) {
    s_OnSomeoneClick = std::move(handler);
}

void SeedPacket::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("plant", plant);
}

void SeedPacket::Start() {
    // A slot already set is kept; otherwise the parent at start becomes the slot.
    if (!slotInSeedChooser) slotInSeedChooser = Owner().ParentObject();
}

void SeedPacket::OnClick() {
    if (disabled()) return;
    // A copy: the handler may install another one while it runs.
    ClickHandler handler = *s_OnSomeoneClick;
    // Without a handler the click does nothing.
    if (handler) handler(*this);
}

VORN_REGISTER_COMPONENT(SeedPacket, "SeedPacket",
                        [](TypeBuilder<SeedPacket>& t) { t.Method("OnClick", &SeedPacket::OnClick); });

}  // namespace vorn::game
