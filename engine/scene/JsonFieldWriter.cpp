/*
 * Turns the fields handed over by a visitor walk into a JSON tree. A stack of pointers marks the
 * record or array being filled: Put writes into the top one, the Begin calls push a new container
 * and the End calls pop it, so they must pair up. References go through the naming function given
 * at construction. The caller's JSON value must outlive the writer.
 */
#include "engine/scene/JsonFieldWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/AssetCache.h"

namespace vorn {

using json = nlohmann::json;

// An object passed in keeps its keys and gains the fields; any other value is replaced by an empty
// object.
JsonFieldWriter::JsonFieldWriter(json& out, ObjectNamer namer) : m_Namer(std::move(namer)) {
    if (!out.is_object()) out = json::object();
    m_Stack.push_back(&out);
}

JsonFieldWriter::~JsonFieldWriter() = default;

JsonFieldWriter::ObjectNamer JsonFieldWriter::PathsBelow(const Object* root, bool rootIsTemplate) {
    return [root, rootIsTemplate](const Object* target, json& out) {
        if (!target) {
            out = nullptr;
            return;
        }
        // The root is excepted here so that a template's reference to itself becomes "." and not a
        // template record.
        if (AssetCache* cache = AssetCache::Current())
            if (const std::string* path = cache->TemplatePath(target); path && target != root) {
                out = json{{"template", *path}};
                return;
            }
        std::string path;
        const Object* o = target;
        // For root Boss and target Hand below Arm, the path grows from "Hand" to "Arm/Hand". A
        // template root writes just that; another root adds its own name, "Boss/Arm/Hand".
        for (; o && o != root; o = o->ParentObject()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
        if (o == root && rootIsTemplate) {
            out = path.empty() ? std::string(".") : path;
        } else if (o == root && root) {
            out = path.empty() ? root->Name() : root->Name() + "/" + path;
        } else {
            out = path;  // outside the tree: its path from its scene's top
        }
    };
}

json& JsonFieldWriter::Put(const char* name, json value) {
    json& top = *m_Stack.back();
    // Array elements ignore the name and keep visiting order. Growing the array may move its
    // elements, so a nested container must be popped before the next one is added.
    if (top.is_array()) {
        top.push_back(std::move(value));
        return top.back();
    }
    json& slot = top[name ? name : ""];
    slot = std::move(value);
    return slot;
}

void JsonFieldWriter::Value(const char* name, bool& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, int& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, int64_t& v) { Put(name, v); }
// JSON numbers are doubles, so 0.1f is dumped as 0.10000000149011612.
void JsonFieldWriter::Value(const char* name, float& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, double& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, std::string& v) { Put(name, v); }
void JsonFieldWriter::Value(const char* name, Vec2& v) { Put(name, json::array({v.x, v.y})); }
void JsonFieldWriter::Value(const char* name, Vec3& v) { Put(name, json::array({v.x, v.y, v.z})); }
void JsonFieldWriter::Value(const char* name, Color& v) { Put(name, json::array({v.r, v.g, v.b, v.a})); }

// With three names, 1 writes the second name, while -1 or 3 is written as the number itself.
void JsonFieldWriter::Enum(const char* name, int& v, const EnumNames& names) {
    if (v >= 0 && static_cast<size_t>(v) < names.names.size())
        Put(name, names.names[static_cast<size_t>(v)]);
    else
        Put(name, v);
}

void JsonFieldWriter::ObjectRef(const char* name, RefBase& ref) {
    json value;
    const auto* target = static_cast<const Object*>(ref.GetReferable());
    if (m_Namer) m_Namer(target, value);
    Put(name, std::move(value));
}

// Only the owner's path is written, so two components of one object give the same text.
void JsonFieldWriter::ComponentRef(const char* name, RefBase& ref, ComponentTypeCheck, const char*) {
    json value;
    const auto* target = static_cast<const Component*>(ref.GetReferable());
    if (m_Namer) m_Namer(target ? &target->Owner() : nullptr, value);
    Put(name, std::move(value));
}

void JsonFieldWriter::Asset(const char* name, AssetRefBase& ref) {
    Put(name, ref.Empty() ? json(nullptr) : json(ref.Path()));
}

void JsonFieldWriter::BeginRecord(const char* name) { m_Stack.push_back(&Put(name, json::object())); }
void JsonFieldWriter::EndRecord() {
    if (m_Stack.size() > 1) m_Stack.pop_back();
}

size_t JsonFieldWriter::BeginArray(const char* name, size_t currentSize) {
    m_Stack.push_back(&Put(name, json::array()));
    return currentSize;
}
void JsonFieldWriter::EndArray() {
    if (m_Stack.size() > 1) m_Stack.pop_back();
}

std::string DumpFieldsWith(const std::function<void(FieldVisitor&)>& visit, JsonFieldWriter::ObjectNamer namer) {
    json out = json::object();
    JsonFieldWriter writer(out, std::move(namer));
    visit(writer);
    return out.dump(2);
}

}  // namespace vorn
