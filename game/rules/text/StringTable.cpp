/*
 * Loads the texts once, when the table is constructed, and answers lookups from memory. Reading is
 * a separate static step that takes its own fault list, so the content check can use it without a
 * table object. Faults of the running game go to the asset cache where there is one.
 */
#include "game/rules/text/StringTable.h"

#include <nlohmann/json.hpp>

#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentJson.h"
#include "game/rules/RuntimeModule.h"

namespace vorn::game {

StringTableFile StringTable::Read(ContentFaults& faults) {
    StringTableFile file;
    nlohmann::json document;
    ContentReadResult read = ReadContentJson(kPath, document, faults);
    // A file that exists but cannot be read still counts as found, which lets callers tell a
    // broken table from an absent one.
    file.found = read != ContentReadResult::Missing;
    if (read != ContentReadResult::Ok) return file;
    if (!document.is_object()) {
        faults.Add({kPath, "", "", "", "expected an object of keys and their texts"});
        return file;
    }
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.value().is_string())
            file.texts.emplace(it.key(), it.value().get<std::string>());
        else
            faults.Add({kPath, "", "", it.key(), "expected a string"});
    }
    return file;
}

StringTable* StringTable::Current() {
    return RuntimeModule<StringTable>();
}

StringTable::StringTable() {
    // Made inside a runtime, so its asset cache takes the faults: logged, and a headless run
    // with one fails.
    AssetCache* cache = AssetCache::Current();
    ContentFaults logged(true);
    ContentFaults& faults = cache ? cache->Faults() : logged;
    m_File = Read(faults);
    if (!m_File.found) faults.Add({kPath, "", "", "", "no such file: every text shows as its key"});
}

// Inserting into the reported set succeeds only for a new id, so a key asked for repeatedly gives
// one fault.
std::string StringTable::Text(std::string_view id) {
    if (auto it = m_File.texts.find(id); it != m_File.texts.end()) return it->second;
    // Without the file its one fault says it all.
    if (m_File.found && m_Reported.emplace(id).second)
        if (AssetCache* cache = AssetCache::Current())
            cache->Faults().Add(
                {kPath, "", "", std::string(id), "no text for this key; the key shows instead"});
    return std::string(id);
}

}  // namespace vorn::game
