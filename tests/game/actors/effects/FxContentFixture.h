#pragma once
// A runtime whose content is the small fixture folder beside the effect tests (the roots go
// back to the defaults with the static slots).
#include <string>

#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"
#include "support/CoreFixture.h"

namespace vorn::test {

class FxContentTest : public CoreTest {
protected:
    void SetUp() override {
        ContentPaths::SetRoots({std::string(VORN_TEST_DIR) + "/game/actors/effects/fixtures"});
        CoreTest::SetUp();
        SceneFiles::Install(*runtime);
    }
};

}  // namespace vorn::test
