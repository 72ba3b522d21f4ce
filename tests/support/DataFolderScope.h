#pragma once
// An empty data folder of its own for as long as it lives (through XDG_DATA_HOME, as a player's
// machine would move it), for lawn tests that need a profile. Make it before the runtime starts.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vorn::testing {

class DataFolderScope {
public:
    DataFolderScope() {
        if (const char* old = getenv("XDG_DATA_HOME")) m_Old = old;
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-data-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            ADD_FAILURE() << "no temporary data folder";
            return;
        }
        m_Root = pattern;
        setenv("XDG_DATA_HOME", m_Root.c_str(), 1);
    }
    ~DataFolderScope() {
        if (m_Old)
            setenv("XDG_DATA_HOME", m_Old->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        if (!m_Root.empty()) std::filesystem::remove_all(m_Root, ec);
    }
    DataFolderScope(const DataFolderScope&) = delete;
    DataFolderScope& operator=(const DataFolderScope&) = delete;

private:
    std::string m_Root;
    std::optional<std::string> m_Old;
};

}  // namespace vorn::testing
