#pragma once
// An elemental ball rolling down a row (the boss's ice or fire ball). A row-burning chili of the
// opposite element releases it: fire against cold, cold against fire. Balls register here when
// they are created, so the chili finds the one in its row without a scan.
#include "engine/core/InstanceRegistry.h"
#include "engine/core/Runtime.h"
#include "game/rules/damage/Damage.h"

namespace vorn::game {

class MeltableBall {
public:
    virtual ~MeltableBall() = default;
    virtual int BallRow() const = 0;
    virtual const Damage& BallDamage() const = 0;
    // Breaks the ball where it is.
    virtual void Release() = 0;

    // Whether a chili with this damage breaks a ball with that one.
    static bool Opposes(const Damage& chili, const Damage& ball) {
        return (chili[Element::Fire] > 0 && ball[Element::Cold] > 0) ||
               (chili[Element::Cold] > 0 && ball[Element::Fire] > 0);
    }
    // `ball` is the component that implements this interface.
    static void Register(Component& ball) {
        if (Runtime* runtime = Runtime::TryCurrent())
            runtime->Instances().Add(InstanceRegistry::KindId<MeltableBall>(), ball);
    }
    template <class F>
    static void ForEach(F&& visit) {
        Runtime* runtime = Runtime::TryCurrent();
        if (!runtime) return;
        runtime->Instances().ForEach(InstanceRegistry::KindId<MeltableBall>(), [&](Component& c) {
            if (auto* ball = dynamic_cast<MeltableBall*>(&c)) visit(*ball);
        });
    }
};

}  // namespace vorn::game
