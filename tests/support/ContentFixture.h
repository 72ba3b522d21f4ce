#pragma once
// A runtime reading content from a fixture folder, with errors collected instead of printed.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentPaths.h"
#include "support/CoreFixture.h"

namespace vorn::test {

inline std::string FixtureDir(const std::string& name) {
    return std::string(VORN_TEST_DIR) + "/engine/scene/fixtures/" + name;
}

// A run over other content than content/ (a fixture folder standing in for it).
inline std::unique_ptr<Runtime> StartWithContent(std::filesystem::path root) {
    BootstrapOptions options;
    options.contentRoots = {std::move(root)};
    return Bootstrap::Start(options);
}

class ContentTest : public CoreTest {
protected:
    // The fixture folder (tests/engine/scene/fixtures/NAME) that stands in for content/.
    virtual std::string Fixture() const { return "good"; }

    BootstrapOptions Start() const override {
        BootstrapOptions options = CoreTest::Start();
        options.contentRoots = {FixtureDir(Fixture())};
        return options;
    }
    void SetUp() override {
        CoreTest::SetUp();
        Log::SetQuiet(true);
        Log::SetMessageSink([this](const std::string& line) { errors.push_back(line); });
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
