#pragma once
// Reads designer fields from a JSON record by name. Loading takes two passes over the same
// record: values first (the whole tree is built), then references, once every object they may
// name exists. Unknown fields and values of the wrong type are faults; the field keeps its
// default.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Fields.h"
#include "engine/scene/ContentFaults.h"

namespace vorn {

class AssetCache;

struct FieldReadContext {
    std::string file;        // content path, for messages
    std::string objectPath;  // for messages
    std::string component;   // class name, for messages
    ContentFaults* faults = nullptr;
    AssetCache* cache = nullptr;
    // Finds an object of the file being loaded by its path, or says why not. Empty for data
    // assets, which can reference templates but no scene objects.
    std::function<Object*(std::string_view path, std::string& problem)> findObject;
};

class JsonFieldReader final : public FieldVisitor {
public:
    enum class Pass { Values, References };
    JsonFieldReader(const nlohmann::json& fields, Pass pass, FieldReadContext context);
    ~JsonFieldReader() override;

    // Reports the fields of the outer record that nothing read (values pass).
    void Finish();
    bool ResolvingReferences() const { return m_Pass == Pass::References; }
    // A fault at a field below the record being read ("calls[1].method").
    void Fault(std::string_view relativeField, std::string message);
    // Resolves a reference the way a field would; null when it cannot (and says why).
    Object* ResolveObjectPath(std::string_view path, std::string& problem) const;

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
    struct Frame {
        const nlohmann::json* node;
        std::string path;
        bool isArray;
        size_t nextIndex = 0;
        std::vector<std::string> seen;
    };
    // The value of the next field, or null when absent; `field` gets its full path.
    const nlohmann::json* Take(const char* name, std::string& field);
    void FaultAt(const std::string& field, std::string message);
    void ReportUnknown(const Frame& frame);
    template <class T, class Read>
    void ReadValue(const char* name, T& v, const char* expected, Read read);
    Object* ResolveTarget(const nlohmann::json& node, const std::string& field, bool& ok);

    Pass m_Pass;
    FieldReadContext m_Context;
    std::vector<Frame> m_Frames;
};

}  // namespace vorn
