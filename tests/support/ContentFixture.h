#pragma once
// A runtime reading content from a fixture folder, with errors collected instead of printed.
#include <string>
#include <vector>

#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"
#include "support/CoreFixture.h"

namespace vorn::test {

inline std::string FixtureDir(const std::string& name) {
    return std::string(VORN_TEST_DIR) + "/engine/scene/fixtures/" + name;
}

class ContentTest : public CoreTest {
protected:
    // The fixture folder (tests/engine/scene/fixtures/NAME) that stands in for content/.
    virtual std::string Fixture() const { return "good"; }

    void SetUp() override {
        ContentPaths::SetRoots({FixtureDir(Fixture())});
        CoreTest::SetUp();
        SceneFiles::Install(*runtime);
        Log::SetQuiet(true);
        Log::SetMessageSink([this](const std::string& line) { errors.push_back(line); });
    }
    void TearDown() override {
        Log::SetMessageSink(nullptr);
        Log::SetQuiet(false);
        CoreTest::TearDown();
    }
    AssetCache& Cache() { return AssetCache::Of(*runtime); }
    const std::vector<ContentFault>& Faults() { return Cache().Faults().All(); }
    std::string FaultText() {
        std::string text;
        for (auto& f : Faults()) text += f.Describe() + "\n";
        return text;
    }

    std::vector<std::string> errors;
};

}  // namespace vorn::test
