/*
 * Fills C++ fields from a parsed JSON record, one call a field, and reports whatever does not fit.
 * The reader works in one of two passes: Values reads plain values and asset paths, References
 * resolves links to objects and components. Both go through Take, which finds the field in the
 * innermost open record or array and remembers its name, so names nobody asked for can be reported
 * as unknown. Begin and End calls push and pop those levels and have to be paired. A field that is
 * absent or faulty generally leaves its target as it was.
 */
#include "engine/scene/JsonFieldReader.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/JsonBounds.h"
#include "engine/core/Object.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/AssetRefs.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

using json = nlohmann::json;

namespace {

template <class I>
bool ReadInteger(const json& n, I& out) {
    double value = 0;
    if (n.is_number_integer()) {
        // Unsigned numbers are compared as uint64_t, because one above the int64_t range would
        // change sign if read as signed. For an int, 3000000000 exceeds 2147483647 and fails.
        if (n.is_number_unsigned()) {
            uint64_t u = n.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<I>::max())) return false;
            out = static_cast<I>(u);
            return true;
        }
        int64_t i = n.get<int64_t>();
        if (i < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
            i > static_cast<int64_t>(std::numeric_limits<I>::max()))
            return false;
        out = static_cast<I>(i);
        return true;
    }
    // A number written as a float is accepted when it is whole: 3.0 reads as 3, while 3.5 fails.
    if (!n.is_number_float()) return false;
    value = n.get<double>();
    if (value != std::floor(value) || value < static_cast<double>(std::numeric_limits<I>::min()) ||
        value > static_cast<double>(std::numeric_limits<I>::max()))
        return false;
    out = static_cast<I>(value);
    return true;
}

// `out` needs room for maxCount values. Entries the array does not supply keep what the caller put
// there, which is how the optional last component gets its default. A failure can leave `out`
// partly written, so callers pass a local array.
bool ReadFloats(const json& n, float* out, size_t minCount, size_t maxCount) {
    if (!n.is_array() || n.size() < minCount || n.size() > maxCount) return false;
    for (size_t i = 0; i < n.size(); ++i) {
        if (!n[i].is_number()) return false;
        out[i] = n[i].get<float>();
    }
    return true;
}

bool ReadHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // Each channel takes two digits, and alpha stays 1 when only three pairs are given: "#ff8000"
    // becomes 1, 128/255 (about 0.502), 0 and 1.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        char pair[3] = {text[i], text[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(pair, &end, 16);
        if (end != pair + 2) return false;
        channels[c] = static_cast<float>(v) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it must be released with free and not delete.
    // If it fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

// "waves[2]" and "count" give "waves[2].count", while a name starting with '[' is attached without
// a dot. If either side is empty the result is the other one alone.
std::string Join(const std::string& base, std::string_view name) {
    if (base.empty()) return std::string(name);
    if (name.empty()) return base;
    if (name.front() == '[') return base + std::string(name);
    return base + "." + std::string(name);
}

}  // namespace

// A root that is null or not a record becomes a level without a node, so every later read finds
// nothing and keeps its default. The wrong type is reported in the Values pass only, otherwise two
// passes would report it twice. The levels point into `fields`, which must outlive the reader.
JsonFieldReader::JsonFieldReader(const json& fields, Pass pass, FieldReadContext context)
    : m_Pass(pass), m_Context(std::move(context)) {
    const json* root = &fields;
    if (!fields.is_object() && !fields.is_null()) {
        if (m_Pass == Pass::Values) FaultAt("", "fields must be a record {…}");
        root = nullptr;
    }
    if (root && root->is_null()) root = nullptr;
    m_Frames.push_back({root, "", false});
}

JsonFieldReader::~JsonFieldReader() = default;

// Checks the outermost record; nested ones are checked in EndRecord. Call it after the last field
// has been read, since any field not yet asked for counts as unknown.
void JsonFieldReader::Finish() {
    if (m_Pass == Pass::Values && !m_Frames.empty()) ReportUnknown(m_Frames.front());
}

void JsonFieldReader::FaultAt(const std::string& field, std::string message) {
    // Without a fault list the message is dropped and reading goes on.
    if (!m_Context.faults) return;
    m_Context.faults->Add(
        {m_Context.file, m_Context.objectPath, m_Context.component, field, std::move(message)});
}

void JsonFieldReader::Fault(std::string_view relativeField, std::string message) {
    FaultAt(Join(m_Frames.back().path, relativeField), std::move(message));
}

void JsonFieldReader::ReportUnknown(const Frame& frame) {
    if (!frame.node || !frame.node->is_object()) return;
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it)
        if (std::find(frame.seen.begin(), frame.seen.end(), it.key()) == frame.seen.end())
            FaultAt(Join(frame.path, it.key()), "unknown field");
}

// Returns null when the field is absent; a JSON null that is present comes back as a node. `field`
// receives the full path either way, for messages.
const json* JsonFieldReader::Take(const char* name, std::string& field) {
    Frame& frame = m_Frames.back();
    if (frame.isArray) {
        // In an array the name is ignored and each call takes the next element. The index moves on
        // even past the end, where null is returned.
        size_t index = frame.nextIndex++;
        field = frame.path + "[" + std::to_string(index) + "]";
        if (!frame.node || index >= frame.node->size()) return nullptr;
        return &(*frame.node)[index];
    }
    std::string key = name ? name : "";
    field = Join(frame.path, key);
    // Noted before the lookup and in both passes, so asking for a field is enough to make it
    // known.
    frame.seen.push_back(key);
    if (!frame.node) return nullptr;
    auto it = frame.node->find(key);
    return it == frame.node->end() ? nullptr : &*it;
}

template <class T, class Read>
void JsonFieldReader::ReadValue(const char* name, T& v, const char* expected, Read read) {
    std::string field;
    const json* node = Take(name, field);
    if (!node || m_Pass != Pass::Values) return;
    // Reading goes into a copy, so a reader that fails halfway leaves `v` untouched. Take runs
    // before the test of the pass, which keeps array positions moving in both. An absent field
    // returns early without a fault, but an explicit null reaches the reader, and the readers
    // below refuse it.
    T value = v;
    if (read(*node, value))
        v = value;
    else
        FaultAt(field, std::string("expected ") + expected + ", found " + node->dump());
}

void JsonFieldReader::Value(const char* name, bool& v) {
    ReadValue(name, v, "true or false", [](const json& n, bool& out) {
        if (!n.is_boolean()) return false;
        out = n.get<bool>();
        return true;
    });
}
void JsonFieldReader::Value(const char* name, int& v) {
    ReadValue(name, v, "a whole number", [](const json& n, int& out) { return ReadInteger(n, out); });
}
void JsonFieldReader::Value(const char* name, int64_t& v) {
    ReadValue(name, v, "a whole number", [](const json& n, int64_t& out) { return ReadInteger(n, out); });
}
void JsonFieldReader::Value(const char* name, float& v) {
    ReadValue(name, v, "a number", [](const json& n, float& out) {
        // Whole numbers count as numbers too, so 2 works as well as 2.0.
        if (!n.is_number()) return false;
        out = n.get<float>();
        return true;
    });
}
void JsonFieldReader::Value(const char* name, double& v) {
    ReadValue(name, v, "a number", [](const json& n, double& out) {
        if (!n.is_number()) return false;
        out = n.get<double>();
        return true;
    });
}
void JsonFieldReader::Value(const char* name, std::string& v) {
    ReadValue(name, v, "a string", [](const json& n, std::string& out) {
        if (!n.is_string()) return false;
        out = n.get<std::string>();
        return true;
    });
}
void JsonFieldReader::Value(const char* name, Vec2& v) {
    ReadValue(name, v, "[x, y]", [](const json& n, Vec2& out) {
        float f[2] = {};
        if (!ReadFloats(n, f, 2, 2)) return false;
        out = {f[0], f[1]};
        return true;
    });
}
void JsonFieldReader::Value(const char* name, Vec3& v) {
    ReadValue(name, v, "[x, y] or [x, y, z]", [](const json& n, Vec3& out) {
        // With two numbers z becomes 0; it does not keep its previous value.
        float f[3] = {};
        if (!ReadFloats(n, f, 2, 3)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    });
}
void JsonFieldReader::Value(const char* name, Color& v) {
    ReadValue(name, v, "[r, g, b], [r, g, b, a] or \"#rrggbb\"", [](const json& n, Color& out) {
        if (n.is_string()) return ReadHexColor(n.get<std::string>(), out);
        float f[4] = {0, 0, 0, 1};
        if (!ReadFloats(n, f, 3, 4)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    });
}

void JsonFieldReader::Enum(const char* name, int& v, const EnumNames& names) {
    std::string field;
    const json* node = Take(name, field);
    if (!node || m_Pass != Pass::Values) return;
    // Only names are accepted: a number in the JSON gives -1 and a fault, even if it would be a
    // valid index.
    int index = node->is_string() ? names.IndexOf(node->get<std::string>()) : -1;
    if (index >= 0) {
        v = index;
        return;
    }
    std::string choices;
    for (const char* choice : names.names) choices += (choices.empty() ? "" : ", ") + std::string(choice);
    FaultAt(field, "unknown value " + node->dump() + " (one of: " + choices + ")");
}

Object* JsonFieldReader::ResolveObjectPath(std::string_view path, std::string& problem) const {
    if (!m_Context.findObject) {
        problem = "a data asset can reference templates ({\"template\": path}) but no scene objects";
        return nullptr;
    }
    return m_Context.findObject(path, problem);
}

// A null result has two meanings, which `ok` tells apart: a JSON null is a valid "no target",
// while a failed lookup has already been reported here. Callers clear the reference in the first
// case and leave it unchanged in the second.
Object* JsonFieldReader::ResolveTarget(const json& node, const std::string& field, bool& ok) {
    ok = true;
    if (node.is_null()) return nullptr;
    std::string problem;
    if (node.is_string()) {
        if (Object* o = ResolveObjectPath(node.get<std::string>(), problem)) return o;
    } else if (node.is_object() && node.size() == 1 && node.contains("template") &&
               node["template"].is_string()) {
        std::string path = node["template"].get<std::string>();
        if (Object* root = m_Context.cache ? m_Context.cache->Template(path, &problem) : nullptr) return root;
    } else {
        problem = "expected an object path, {\"template\": path} or null, found " + CutShort(node.dump());
    }
    ok = false;
    FaultAt(field, problem);
    return nullptr;
}

void JsonFieldReader::ObjectRef(const char* name, RefBase& ref) {
    std::string field;
    const json* node = Take(name, field);
    if (!node || m_Pass != Pass::References) return;
    bool ok = false;
    Object* target = ResolveTarget(*node, field, ok);
    if (ok) ref.SetReferable(target);
}

void JsonFieldReader::ComponentRef(const char* name, RefBase& ref, ComponentTypeCheck accepts,
                                   const char* typeName) {
    std::string field;
    const json* node = Take(name, field);
    if (!node || m_Pass != Pass::References) return;
    bool ok = false;
    Object* target = ResolveTarget(*node, field, ok);
    if (!ok) return;
    if (!target) {
        ref.SetReferable(nullptr);
        return;
    }
    // The first component the check accepts is taken, in the order Components() gives them. If
    // none fits, the fault is reported and the reference stays as it was.
    for (auto& c : target->Components())
        if (accepts(c.get())) {
            ref.SetReferable(c.get());
            return;
        }
    FaultAt(field, "object '" + target->Name() + "' has no " + Demangle(typeName) + " component");
}

void JsonFieldReader::Asset(const char* name, AssetRefBase& ref) {
    std::string field;
    const json* node = Take(name, field);
    if (!node) return;
    // Null for references that are not content assets. For those the path itself is looked up as
    // the file, and the References pass does nothing.
    auto* content = dynamic_cast<ContentAssetRef*>(&ref);
    if (m_Pass == Pass::References) {
        // The content check loads every referenced asset now, so faults inside them show too.
        if (content && m_Context.cache && m_Context.cache->ResolvesEverything() && !ref.Empty() &&
            ContentPaths::Find(content->FilePath())) {
            // Reached only if the file exists, since a missing one was already reported in the
            // Values pass.
            std::string problem = content->Verify();
            if (!problem.empty()) FaultAt(field, problem);
        }
        return;
    }
    if (node->is_null()) {
        ref.SetPath("");
        return;
    }
    if (!node->is_string()) {
        FaultAt(field,
                std::string("expected a content path to a ") + ref.AssetKind() + ", found " + node->dump());
        return;
    }
    std::string path = node->get<std::string>();
    // Stored before the checks, so a path that is reported below still stays in the reference. An
    // empty path means no asset and is not a fault.
    ref.SetPath(path);
    if (path.empty()) return;
    std::string file = content ? content->FilePath() : path;
    // The form of the path is checked first, so one that fails is not looked up.
    if (!ContentPaths::IsSafe(file))
        FaultAt(field, "'" + path + "' is not a content path (relative, '/' between folders, no '..')");
    else if (!ContentPaths::Find(file))
        FaultAt(field, "no file '" + file + "'");
}

void JsonFieldReader::BeginRecord(const char* name) {
    std::string field;
    const json* node = Take(name, field);
    if (node && !node->is_object()) {
        if (m_Pass == Pass::Values) FaultAt(field, "expected a record {…}, found " + node->dump());
        node = nullptr;
    }
    // A level is pushed even when the record is absent or has the wrong type. The caller's
    // EndRecord then has something to pop, and the reads in between find nothing and keep their
    // defaults.
    m_Frames.push_back({node, field, false});
}

void JsonFieldReader::EndRecord() {
    // The outermost level is never popped, because Take and Fault rely on there being one.
    if (m_Frames.size() <= 1) return;
    if (m_Pass == Pass::Values) ReportUnknown(m_Frames.back());
    m_Frames.pop_back();
}

size_t JsonFieldReader::BeginArray(const char* name, size_t currentSize) {
    std::string field;
    const json* node = Take(name, field);
    if (node && !node->is_array()) {
        if (m_Pass == Pass::Values) FaultAt(field, "expected an array […], found " + node->dump());
        node = nullptr;
    }
    m_Frames.push_back({node, field, true});
    // Gives the caller the size its list should have. In the Values pass that is the JSON array's
    // length: a list of 2 with 5 elements in the file gets 5. In the References pass, or without a
    // usable array, the current size comes back, so the list is neither grown nor cut.
    return (m_Pass == Pass::Values && node) ? node->size() : currentSize;
}

void JsonFieldReader::EndArray() {
    // No search for unknown fields here, as elements have positions and not names.
    if (m_Frames.size() > 1) m_Frames.pop_back();
}

}  // namespace vorn
