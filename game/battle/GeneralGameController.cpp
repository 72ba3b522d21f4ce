/*
 * Runs the lawn battle as a chain of steps held in m_State. Awake applies the level to the scene,
 * Start schedules the first step, and each step checks that the state is the one before it, moves
 * on and arranges the next through a timer, the camera, the toast or the start button. That check
 * makes late or repeated calls harmless to the order of the course. Seed packet clicks go through
 * one shared handler, which is swapped as the phases change.
 */
#include "game/battle/GeneralGameController.h"

#include <cstdio>
#include <set>

#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "game/actors/effects/AudioController.h"
#include "game/actors/pickups/Sun.h"
#include "game/battle/BattleViews.h"
#include "game/battle/LawnMower.h"
#include "game/battle/MoveCamera.h"
#include "game/battle/SunSpawner.h"
#include "game/battle/ZombiePreviewer.h"
#include "game/battle/ZombieSpawner.h"
#include "game/battle/seeds/ConveyorBelt.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/battle/seeds/SeedBank.h"
#include "game/battle/seeds/SeedChooser.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/MessageView.h"
#include "game/rules/SceneSingleton.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

// The base keeps one current controller of whatever kind the scene has; the cast gives null when
// that is not a lawn battle.
GeneralGameController* GeneralGameController::Current() {
    return dynamic_cast<GeneralGameController*>(GameController::Current());
}

GeneralLevelAsset* GeneralGameController::UsingLevel() {
    return dynamic_cast<GeneralLevelAsset*>(GameController::UsingLevel());
}

bool GeneralGameController::IsBattling() {
    GeneralGameController* controller = Current();
    return controller && controller->BattleRunning();
}

// m_BattleBegun is set once, when the battle starts, and is not cleared by a win or a loss. Code
// that must stop at the end of a battle has to look at State or the result flags as well.
bool GeneralGameController::BattleRunning() const {
    return IsActiveAndEnabled() && m_BattleBegun;
}

void GeneralGameController::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("previewZombiePositions", previewZombiePositions);
    v.Field("packetMoveSound", packetMoveSound);
}

void GeneralGameController::Awake() {
    // The base Awake sets the battle context, which LoadLevel needs to reach the spawner.
    Super::Awake();
    GeneralLevelAsset* level = UsingLevel();
    if (!level) {
        // The lawn needs a record: without one nothing of the course runs.
        Log::Error("the battle scene was started without a lawn level in use; the battle does not run");
        SetEnabled(false);
        return;
    }
    if (CourseView* hud = SceneSingleton<CourseView>::Get()) hud->OnEnterLevel();
    LoadLevel();
    DisablePlants();
}

// Enabling the controller puts back the handler that fits the phase: moving packets before the
// battle, selecting them once it has begun.
void GeneralGameController::OnEnable() {
    InstallClickHandler(m_BattleBegun ? &GeneralGameController::Action_SwitchSeedPacketSelection
                                      : &GeneralGameController::Action_TransferSeedPacket);
}

// This replaces the base Start without calling it, which is why it calls SetAward itself.
void GeneralGameController::Start() {
    const GeneralLevelAsset* level = UsingLevel();
    if (!level) return;
    SetAward();
    InitSunValue();
    // Invoke finds the method by its text name, so the name must match an entry in the
    // registration at the end of the file.
    Invoke("MoveCameraToRight", kPreviewDelay);
    std::vector<Object*> templates;
    for (const TemplateRef& ref : level->previewZombies) templates.push_back(ref.Get());
    m_PreviewingZombies = ZombiePreviewer::CreatePreviewZombies(templates, previewZombiePositions);
    if (SubGameController* rules = level->gameController.Get()) {
        // The battle works on its own copy of the level's extra rules, owned by this controller,
        // because the level record outlives the scene and is used again on a restart.
        m_SubGameController = rules->CopyAs<SubGameController>();
        if (m_SubGameController) m_SubGameController->Start();
    }
    Log::Event("battle.load", "level=" + level->name + " sun=" + std::to_string(Sun::Value()) +
                                  " preview=" + std::to_string(m_PreviewingZombies.size()));
}

// The extra rules are updated during the preview and the choosing too, not only once the battle
// has begun.
void GeneralGameController::Update() {
    if (m_SubGameController) m_SubGameController->Update();
}

// Both conditions must hold: the spawner reports its zombies cleared, and the extra rules, when
// the level has them, agree. The rules are not asked while zombies remain, and without a spawner
// the level cannot finish.
bool GeneralGameController::LevelFinished() {
    ZombieSpawner* spawner = this->spawner();
    if (!spawner || !spawner->ZombieCleared()) return false;
    return !m_SubGameController || m_SubGameController->ExtraConditionsAchieved();
}

// This must be asked after SavePlayer. A first win of level 5 raises adventureLevel from 5 to 6,
// which equals 5 + 1; before saving, 5 would be compared with 6 and the award missed. Replaying
// level 3 with 6 stored compares 6 with 4 and gives false.
bool GeneralGameController::WillAwardPlant() const {
    const LevelAsset* level = GameController::UsingLevel();
    const Player* player = PlayerManager::CurrentPlayer();
    return level && player && level->type == LevelType::kAdventure && player->adventureLevel == level->id + 1;
}

void GeneralGameController::FinishLevel() {
    const GeneralLevelAsset* level = UsingLevel();
    if (!level || m_Leaving) return;
    // Set before the scene is looked up, so the leaving is tried once only. Even when no scene can
    // be loaded, later calls return early and State reports Leaving.
    m_Leaving = true;
    // Apart from the award scene, the level's type text doubles as the name of the scene to load.
    std::string next =
        WillAwardPlant() && (!level->winPlant.Empty() || level->awardTalentPoint) ? "Award" : level->type;
    Log::Event("battle.leave", "scene=" + next);
    // The screens after a battle come later than the battle itself; until one exists the result
    // stays on show rather than failing the run.
    if (!Runtime::Current().CanLoadScene(next)) {
        Log::Warn("battle: there is no scene '" + next + "' to go on to; the battle stays on show");
        return;
    }
    Runtime::Current().LoadScene(next);
}

void GeneralGameController::Step(BattleState next, const char* event) {
    m_State = next;
    Log::Event(event);
}

void GeneralGameController::MoveCameraToRight() {
    if (m_State != BattleState::Loading) return;
    Step(BattleState::Previewing, "battle.pan_right");
    MoveCamera* camera = MoveCamera::Current();
    if (!camera) {
        Log::Warn("the battle scene has no camera pan; the preview is skipped");
        Action_PreviewZombies();
        return;
    }
    // The camera may still hold this callback when the controller is gone, so it captures a Ref
    // and tests it instead of keeping a bare this.
    Ref<GeneralGameController> self(this);
    // The callback is set before the pan starts, so its end cannot be missed. Should it fire again
    // after a later pan, the state check in Action_PreviewZombies drops the call.
    camera->afterMove = [self] {
        if (self) self->Action_PreviewZombies();
    };
    camera->MoveToPreview();
}

void GeneralGameController::Action_PreviewZombies() {
    if (m_State != BattleState::Previewing) return;
    Step(BattleState::Choosing, "battle.choose");
    if (CourseView* hud = SceneSingleton<CourseView>::Get()) hud->OnPrepare();
    const GeneralLevelAsset* level = UsingLevel();
    // Without a seed bank there is nothing to choose, so a timer closes this phase. Otherwise it
    // stays open until something else calls MoveGameraToLeft.
    if (level && !level->showSeedBank)
        Invoke("MoveGameraToLeft", kAutoChooseTime);
    else
        InstallClickHandler(&GeneralGameController::Action_TransferSeedPacket);
}

void GeneralGameController::MoveGameraToLeft() {
    // A second press of the start button, or one before the course got there, changes nothing.
    if (m_State != BattleState::Choosing) return;
    Step(BattleState::Closing, "battle.pan_left");
    if (MoveCamera* camera = MoveCamera::Current()) camera->MoveToDefault();
    // With the handler cleared, the chosen packets stay as they are from here until the battle
    // installs the selecting handler.
    SeedPacket::SetOnSomeoneClick(nullptr);
    if (CourseView* hud = SceneSingleton<CourseView>::Get()) hud->AfterPrepare();
    // The delay counts from this moment and does not wait for the camera to report its arrival, so
    // a scene without a camera pan goes on just the same.
    Invoke("Action_ShowGetSet", kGetSetDelay);
}

void GeneralGameController::Action_ShowGetSet() {
    if (m_State != BattleState::Closing) return;
    // The state changes before the toast is shown, so Action_StartFire passes its check even if
    // the toast calls back at once.
    Step(BattleState::GetSet, "battle.get_set");
    if (AudioController* audio = AudioController::Current()) audio->Pause();
    GetSetView* toast = SceneSingleton<GetSetView>::Get();
    if (toast) {
        Ref<GeneralGameController> self(this);
        toast->ShowGetSet([self] {
            if (self) self->Action_StartFire();
        });
    }
    // The preview zombies are only for show and are removed before the battle proper. One that is
    // already gone gives null and is skipped.
    for (const Ref<Object>& zombie : m_PreviewingZombies)
        if (Object* o = zombie.Get()) Destroy(o);
    if (!toast) {
        Log::Warn("the battle scene has no start toast; the battle starts at once");
        Action_StartFire();
    }
}

void GeneralGameController::Action_StartFire() {
    if (m_State != BattleState::GetSet) return;
    // The state is set directly instead of through Step because the start event is logged at the
    // end, together with the spawner's clock.
    m_State = BattleState::Battling;
    if (CourseView* hud = SceneSingleton<CourseView>::Get()) hud->OnStart();
    if (AudioController* audio = AudioController::Current()) audio->PlayBGM();
    InstallClickHandler(&GeneralGameController::Action_SwitchSeedPacketSelection);
    // From here BattleRunning can return true, which ScheduleOver also depends on.
    m_BattleBegun = true;
    ZombieSpawner* spawner = this->spawner();
    const GeneralLevelAsset* level = UsingLevel();
    // The delay is applied before the clock is read for the log below, so the logged value already
    // includes its effect.
    if (spawner && level && !level->spawnZombieImmediately) spawner->Delay();
    MessageView* messages = SceneSingleton<MessageView>::Get();
    if (level && !level->introText.empty() && messages)
        messages->ShowMessage(level->introText, true, kIntroTime);
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.3f", spawner ? spawner->timeAfterBattle() : 0.0f);
    Log::Event("battle.start", std::string("spawner_clock=") + clock);
}

// Installing a handler replaces the previous one, so a packet click has one meaning at a time. The
// handler is stored outside the controller, hence the Ref, which turns clicks into nothing once
// the controller is gone.
void GeneralGameController::InstallClickHandler(void (GeneralGameController::*handler)(SeedPacket&)) {
    Ref<GeneralGameController> self(this);
    SeedPacket::SetOnSomeoneClick([self, handler](SeedPacket& packet) {
        if (GeneralGameController* controller = self.Get()) (controller->*handler)(packet);
    });
}

void GeneralGameController::Action_TransferSeedPacket(SeedPacket& packet) {
    SeedBank* bank = SeedBank::Current();
    if (!bank) return;
    // The bank may refuse a move; then neither the log nor the sound follows.
    bool moved = packet.inSeedBank ? bank->RemovePacket(packet) : bank->AddPacket(packet);
    if (!moved) return;
    // inSeedBank is read a second time here, after the move, so the logged direction relies on the
    // bank having updated it.
    Log::Event("battle.packet", packet.Owner().Name() + (packet.inSeedBank ? " to_bank" : " to_chooser"));
    AudioModule* audio = AudioModule::Current();
    if (!audio || !packetMoveSound.Get()) return;
    Camera* camera = Camera::Main();
    // The sound plays at the main camera's position, or at the origin when there is no camera.
    audio->PlayOneShot(packetMoveSound.Get(), camera ? camera->GetTransform().Position() : Vec3{});
}

void GeneralGameController::Action_SwitchSeedPacketSelection(SeedPacket& packet) {
    PacketSelectRect* selection = PacketSelectRect::Current();
    if (!selection) return;
    // Clicking the selected packet passes null and so clears the selection; clicking another one
    // replaces it directly.
    selection->SetSelectedPacket(selection->selectedPacket() == &packet ? nullptr : &packet);
}

void GeneralGameController::InitSunValue() {
    const GeneralLevelAsset* level = UsingLevel();
    if (!level) return;
    // kTalentSun is a marker, not an amount: it asks for 100 plus the player's talent bonus. A
    // bonus of 50 gives 150, and without a profile the battle starts with 100. Any other value is
    // used as it stands.
    if (level->initialSun != GeneralLevelAsset::kTalentSun) {
        Sun::SetValue(level->initialSun);
        return;
    }
    const Player* player = PlayerManager::CurrentPlayer();
    Sun::SetValue(100 + (player ? player->talantTree.extraSun : 0));
}

void GeneralGameController::LoadLevel() {
    const GeneralLevelAsset* level = UsingLevel();
    if (!level) return;
    if (ZombieSpawner* spawner = this->spawner()) spawner->SetSpawnCommand(level->zombieSpawnCommands);
    // A level without music of its own leaves the tune already set in the scene.
    if (!level->bgm.Empty())
        if (AudioController* audio = AudioController::Current()) audio->bgm = level->bgm;
    if (level->notSpawnSun) SunSpawner::SetIsEnabled(false);
    // The whole objects are removed, so no mower is left to run or to be turned into coins at the
    // end.
    if (level->notUseLawnMower)
        for (LawnMower* mower : Runtime::Current().FindObjectsOfType<LawnMower>(true))
            Destroy(&mower->Owner());
    // Everything below concerns the conveyor belt only. Settings that apply to other levels must
    // go above this return.
    if (!level->showConveyorBelt) return;
    ConveyorBelt* belt = ConveyorBelt::Current();
    if (!belt) return;
    belt->templatePlants = level->conveyorBeltPlants;
    // The scene's fixed plants stay when the level names none, whereas the template plants are
    // overwritten even by an empty list.
    if (!level->conveyorBeltFixedPlants.empty()) belt->fixedPlants = level->conveyorBeltFixedPlants;
    belt->supplyInterval = level->conveyorBeltSupplyTime;
}

void GeneralGameController::DisablePlants() {
    const GeneralLevelAsset* level = UsingLevel();
    SeedChooser* chooser = SeedChooser::Current();
    if (!level || level->disabledPlants.empty() || !chooser) return;
    // Plants are matched by the identity of their template object, not by name. Null references
    // are left out of the set, so a packet without a plant is not disabled by mistake.
    std::set<const Object*> disabled;
    for (const TemplateRef& ref : level->disabledPlants)
        if (const Object* plant = ref.Get()) disabled.insert(plant);
    for (const Ref<SeedPacket>& packet : chooser->Packets())
        if (packet && disabled.contains(packet->plant.Get())) packet->SetDisabled(true);
}

// m_State stays at Battling after the battle is decided, so the outcome is laid over it here. The
// order matters: a won battle that is being left reports Leaving, not Won.
BattleState GeneralGameController::State() const {
    if (m_Leaving) return BattleState::Leaving;
    if (m_LevelFinished) return BattleState::Won;
    if (m_LevelFailed) return BattleState::Lost;
    return m_State;
}

// Invoke looks these steps up by their text. Renaming one means changing its entry here and every
// Invoke that uses it, including the spelling of MoveGameraToLeft.
VORN_REGISTER_COMPONENT(GeneralGameController, "Game::GeneralGameController",
                        [](TypeBuilder<GeneralGameController>& t) {
                            t.Method("MoveCameraToRight", &GeneralGameController::MoveCameraToRight);
                            t.Method("Action_PreviewZombies", &GeneralGameController::Action_PreviewZombies);
                            t.Method("MoveGameraToLeft", &GeneralGameController::MoveGameraToLeft);
                            t.Method("Action_ShowGetSet", &GeneralGameController::Action_ShowGetSet);
                            t.Method("Action_StartFire", &GeneralGameController::Action_StartFire);
                        });

}  // namespace vorn::game
