/*
 * Holds a table of 32 layer names and a symmetric bit matrix saying which pairs of layers make
 * contacts, and fills both from JSON. Loading goes from LoadFile through LoadJson to Parse, which
 * builds a separate instance and copies it over only once the whole text has been accepted, so a
 * failure leaves names and matrix as they were. Changes to the matrix raise a version counter that
 * the physics world compares before a step; renaming a layer does not raise it.
 */
#include "engine/physics/PhysicsLayers.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/JsonBounds.h"
#include "engine/core/Log.h"

namespace vorn {

PhysicsLayers::PhysicsLayers() {
    m_Names[0] = "Default";
    SetAllMeet(true);
}

// Unnamed slots hold empty strings, so an empty name has to be turned away first or it would match
// the first unnamed slot.
int PhysicsLayers::IndexOf(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (m_Names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::Name(int layer) const {
    return m_Names[static_cast<size_t>(Clamp(layer))];
}

void PhysicsLayers::SetName(int layer, std::string name) {
    m_Names[static_cast<size_t>(Clamp(layer))] = std::move(name);
}

// Writes both rows so that Meet(a, b) and Meet(b, a) agree: for layers 1 and 3 it changes bit 3 of
// row 1 and bit 1 of row 3. With a == b both references are the same row and the same bit is
// written twice.
void PhysicsLayers::SetMeet(int a, int b, bool meet) {
    a = Clamp(a);
    b = Clamp(b);
    auto& ma = m_Masks[static_cast<size_t>(a)];
    auto& mb = m_Masks[static_cast<size_t>(b)];
    if (meet) {
        ma |= Bit(b);
        mb |= Bit(a);
    } else {
        ma &= ~Bit(b);
        mb &= ~Bit(a);
    }
    ++m_Version;
}

void PhysicsLayers::SetAllMeet(bool meet) {
    m_Masks.fill(meet ? kAllLayers : 0);
    ++m_Version;
}

bool PhysicsLayers::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("physics layers: cannot read '" + path + "'");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadJson(text.str(), path);
}

// {"layers": ["Default", "Plant", ...], "pairs": [["Plant", "Zombie"], ["Default", "*"], ...]}
// Listed pairs meet, every other pair does not; "*" stands for every named layer.
bool PhysicsLayers::Parse(std::string_view text, std::string& error) {
    using nlohmann::json;
    auto fail = [&](const std::string& what) {
        error = what;
        return false;
    };
    if (auto deep = JsonNestingFault(text)) return fail("not valid JSON: " + *deep);
    // With exceptions switched off a syntax error gives a discarded value, which the next line
    // turns into an error text.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    const json* layers = doc.contains("layers") ? &doc["layers"] : nullptr;
    const json* pairs = doc.contains("pairs") ? &doc["pairs"] : nullptr;
    if (!layers || !layers->is_array()) return fail("'layers' must be an array of names");
    if (!pairs || !pairs->is_array()) return fail("'pairs' must be an array of [layer, layer] pairs");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "layers" && it.key() != "pairs") return fail("unknown field '" + it.key() + "'");
    if (layers->size() > static_cast<size_t>(kCount))
        return fail("more than " + std::to_string(kCount) + " layers");

    PhysicsLayers loaded;
    // The constructor has named slot 0 "Default". Without clearing it, a file listing "Default"
    // would be refused as naming a layer twice.
    loaded.m_Names[0].clear();
    for (size_t i = 0; i < layers->size(); ++i) {
        const json& name = (*layers)[i];
        if (!name.is_string()) return fail("layers[" + std::to_string(i) + "] is not a string");
        std::string s = name.get<std::string>();
        if (s.empty() || s == "*") return fail("layers[" + std::to_string(i) + "] is not a usable name");
        if (loaded.IndexOf(s) >= 0) return fail("layer '" + s + "' is named twice");
        loaded.m_Names[i] = s;
    }
    loaded.SetAllMeet(false);
    int named = static_cast<int>(layers->size());
    for (size_t i = 0; i < pairs->size(); ++i) {
        const json& pair = (*pairs)[i];
        std::string where = "pairs[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            return fail(where + " must be two layer names");
        int ends[2][2];  // [end][first, last] range of layers
        for (int e = 0; e < 2; ++e) {
            std::string s = pair[static_cast<size_t>(e)].get<std::string>();
            if (s == "*") {
                // "*" covers the named slots only. With no names the range is 0 to -1 and the
                // loops below do not run.
                ends[e][0] = 0;
                ends[e][1] = named - 1;
                continue;
            }
            int index = loaded.IndexOf(s);
            if (index < 0) return fail(where + " names the unknown layer '" + s + "'");
            ends[e][0] = ends[e][1] = index;
        }
        // With three layers and "Default" first, ["Default", "*"] gives a = 0 and b = 0 to 2, so
        // "Default" also meets itself.
        for (int a = ends[0][0]; a <= ends[0][1]; ++a)
            for (int b = ends[1][0]; b <= ends[1][1]; ++b) loaded.SetMeet(a, b, true);
    }
    m_Names = loaded.m_Names;
    m_Masks = loaded.m_Masks;
    // The counter of the temporary instance is not copied: this object's own has to grow, or it
    // could equal the value the world remembers and the new matrix would go unnoticed.
    ++m_Version;
    return true;
}

bool PhysicsLayers::LoadJson(std::string_view text, const std::string& sourceName) {
    std::string error;
    if (Parse(text, error)) return true;
    Log::Error("physics layers '" + sourceName + "': " + error);
    return false;
}

}  // namespace vorn
