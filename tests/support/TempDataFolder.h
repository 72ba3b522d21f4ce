#pragma once
// Gives a test its own empty data folder through XDG_DATA_HOME, the way a player's machine
// would move it, and resets all process-wide state on the way in and out.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/StaticSlot.h"

namespace vorn::testing {

class TempDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = getenv("XDG_DATA_HOME")) m_OldXdg = old;
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        setenv("XDG_DATA_HOME", m_Root.c_str(), 1);
        StaticSlots::ResetAll();
    }
    void TearDown() override {
        StaticSlots::ResetAll();
        if (m_OldXdg)
            setenv("XDG_DATA_HOME", m_OldXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    const std::string& Root() const { return m_Root; }

private:
    std::string m_Root;
    std::optional<std::string> m_OldXdg;
};

}  // namespace vorn::testing
