/*
 * Starts the runtime on the battle fixtures folder and keeps each log message, so a test can load
 * typed data by path and then search what was logged about it.
 */
#pragma once
// A runtime reading content from tests/game/battle/fixtures, with messages collected.
#include <string>
#include <vector>

#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentPaths.h"
#include "engine/scene/SceneFiles.h"
#include "support/CoreFixture.h"

namespace vorn::test {

inline std::string BattleFixtureDir() {
    return std::string(VORN_TEST_DIR) + "/game/battle/fixtures";
}

class BattleContentTest : public CoreTest {
protected:
    BootstrapOptions Start() const override {
        BootstrapOptions options = CoreTest::Start();
        // Assigning replaces any roots set by the base, so content comes from the fixtures alone.
        options.contentRoots = {BattleFixtureDir()};
        return options;
    }
    void SetUp() override {
        CoreTest::SetUp();
        Log::SetQuiet(true);
        Log::SetMessageSink([this](const std::string& line) { messages.push_back(line); });
    }
    AssetCache& Cache() { return AssetCache::Of(*runtime); }
    template <class T>
    T* Data(const std::string& path) {
        // Null when the data is of another type than T, so check before use.
        return dynamic_cast<T*>(Cache().Data(path));
    }
    bool Logged(const std::string& part) const {
        for (const std::string& m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> messages;
};

}  // namespace vorn::test
