#pragma once
// A runtime whose content is the small fixture folder beside the effect tests.
#include <string>

#include "support/CoreFixture.h"

namespace vorn::test {

class FxContentTest : public CoreTest {
protected:
    BootstrapOptions Start() const override {
        BootstrapOptions options = CoreTest::Start();
        options.contentRoots = {std::string(VORN_TEST_DIR) + "/game/actors/effects/fixtures"};
        return options;
    }
};

}  // namespace vorn::test
