#pragma once
// The game's string table: every text the code shows, by key, in content/text/strings.json.
// Each runtime reads it once, on the first text asked for, from the content roots (so
// `--content DIR` brings its own table).
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/scene/ContentFaults.h"

namespace vorn::game {

struct StringTableFile {
    bool found = false;  // false: no content root has the file
    std::map<std::string, std::string, std::less<>> texts;
};

class StringTable : public EngineModule {
public:
    static constexpr const char* kPath = "text/strings.json";

    // Reads the table from the content roots; a broken file or entry is reported and left out.
    static StringTableFile Read(ContentFaults& faults);

    // The current runtime's table, read now if it has none; null without a runtime.
    static StringTable* Current();

    StringTable();

    // The key's text. A key the table lacks reads as the key itself, which shows where the text
    // belongs without breaking anything, and is reported once.
    std::string Text(std::string_view id);

private:
    StringTableFile m_File;
    std::set<std::string, std::less<>> m_Reported;
};

}  // namespace vorn::game
