/*
 * Finds a content file, reads it and parses it, turning each failure after the look-up into a
 * fault against the path. The output is assigned only when parsing succeeds.
 */
#include "engine/scene/ContentJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

ContentReadResult ReadContentJson(const std::string& path, nlohmann::json& out, ContentFaults& faults) {
    auto file = ContentPaths::Find(path);
    if (!file) return ContentReadResult::Missing;
    std::string text;
    if (!ReadTextFile(*file, text)) {
        faults.Add({path, "", "", "", "cannot be read"});
        return ContentReadResult::Invalid;
    }
    // Checked before parsing, so text that fails the nesting check doesn't reach the parser.
    if (auto deep = JsonNestingFault(text)) {
        faults.Add({path, "", "", "", "not valid JSON: " + *deep});
        return ContentReadResult::Invalid;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
        std::string what = e.what();
        // Keep the position and the reason, drop the library's error prefix.
        size_t at = what.find("] ");
        if (at != std::string::npos) at += 2;
        faults.Add(
            {path, "", "", "", "not valid JSON: " + (at == std::string::npos ? what : what.substr(at))});
        return ContentReadResult::Invalid;
    }
    return ContentReadResult::Ok;
}

}  // namespace vorn
