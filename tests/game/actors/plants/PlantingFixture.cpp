/*
 * Registers the fixture's two test components under their Test names.
 */
#include "PlantingFixture.h"

namespace vorn::test {

VORN_REGISTER_COMPONENT_PLAIN(MessageRecorder, "Test::MessageRecorder");
VORN_REGISTER_COMPONENT_PLAIN(WidePlant, "Test::WidePlant");

}  // namespace vorn::test
