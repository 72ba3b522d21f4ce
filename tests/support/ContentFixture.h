#pragma once
// A runtime reading content from a fixture folder, with errors collected instead of printed.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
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

// The content check over a content folder of just these files (content path, text), written to
// a folder of its own named after `tag` and removed again.
inline ContentCheckReport CheckContentFiles(const std::string& tag,
                                            const std::vector<std::pair<std::string, std::string>>& files) {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vorn_" + tag + "_" + std::to_string(::getpid()));
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    ContentCheckReport report;
    {
        std::unique_ptr<Runtime> runtime = StartWithContent(root);
        report = ContentCheck::Run();
    }
    std::filesystem::remove_all(root);
    return report;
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
