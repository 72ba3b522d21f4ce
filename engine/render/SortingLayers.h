#pragma once
// The project's sorting layers: one ordered list, back to front, read from
// content/project/sorting_layers.json the first time the current runtime needs it (the
// bootstrap reads it at start-up).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

class SortingLayers {
public:
    // The project list. Bad or missing content logs an error naming the file and leaves only
    // "Normal", so drawing goes on.
    static const SortingLayers& Project();
    // Replaces the project list (tests, tools); an empty list restores loading from content.
    static void SetProject(std::vector<std::string> names);

    // What drawing falls back to without a usable list: "Normal" alone.
    static SortingLayers FallbackList();
    // Reads a list file; false with a message naming the file and the fault.
    static bool Load(const std::string& file, SortingLayers& out, std::string& error);

    // Back-to-front index, or -1 for a name that is not in the list.
    int IndexOf(std::string_view name) const;
    const std::string& NameOf(int index) const;
    int Count() const { return static_cast<int>(m_Names.size()); }
    const std::vector<std::string>& Names() const { return m_Names; }
    // Changes whenever the project list is replaced, so cached indices know to look again.
    uint64_t Serial() const { return m_Serial; }

    static constexpr const char* kDefault = "Normal";
    static constexpr const char* kProjectFile = "project/sorting_layers.json";

private:
    std::vector<std::string> m_Names;
    uint64_t m_Serial = 0;
};

}  // namespace vorn
