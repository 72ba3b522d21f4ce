#pragma once
// The lawn battle controller. It applies the level in use to the scene's systems, shows the
// level's zombies while the camera pans over the street, lets the player choose seed packets,
// starts the battle, and decides when the level is won and where the game goes next.
//
// The course, in game time: scene start -> 1 s -> pan right -> choosing (the start button, or
// 2 s without a seed bank) -> pan left -> 1.25 s -> start toast -> its end starts the battle.
#include <memory>
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "game/battle/GameController.h"
#include "game/rules/levels/BattleState.h"
#include "game/rules/levels/GeneralLevelAsset.h"
#include "game/rules/levels/SubGameController.h"

namespace vorn::game {

class SeedPacket;

class GeneralGameController : public GameController {
    VORN_COMPONENT(GeneralGameController, GameController)
public:
    static constexpr float kPreviewDelay = 1;     // scene start to the pan right
    static constexpr float kAutoChooseTime = 2;   // choosing without a seed bank
    static constexpr float kGetSetDelay = 1.25f;  // pan left to the start toast
    static constexpr float kIntroTime = 6;        // the level's introduction on the message line

    static GeneralGameController* Current();
    // The level in use as a lawn level; null when none is in use or it is another kind.
    static GeneralLevelAsset* UsingLevel();
    // The controller is enabled and the start toast has finished.
    static bool IsBattling();
    bool BattleRunning() const override;

    std::vector<Vec2> previewZombiePositions;  // standing places on the street
    AudioClipRef packetMoveSound;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    bool LevelFinished() override;
    void FinishLevel() override;
    // An adventure level won for the first time, judged after saving.
    bool WillAwardPlant() const;

    // The steps of the course.
    void MoveCameraToRight();
    void Action_PreviewZombies();
    // Ends the choosing phase (the chooser's start button, or the timer without a seed bank).
    void MoveGameraToLeft();
    void Action_ShowGetSet();
    void Action_StartFire();

    // The two click handlers of seed packets: before the battle a click moves the packet
    // between chooser and seed bank; during it, a click arms or disarms it for planting.
    void Action_TransferSeedPacket(SeedPacket& packet);
    void Action_SwitchSeedPacketSelection(SeedPacket& packet);

    void InitSunValue();
    void LoadLevel();
    void DisablePlants();

    BattleState State() const;
    bool battleBegun() const { return m_BattleBegun; }
    const std::vector<Ref<Object>>& previewingZombies() const { return m_PreviewingZombies; }
    SubGameController* subGameController() const { return m_SubGameController.get(); }

private:
    void InstallClickHandler(void (GeneralGameController::*handler)(SeedPacket&));
    void Step(BattleState next, const char* event);

    BattleState m_State = BattleState::Loading;
    bool m_BattleBegun = false;
    bool m_Leaving = false;
    std::unique_ptr<SubGameController> m_SubGameController;
    std::vector<Ref<Object>> m_PreviewingZombies;
};

}  // namespace vorn::game
