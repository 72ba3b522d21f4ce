/*
 * Loads an ordered list of layer names from JSON, checks it and keeps it in a slot fetched through
 * RuntimeState. Project() fills the slot on the first request and returns the same list until
 * SetProject replaces or clears it. A layer's position in the list is its index, so IndexOf and
 * NameOf are inverse lookups over one vector. Every list put in the slot gets a fresh serial,
 * which tells holders of an old index to look it up again.
 */
#include "engine/render/SortingLayers.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {
struct ProjectList final : EngineModule {
    std::shared_ptr<SortingLayers> layers;
};
std::shared_ptr<SortingLayers>& ProjectSlot() {
    return RuntimeState<ProjectList>("the sorting layers").layers;
}
// Unique across runtimes, so an index cached against one list is never taken for another's.
uint64_t s_NextSerial = 0;
}  // namespace

SortingLayers SortingLayers::FallbackList() {
    SortingLayers layers;
    layers.m_Names = {kDefault};
    return layers;
}

bool SortingLayers::Load(const std::string& file, SortingLayers& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return false;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Runs before the parse, so text it objects to does not reach the parser.
    if (auto deep = JsonNestingFault(text)) {
        error = file + ": not valid JSON: " + *deep;
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file + ": not a JSON object";
        return false;
    }
    auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_array() || layers->empty()) {
        error = file + ": \"layers\" must be a list of names";
        return false;
    }
    // Built apart from out, so a failure at any entry leaves the caller's list as it was.
    SortingLayers result;
    for (auto& entry : *layers) {
        if (!entry.is_string() || entry.get<std::string>().empty()) {
            error = file + ": every entry of \"layers\" must be a name";
            return false;
        }
        std::string name = entry.get<std::string>();
        // Searches the names accepted so far. IndexOf returns the first match, so a second copy
        // would hold an index that no name leads to.
        if (result.IndexOf(name) >= 0) {
            error = file + ": layer \"" + name + "\" is listed twice";
            return false;
        }
        result.m_Names.push_back(std::move(name));
    }
    // Keeps the default layer at index 0: ["Normal", "Front"] gives 0 and 1, while ["Front",
    // "Normal"] is refused.
    if (result.m_Names.front() != kDefault) {
        error = file + ": the first layer must be \"Normal\"";
        return false;
    }
    out = std::move(result);
    return true;
}

const SortingLayers& SortingLayers::Project() {
    std::shared_ptr<SortingLayers>& project = ProjectSlot();
    if (!project) {
        auto layers = std::make_shared<SortingLayers>();
        std::string error;
        std::optional<std::filesystem::path> file = ContentPaths::Find(kProjectFile);
        if (!file) {
            Log::Error(std::string("sorting layers: ") + kProjectFile +
                       " is missing from the content folders");
            *layers = FallbackList();
        } else if (!Load(file->string(), *layers, error)) {
            Log::Error("sorting layers: " + error);
            *layers = FallbackList();
        }
        // Stamped after loading, because Load and the fallback both assign a whole new object
        // whose serial is 0.
        layers->m_Serial = ++s_NextSerial;
        project = layers;
    }
    return *project;
}

void SortingLayers::SetProject(std::vector<std::string> names) {
    if (names.empty()) {
        // The next Project() call reads the content again and takes a new serial, even if the
        // names turn out the same.
        ProjectSlot() = nullptr;
        return;
    }
    auto layers = std::make_shared<SortingLayers>();
    layers->m_Names = std::move(names);
    layers->m_Serial = ++s_NextSerial;
    ProjectSlot() = layers;
}

int SortingLayers::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < m_Names.size(); ++i)
        if (m_Names[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& SortingLayers::NameOf(int index) const {
    // The result is a reference, so an index out of range needs a string that outlives the call.
    static const std::string empty;
    return index >= 0 && index < Count() ? m_Names[static_cast<size_t>(index)] : empty;
}

}  // namespace vorn
