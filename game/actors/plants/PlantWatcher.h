#pragma once
// The battle as plants see it: the battle controller implements this and registers when it is
// created (SceneSingleton<PlantWatcher>), so a plant asks without knowing the battle.
namespace vorn::game {

class PlantWatcher {
public:
    virtual ~PlantWatcher() = default;
    // Whether the battle has begun and is not over (click skills work only then).
    virtual bool BattleRunning() const = 0;
    // Whether the progress clock has reached the end of the level's zombie schedule.
    virtual bool ScheduleOver() const { return false; }
};

}  // namespace vorn::game
