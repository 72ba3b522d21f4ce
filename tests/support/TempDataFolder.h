#pragma once
// Gives a test its own empty data folder through XDG_DATA_HOME, the way a player's machine
// would move it, and a runtime started by the bootstrap that looks the folder up afresh.
// Restart ends that runtime and starts another, as the next run of the program would.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/Bootstrap.h"

namespace vorn::testing {

class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = getenv("XDG_DATA_HOME")) m_OldXdg = old;
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        setenv("XDG_DATA_HOME", m_Root.c_str(), 1);
        m_Run = Bootstrap::Start();
    }
    void TearDown() override {
        m_Run.reset();
        if (m_OldXdg)
            setenv("XDG_DATA_HOME", m_OldXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    void Restart() {
        m_Run.reset();
        m_Run = Bootstrap::Start();
    }
    const std::string& Root() const { return m_Root; }
    Runtime& Run() { return *m_Run; }

private:
    std::string m_Root;
    std::optional<std::string> m_OldXdg;
    std::unique_ptr<Runtime> m_Run;
};

}  // namespace vorn::testing
