/*
 * Registers MarkedZombie with the component system under a test name.
 */
#include "MarkedZombie.h"

namespace vorn::test {

VORN_REGISTER_COMPONENT_PLAIN(MarkedZombie, "Test::MarkedZombie");

}  // namespace vorn::test
