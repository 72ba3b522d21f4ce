#pragma once
// Builds object trees from content: the objects of a scene file, or a template. Every object,
// component and field value is built first; references are resolved afterwards, once every
// object they may name exists. An object may start as a copy of a template and override its
// fields, components and children; that is also how one template derives from another.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/JsonFieldReader.h"

namespace vorn {

class AssetCache;
class Component;
class Object;
class Transform;

class ObjectTreeLoader {
public:
    // `document` must outlive the loader.
    ObjectTreeLoader(AssetCache& cache, std::string file, const nlohmann::json& document);
    ~ObjectTreeLoader();

    // A template: one object description; the root joins the template store.
    Object* BuildTemplate(const std::string& defaultName);
    // A scene file ({"objects": [...]}). Roots join the active scene, or the template store when
    // `dormant` (the content check builds scenes that never wake).
    void BuildScene(bool dormant);
    void ResolveReferences();

    const std::vector<Ref<Object>>& Roots() const { return m_Roots; }

private:
    struct Pending {
        Ref<Component> component;
        const nlohmann::json* fields;
        std::string objectPath;
        std::string className;
    };
    Object* Create(const nlohmann::json& desc, Transform* parent, const std::string& parentPath,
                   const std::string& defaultName);
    void Apply(Object& object, const nlohmann::json& desc, const std::string& path, bool fromTemplate);
    void ApplyComponents(Object& object, const nlohmann::json& list, const std::string& path, bool fromTemplate);
    void ApplyChildren(Object& object, const nlohmann::json& list, const std::string& path, bool fromTemplate);
    Object* Find(std::string_view path, std::string& problem) const;
    FieldReadContext Context(const std::string& objectPath, const std::string& className);
    void Fault(const std::string& objectPath, const std::string& field, std::string message);

    AssetCache& m_Cache;
    std::string m_File;
    const nlohmann::json& m_Document;
    bool m_TemplateMode = false;  // paths start below the root instead of at the scene's top level
    bool m_Dormant = true;
    std::vector<Ref<Object>> m_Roots;
    std::vector<Pending> m_Pending;
};

}  // namespace vorn
