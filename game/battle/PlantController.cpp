/*
 * Turns a press on the lawn into a planting of the selected packet or a return of that packet. The
 * checks run in a fixed order: ice first, then the price, then the cell, because the last one can
 * change the lawn. Every refusal but the one for ice ends in DropSelection, which clears the
 * selection, disables the system and plays the return sound.
 */
#include "game/battle/PlantController.h"

#include "engine/audio/AudioModule.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/Plant.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/IceRinkMarker.h"
#include "game/lawn/PointerUtil.h"
#include "game/rules/MessageView.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

void PlantController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("packetBackSound", packetBackSound);
}

void PlantController::Awake() {
    Super::Awake();
    PacketSelectRect* selection = PacketSelectRect::Current();
    // Takes its starting state from the selection, so a packet already selected when this wakes
    // can be planted.
    SetEnabled(selection && selection->selectedPacket());
}

void PlantController::Update() {
    if (Input::PointerDown() && !PointerUtil::IsPointerOverUI()) PlantSelectedPacket();
}

void PlantController::PlantSelectedPacket() {
    PacketSelectRect* selection = PacketSelectRect::Current();
    SeedPacket* packet = selection ? selection->selectedPacket() : nullptr;
    if (!packet) return;
    GridSystem* grid = GridSystem::Current();
    if (!grid) {
        DropSelection();
        return;
    }
    Vec2i index = grid->GetGridIndex(Input::PointerWorldPosition());
    // This returns without DropSelection, so the player can press another cell with the same
    // packet.
    if (HaveIceRink(index)) {
        MessageView::ShowRefusal(GameText::Get(texts::kPlantOnIceRink));
        return;
    }
    VornGrid* cell = grid->Cell(index);
    Object* source = packet->plant.Get();
    Plant* plant = source ? source->GetComponent<Plant>() : nullptr;
    // The counter may have dropped since the packet was armed. Asked before CanPlant, which may
    // already take away the plant an upgrade replaces.
    if (!packet->isFree() && Sun::Value() < packet->price()) {
        Log::Event("plant.refused",
                   "price " + std::to_string(packet->price()) + " sun " + std::to_string(Sun::Value()));
        DropSelection();
        return;
    }
    // The order matters: the null checks guard the calls after them, and CanPlant comes last so
    // that a column beyond plantableRight is turned down before anything on the cell can change.
    // The column plantableRight itself still counts as plantable.
    if (cell && index.x <= grid->plantableRight() && plant && plant->CanPlant(*cell)) {
        packet->Plant(index);
        // Cleared directly, as DropSelection would log and sound a return for a packet that was
        // planted.
        if (selection) selection->SetSelectedPacket(nullptr);
        return;
    }
    DropSelection();
}

void PlantController::DropSelection() {
    if (PacketSelectRect* selection = PacketSelectRect::Current()) selection->SetSelectedPacket(nullptr);
    SetEnabled(false);
    Log::Event("plant.packet_back");
    if (AudioModule* audio = AudioModule::Current(); audio && packetBackSound.Get())
        audio->PlayOneShot(packetBackSound.Get(), FxProvider::MainCameraPosition());
}

bool PlantController::HaveIceRink(Vec2i cell) {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return false;
    // The box is centred on the cell. Colliders without an IceRinkMarker are passed over, and the
    // first one with it settles the answer.
    for (Collider* hit : PhysicsWorld::Get().OverlapBox(grid->GetCenterPosition(cell), {1, 1}))
        if (hit && hit->GetComponent<IceRinkMarker>()) return true;
    return false;
}

VORN_REGISTER_COMPONENT(PlantController, "Game::PlantController", [](TypeBuilder<PlantController>& t) {
    t.Method("PlantSelectedPacket", &PlantController::PlantSelectedPacket);
});

}  // namespace vorn::game
