#include "game/screens/hud/WinToast.h"

namespace vorn::game {

void WinToast::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("awardType", awardType);
}

VORN_REGISTER_COMPONENT_PLAIN(WinToast, "WinToast");

}  // namespace vorn::game
