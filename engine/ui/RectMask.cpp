/*
 * Registers the mask as a component; it adds no fields of its own.
 */
#include "engine/ui/RectMask.h"

namespace vorn {
VORN_REGISTER_COMPONENT_PLAIN(RectMask, "UI::RectMask");
}
