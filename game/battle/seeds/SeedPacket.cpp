#include "game/battle/seeds/SeedPacket.h"

#include "engine/core/Log.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/Plant.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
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
    v.Field("plantCD", plantCD);
}

void SeedPacket::Start() {
    if (!slotInSeedChooser) slotInSeedChooser = Owner().ParentObject();
    Object* source = plant.Get();
    if (const game::Plant* info = source ? source->GetComponent<game::Plant>() : nullptr) {
        if (plantCD != -1) plantCD = info->plantCD;
        m_Price = info->price;
    }
}

void SeedPacket::OnClick() {
    if (disabled()) return;
    // A copy: the handler may install another one while it runs.
    ClickHandler handler = OnSomeoneClickSlot();
    if (handler) handler(*this);
    if (ShovelBank::Current()) ShovelBank::SetShovelPicked(false);
}

Object* SeedPacket::Plant(Vec2i gridIndex) {
    GridSystem* grid = GridSystem::Current();
    Object* source = plant.Get();
    if (!grid || !source) return nullptr;
    const VornGrid* cell = grid->Cell(gridIndex);
    Vec2 at = grid->GetBasePosition(gridIndex);
    Object* planted = Instantiate(*source, Vec3(at, 0), 0.0f);
    coolTime(plantCD);
    if (!isFree()) Sun::SetValue(Sun::Value() - m_Price);
    if (FxProvider* fx = FxProvider::Current())
        fx->CreateFx(cell && cell->type == GridType::Water ? "WaterDrop" : "Dirt", at);
    Log::Event("plant.planted", source->Name() + " cell=" + std::to_string(gridIndex.x) + "," +
                                    std::to_string(gridIndex.y) + " sun=" + std::to_string(Sun::Value()));
    if (PacketSelectRect* selection = PacketSelectRect::Current()) selection->SetSelectedPacket(nullptr);
    if (isFree()) Destroy(&Owner());
    return planted;
}

VORN_REGISTER_COMPONENT(SeedPacket, "Game::SeedPacket",
                        [](TypeBuilder<SeedPacket>& t) { t.Method("OnClick", &SeedPacket::OnClick); });

}  // namespace vorn::game
