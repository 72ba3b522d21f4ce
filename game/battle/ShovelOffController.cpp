/*
 * Digs up plants and pays sun back for them. A press picks the cell, the slots are searched from
 * the outside in, and ShovelPlant frees the slot at once while the plant's object lives on briefly
 * to flash. If a refund is due, ReturnSun adds a SunReturner, which then pays it out over its own
 * updates, independent of the plant.
 */
#include "game/battle/ShovelOffController.h"

#include <algorithm>

#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/pickups/SunBank.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/plants/PlantCell.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/PointerUtil.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

void ShovelOffController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("shovelSound", shovelSound);
    v.Field("shovelSuns", shovelSuns);
}

void ShovelOffController::Awake() {
    Super::Awake();
    SetEnabled(ShovelBank::ShovelPicked());
}

void ShovelOffController::Update() {
    if (!Input::PointerDown() || PointerUtil::IsPointerOverUI()) return;
    GridSystem* grid = GridSystem::Current();
    if (VornGrid* cell = grid ? grid->Cell(Input::PointerWorldPosition()) : nullptr) {
        // The pressed cell comes first, then its left neighbour: a press on column 4 also takes a
        // wide plant rooted in column 3. One press can therefore remove a plant from each. Column
        // 0 has no left neighbour to ask.
        ShovelFirstPlant(*cell);
        // A plant two cells wide is dug up from either of them.
        if (VornGrid* left = cell->index.x > 0 ? grid->Cell(cell->index.x - 1, cell->index.y) : nullptr) {
            Plant* wide = PlantIn(*left, PlantType::Normal);
            if (wide && wide->CoversCellToRight() && wide->camp == Camp::PLANT) ShovelPlant(*wide);
        }
    }
    // Reached by every press that is not over the UI, so the shovel goes back even if the press
    // hit no plant or no cell.
    ShovelBank::SetShovelPicked(false);
}

Plant* ShovelOffController::ShovelFirstPlant(VornGrid& cell) {
    // The shell goes before the plant and the plant before the pad, so clearing a full cell takes
    // three presses. A plant of another camp is skipped and the search goes on to the next slot.
    for (PlantType slot : {PlantType::Armor, PlantType::Normal, PlantType::Pallet}) {
        Plant* plant = PlantIn(cell, slot);
        if (plant && plant->camp == Camp::PLANT) {
            ShovelPlant(*plant);
            return plant;
        }
    }
    return nullptr;
}

void ShovelOffController::ShovelPlant(Plant& plant) {
    plant.shineTime = kShovelTime;
    // The destruction is delayed by the length of the flash, so the plant can still be read below
    // for its position, type and price.
    Destroy(&plant.Owner(), kShovelTime);
    Log::Event("shovel.removed", plant.Owner().Name());
    if (AudioModule* audio = AudioModule::Current(); audio && shovelSound.Get())
        audio->PlayOneShot(shovelSound.Get(), FxProvider::MainCameraPosition());
    Vec2 at = plant.GetTransform().Position().xy();
    GridSystem* grid = GridSystem::Current();
    VornGrid* cell = grid ? grid->Cell(at) : nullptr;
    // Off the lawn at once: a second press while it flashes must not dig it up (and refund it)
    // again.
    if (cell && (*cell)[plant.type] == &plant) cell->Set(plant.type, nullptr);
    if (cell && cell->type == GridType::Soil)
        if (FxProvider* fx = FxProvider::Current()) fx->CreateFx("Dirt", at);
    if (SunBank::IsEnabled()) ReturnSun(plant);
}

int ShovelOffController::RefundSunIndex(float rate, int suns) {
    // An empty list must leave here, since the clamp below would get an upper bound of -1, under
    // its lower bound of 0.
    if (suns <= 0) return -1;
    // With five suns, a rate of 0.4 gives 2 - 1 = index 1, a rate of 0.1 gives -1, raised to 0,
    // and a rate of 2 gives 9, lowered to 4.
    const int index = static_cast<int>(rate / 0.2f) - 1;
    return std::clamp(index, 0, suns - 1);
}

ShovelOffController::SunReturner* ShovelOffController::ReturnSun(const Plant& plant) {
    const Player* player = PlayerManager::CurrentPlayer();
    const float rate = player ? player->talantTree.sunRecoveryRate : 0;
    // Having no current player counts as a rate of 0, so nothing is refunded.
    if (rate <= 0 || plant.price < 1) return nullptr;
    const int index = RefundSunIndex(rate, static_cast<int>(shovelSuns.size()));
    if (index < 0) {
        Log::Warn("shovel '" + Owner().Name() + "': no refund suns (shovelSuns is empty)");
        return nullptr;
    }
    auto* returner = Owner().AddComponent<SunReturner>();
    returner->sun = shovelSuns[static_cast<size_t>(index)];
    // Whole division drops the remainder: a price of 60 returns 2 suns. A price of 20 returns
    // none, and the returner removes itself on its first update.
    returner->count = plant.price / kPricePerSun;
    returner->position = plant.GetTransform().Position().xy();
    Log::Event("shovel.refund", std::to_string(returner->count) + " x " + returner->sun.Path());
    return returner;
}

void ShovelOffController::SunReturner::Update() {
    if (returned >= count) {
        Destroy(this);
        return;
    }
    time += Time::DeltaTime();
    if (time < kInterval) return;
    // Reset to 0 without carrying the excess over, so a long frame still returns a single sun and
    // the rest come later.
    time = 0;
    Object* source = sun.Get();
    Object* made = source ? Instantiate(*source, Vec3(position, 0)) : nullptr;
    if (Sun* pickup = made ? made->GetComponent<Sun>() : nullptr) {
        // One click for the whole refund.
        if (returned > 0) pickup->clickSound.SetPath("");
        pickup->OnTouch();
    }
    // Counted even when no sun could be made, so a missing template cannot keep the returner
    // alive.
    ++returned;
}

VORN_REGISTER_COMPONENT_PLAIN(ShovelOffController, "Game::ShovelOffController");
using ShovelSunReturner = ShovelOffController::SunReturner;
VORN_REGISTER_COMPONENT_PLAIN(ShovelSunReturner, "Game::ShovelSunReturner");

}  // namespace vorn::game
