#pragma once
// Writes designer fields as JSON in the form the loader reads: the debug dump of a component or
// data asset, and the other half of every round-trip test.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Fields.h"

namespace vorn {

class Object;

class JsonFieldWriter final : public FieldVisitor {
public:
    // How a referenced object is written: an object path, {"template": path} or null.
    using ObjectNamer = std::function<void(const Object* target, nlohmann::json& out)>;
    JsonFieldWriter(nlohmann::json& out, ObjectNamer namer);
    ~JsonFieldWriter() override;

    // Names objects by their path below `root` (a template: "." is the root itself) or else as
    // templates of the current runtime's asset cache.
    static ObjectNamer PathsBelow(const Object* root, bool rootIsTemplate);

    void Value(const char* name, bool& v) override;
    void Value(const char* name, int& v) override;
    void Value(const char* name, int64_t& v) override;
    void Value(const char* name, float& v) override;
    void Value(const char* name, double& v) override;
    void Value(const char* name, std::string& v) override;
    void Value(const char* name, Vec2& v) override;
    void Value(const char* name, Vec3& v) override;
    void Value(const char* name, Color& v) override;
    void Enum(const char* name, int& v, const EnumNames& names) override;
    void ObjectRef(const char* name, RefBase& ref) override;
    void ComponentRef(const char* name, RefBase& ref, ComponentTypeCheck accepts, const char* typeName) override;
    void Asset(const char* name, AssetRefBase& ref) override;
    void BeginRecord(const char* name) override;
    void EndRecord() override;
    size_t BeginArray(const char* name, size_t currentSize) override;
    void EndArray() override;

private:
    nlohmann::json& Put(const char* name, nlohmann::json value);
    std::vector<nlohmann::json*> m_Stack;
    ObjectNamer m_Namer;
};

// The fields of anything with VisitFields, as an indented JSON text.
std::string DumpFieldsWith(const std::function<void(FieldVisitor&)>& visit, JsonFieldWriter::ObjectNamer namer = {});
template <class T>
std::string DumpFields(T& record, JsonFieldWriter::ObjectNamer namer = {}) {
    return DumpFieldsWith([&](FieldVisitor& v) { record.VisitFields(v); }, std::move(namer));
}

}  // namespace vorn
