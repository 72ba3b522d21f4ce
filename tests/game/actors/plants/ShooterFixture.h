#pragma once
// Shooters on the lawn test grid: the shots in flight, the volleys counted by their sounds, and a
// fresh battle runtime for each case of a table.
#include <string>
#include <vector>

#include "game/actors/projectiles/ProjectileFixture.h"

namespace vorn::test {

class ShooterFixture : public ProjectileTest {
protected:
    std::vector<game::Projectile*> Shots() const {
        std::vector<game::Projectile*> shots;
        for (Object* o : scene->RootObjects())
            if (auto* p = o->GetComponent<game::Projectile>(); p && !o->IsDestroyPending())
                shots.push_back(p);
        return shots;
    }
    int Volleys(const std::string& sound = "shoot") const { return Logged("sound.start " + sound); }
    void Restart() {
        TearDown();
        events.clear();
        messages.clear();
        SetUp();
        MakeLawn();
    }
};

}  // namespace vorn::test
