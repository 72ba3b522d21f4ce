/*
 * Loads materials from JSON files and hands out one shared object per content path. Get looks
 * among the loaded materials, then among the paths that failed, and only then calls Load. Load
 * checks the path and the JSON before it fills a material, and returns null with a message at the
 * first fault. The cache itself lives in the runtime's state, not in a global.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/render/Material.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {
struct Materials final : EngineModule {
    MaterialCache cache;
};

// Gives both spellings of a path one key: "content/materials/creature.json" becomes
// "materials/creature.json". The 8 is the length of "content/".
std::string KeyOf(std::string_view path) {
    if (path.starts_with("content/")) path.remove_prefix(8);
    return std::string(path);
}
}  // namespace

MaterialCache& MaterialCache::Instance() {
    return RuntimeState<Materials>("the material cache").cache;
}

std::shared_ptr<Material> MaterialCache::Load(std::string_view contentPath, std::string& error) {
    std::string key = KeyOf(contentPath);
    if (!ContentPaths::IsSafe(key)) {
        error = "material path '" + key + "' must be a content path inside the content folder";
        return nullptr;
    }
    std::optional<std::filesystem::path> file = ContentPaths::Find(key);
    std::string text;
    if (!file || !ReadTextFile(*file, text)) {
        error = "material " + key + ": file not found";
        return nullptr;
    }
    // Nesting is checked on the raw text, before the parser has to descend into it.
    if (auto deep = JsonNestingFault(text)) {
        error = "material " + key + ": not valid JSON: " + *deep;
        return nullptr;
    }
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value, which
    // the next test catches.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "material " + key + ": not a JSON object";
        return nullptr;
    }
    // The material starts as a "Sprite" named by its key, so a file without a "shader" field keeps
    // that shader.
    auto material = std::make_shared<Material>(Shader::Sprite, key);
    for (auto& [field, value] : doc.items()) {
        if (field == "shader") {
            int index = value.is_string()
                            ? VornEnumNames(static_cast<Shader*>(nullptr)).IndexOf(value.get<std::string>())
                            : -1;
            if (index < 0) {
                error = "material " + key + ": \"shader\" must be \"Sprite\" or \"Creature\"";
                return nullptr;
            }
            // The cast relies on the enum's name list having the same order as its enumerators:
            // "Sprite" is index 0 and becomes Shader::Sprite.
            material->SetShader(static_cast<Shader>(index));
        } else if (field == "parameters") {
            if (!value.is_object()) {
                error = "material " + key + ": \"parameters\" must be an object";
                return nullptr;
            }
            for (auto& [name, v] : value.items()) {
                if (v.is_number()) {
                    // Going through the setters also updates the tint, hue and wave; writing the
                    // properties directly would leave those stale.
                    material->SetFloat(name, v.get<float>());
                } else if (v.is_array() && v.size() == 4 &&
                           std::all_of(v.begin(), v.end(), [](auto& c) { return c.is_number(); })) {
                    material->SetColor(name, Color(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                                   v[3].get<float>()));
                } else {
                    error =
                        "material " + key + ": parameter \"" + name + "\" must be a number or four numbers";
                    return nullptr;
                }
            }
        } else {
            error = "material " + key + ": unknown field \"" + field + "\"";
            return nullptr;
        }
    }
    return material;
}

std::shared_ptr<Material> MaterialCache::Get(std::string_view contentPath) {
    std::string key = KeyOf(contentPath);
    for (auto& [k, m] : m_Materials)
        if (k == key) return m;
    for (auto& failed : m_Failed)
        if (failed == key) return nullptr;
    std::string error;
    auto material = Load(key, error);
    if (!material) {
        Log::Error(error);
        // A failed path is remembered, so its error is logged once and later calls return null
        // without reading the file again.
        m_Failed.push_back(key);
        return nullptr;
    }
    m_Materials.emplace_back(key, material);
    return material;
}

}  // namespace vorn
