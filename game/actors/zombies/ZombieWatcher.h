#pragma once
// The battle as zombies see it: the battle controller implements this and registers when it is
// created (SceneSingleton<ZombieWatcher>), so zombies report without knowing the battle.
namespace vorn::game {

class Zombie;

class ZombieWatcher {
public:
    virtual ~ZombieWatcher() = default;
    // A zombie died and gives its reward (once per zombie).
    virtual void OnZombieKilled(Zombie& zombie) = 0;
    // A zombie of the zombie camp died or left the lawn: it may have been the last one.
    virtual void OnZombieGone() = 0;
    // Whether the battle has begun (zombies that charge wait for it).
    virtual bool BattleRunning() const = 0;
};

}  // namespace vorn::game
