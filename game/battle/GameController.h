#pragma once
// The abstract battle controller: owns the level in use, declares the win at most once per
// scene, prepares the award the win toast shows, and writes the result into the profile. The
// lawn battle and the runner minigame implement it.
#include <memory>

#include "game/actors/plants/PlantWatcher.h"
#include "game/actors/zombies/ZombieWatcher.h"
#include "game/battle/BattleContext.h"
#include "game/rules/BaseSystem.h"
#include "game/rules/levels/LevelAsset.h"

namespace vorn::game {

class GameController : public BaseSystem<GameController>, public ZombieWatcher, public PlantWatcher {
    VORN_COMPONENT(GameController, BaseSystem<GameController>)
public:
    // The level in use; it outlives scenes. Menus write it just before loading its scene.
    static LevelAsset* UsingLevel();
    // A record from content: the asset cache keeps it.
    static void SetUsingLevel(LevelAsset* level);
    // A record made at run time (a survival floor): the slot keeps it until another replaces it.
    static void SetUsingLevel(std::shared_ptr<LevelAsset> level);

    // Called whenever a zombie may have been the last one: it died, was hypnotised, or left the
    // lawn without dying. Shows the win toast once, when the current controller says the level
    // is finished; never while a scene is being torn down.
    static void CheckLevelFinish();

    int speedScale = 1;  // the speed the speed button chose: 1 or 2

    void OnCreated() override;
    // Makes the battle's context first, so the sun counter and the rest exist for the course.
    void Awake() override;
    void Start() override;

    // Zombies report here: the experience of a kill goes to the profile, and every zombie gone
    // asks whether the level is finished.
    void OnZombieKilled(Zombie& zombie) override;
    void OnZombieGone() override { CheckLevelFinish(); }
    bool BattleRunning() const override { return false; }
    bool ScheduleOver() const override;

    virtual bool LevelFinished() = 0;
    // Leaves for the award scene or the mode's menu scene.
    virtual void FinishLevel() = 0;

    // The award the win toast will show, from the profile as it is when the scene starts.
    void SetAward();
    // Writes the level's progress into the current profile and saves it.
    void SavePlayer();

    // A zombie reached the house: the battle is lost, unless the win came first. Once lost, no
    // win is declared (a mower's kill in the frame a zombie walks in must not give both); once
    // won, the house ends nothing. Returns whether this call or an earlier one lost the level.
    static bool DeclareDefeat();

    bool levelFinished() const { return m_LevelFinished; }
    bool levelFailed() const { return m_LevelFailed; }

protected:
    // The battle's state, found once when the controller wakes.
    BattleContext* context() const { return m_Context.Get(); }
    ZombieSpawner* spawner() const { return m_Context ? m_Context->spawner() : nullptr; }

    bool m_LevelFinished = false;
    bool m_LevelFailed = false;

private:
    Ref<BattleContext> m_Context;
};

}  // namespace vorn::game
