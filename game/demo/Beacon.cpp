/*
 * Start sets a repeating timer that calls Action_Fire by name, so the registered method name must
 * match that string. The first call comes after one full interval.
 */
#include "game/demo/Beacon.h"

namespace vorn::demo {

void Beacon::VisitFields(FieldVisitor& v) {
    v.Field("interval", interval);
    v.Field("onFire", onFire);
}

void Beacon::Start() { InvokeRepeating("Action_Fire", interval, interval); }

void Beacon::Action_Fire() {
    Log::Event("beacon", Owner().Name());
    onFire.Invoke();
}

VORN_REGISTER_COMPONENT(Beacon, "Demo::Beacon",
                        [](TypeBuilder<Beacon>& t) { t.Method("Action_Fire", &Beacon::Action_Fire); });

}  // namespace vorn::demo
