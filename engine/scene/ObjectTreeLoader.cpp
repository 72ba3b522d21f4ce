/*
 * Turns a parsed JSON document into live objects in two steps. BuildTemplate or BuildScene runs
 * first: Create makes each object, plain or as a copy of a template, and Apply fills it in and
 * descends into its components and children. Each component that has fields is queued on the way,
 * and ResolveReferences then visits the queue again to connect references by path. Faults go to
 * the asset cache's list and loading carries on with what remains.
 */
#include "engine/scene/ObjectTreeLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/JsonBounds.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetCache.h"

namespace vorn {

using json = nlohmann::json;

namespace {

// A key that Apply or Create reads must also stand in this list, or content using it is reported
// as an unknown field.
constexpr const char* kObjectKeys[] = {"name",     "template", "tag",   "layer",      "active",
                                       "position", "rotation", "scale", "components", "children"};
constexpr const char* kComponentKeys[] = {"class", "enabled", "fields"};

// The description must already be known to be a record, since key() throws for other JSON values.
// Unknown keys are only reported; the rest of the record still loads.
template <size_t N>
void CheckKeys(const json& desc, const char* const (&allowed)[N],
               const std::function<void(const std::string&)>& report) {
    for (auto it = desc.begin(); it != desc.end(); ++it)
        if (std::none_of(std::begin(allowed), std::end(allowed),
                         [&](const char* k) { return it.key() == k; }))
            report(it.key());
}

// Takes two or three numbers and leaves `out` untouched on failure. With [2, 3], a position passes
// 0 for the missing z and gets (2, 3, 0); a scale passes 1 and gets (2, 3, 1).
bool ReadVector(const json& node, Vec3& out, float missingZ) {
    if (!node.is_array() || node.size() < 2 || node.size() > 3) return false;
    for (auto& v : node)
        if (!v.is_number()) return false;
    out = {node[0].get<float>(), node[1].get<float>(), node.size() == 3 ? node[2].get<float>() : missingZ};
    return true;
}

std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// A child among `siblings` by name; says so when the name is missing or shared.
Object* PickByName(const std::vector<Object*>& siblings, std::string_view name, std::string_view path,
                   std::string& problem) {
    // Counting goes on after the first hit, because a shared name must fail and not pick whichever
    // object comes first. Null entries are skipped; they stand for roots that are gone.
    Object* found = nullptr;
    int count = 0;
    for (Object* o : siblings)
        if (o && o->Name() == name) {
            if (!found) found = o;
            ++count;
        }
    if (count == 0) problem = "no object '" + std::string(path) + "'";
    if (count > 1)
        problem = "'" + std::string(path) + "' is ambiguous: " + std::to_string(count) +
                  " objects are named '" + std::string(name) + "'";
    return count == 1 ? found : nullptr;
}

std::vector<Object*> ChildrenOf(const Object& o) {
    std::vector<Object*> out;
    for (auto& c : o.Children()) out.push_back(c.get());
    return out;
}

}  // namespace

ObjectTreeLoader::ObjectTreeLoader(AssetCache& cache, std::string file, const json& document)
    : m_Cache(cache), m_File(std::move(file)), m_Document(document) {}

ObjectTreeLoader::~ObjectTreeLoader() = default;

void ObjectTreeLoader::Fault(const std::string& objectPath, const std::string& field, std::string message) {
    m_Cache.Faults().Add({m_File, objectPath, "", field, std::move(message)});
}

// The lookup captures this loader, so a context must not outlive it. Both passes get the same
// context, but Find sees the complete tree only once building is done.
FieldReadContext ObjectTreeLoader::Context(const std::string& objectPath, const std::string& className) {
    FieldReadContext context;
    context.file = m_File;
    context.objectPath = objectPath;
    context.component = className;
    context.faults = &m_Cache.Faults();
    context.cache = &m_Cache;
    context.findObject = [this](std::string_view path, std::string& problem) { return Find(path, problem); };
    return context;
}

// Template mode makes Find start below the root, and dormant sends the root to the template store.
// If the description is not a record, no root is kept and null is returned.
Object* ObjectTreeLoader::BuildTemplate(const std::string& defaultName) {
    m_TemplateMode = true;
    m_Dormant = true;
    Object* root = Create(m_Document, nullptr, "", defaultName);
    if (root) m_Roots.emplace_back(root);
    return root;
}

void ObjectTreeLoader::BuildScene(bool dormant) {
    m_TemplateMode = false;
    m_Dormant = dormant;
    if (!m_Document.is_object()) {
        Fault("", "", "a scene file must be a record {\"objects\": [...]}");
        return;
    }
    for (auto it = m_Document.begin(); it != m_Document.end(); ++it)
        if (it.key() != "objects") Fault("", it.key(), "unknown field");
    // A scene without "objects" is simply empty and raises no fault.
    auto objects = m_Document.find("objects");
    if (objects == m_Document.end()) return;
    if (!objects->is_array()) {
        Fault("", "objects", "expected an array of objects");
        return;
    }
    // An entry that is not a record is reported by Create and skipped; the other roots still load.
    for (const json& desc : *objects)
        if (Object* o = Create(desc, nullptr, "", "")) m_Roots.emplace_back(o);
}

Object* ObjectTreeLoader::Create(const json& desc, Transform* parent, const std::string& parentPath,
                                 const std::string& defaultName) {
    Runtime& runtime = Runtime::Current();
    if (!desc.is_object()) {
        Fault(parentPath, "", "an object must be a record {…}, found " + CutShort(desc.dump()));
        return nullptr;
    }
    // The name is settled before anything else because fault paths are built from it. The
    // description's own name wins, then the default name, then the name of the template, and last
    // "Object".
    std::string name = defaultName.empty() ? "Object" : defaultName;
    bool named = false;
    if (auto n = desc.find("name"); n != desc.end()) {
        if (n->is_string()) {
            name = n->get<std::string>();
            named = true;
        } else {
            Fault(ChildPath(parentPath, name), "name", "expected a string");
        }
    }
    Object* base = nullptr;
    if (auto t = desc.find("template"); t != desc.end()) {
        std::string problem;
        if (!t->is_string())
            problem = "expected the content path of a template";
        else
            base = m_Cache.Template(t->get<std::string>(), &problem);
        // After a failed template lookup `base` stays null, so a plain object is built instead and
        // the rest of the description, children included, is still applied and checked.
        if (!base) Fault(ChildPath(parentPath, name), "template", problem);
    }
    Object* object = nullptr;
    if (base) {
        if (!named && defaultName.empty()) name = StripCloneSuffix(base->Name());
        InstantiateOptions options;
        options.parent = parent;
        // Only a copy without a parent is told its scene here; a child is given its parent
        // instead.
        if (!parent && m_Dormant) options.scene = &runtime.TemplateStore();
        object = runtime.Instantiate(*base, options);
        // The copy must carry the same name that goes into its path below, since Find compares
        // object names.
        object->SetName(name);
    } else if (parent) {
        object = runtime.CreateObject(name, parent);
    } else {
        object = m_Dormant ? runtime.CreateTemplateObject(name) : runtime.CreateObject(name);
    }
    Apply(*object, desc, ChildPath(parentPath, name), base != nullptr);
    return object;
}

// A key that is absent leaves the object's present value alone, which is how a copy keeps what its
// template set. "name" and "template" are allowed keys but are not applied here: the callers have
// already used them.
void ObjectTreeLoader::Apply(Object& object, const json& desc, const std::string& path, bool fromTemplate) {
    CheckKeys(desc, kObjectKeys, [&](const std::string& key) { Fault(path, key, "unknown field"); });
    auto read = [&](const char* key) -> const json* {
        auto it = desc.find(key);
        return it == desc.end() ? nullptr : &*it;
    };
    Transform& transform = object.GetTransform();
    if (const json* tag = read("tag")) {
        if (tag->is_string())
            object.SetTag(tag->get<std::string>());
        else
            Fault(path, "tag", "expected a string");
    }
    if (const json* layer = read("layer")) {
        // 3 is accepted, but 3.0 is not, because the parser stores it as a floating-point number.
        if (layer->is_number_integer())
            object.SetLayer(layer->get<int>());
        else
            Fault(path, "layer", "expected a whole number");
    }
    // The whole vector is replaced: [2, 3] on a copy whose template had z = 5 gives z = 0.
    if (const json* position = read("position")) {
        Vec3 p;
        if (ReadVector(*position, p, 0))
            transform.SetLocalPosition(p);
        else
            Fault(path, "position", "expected [x, y] or [x, y, z]");
    }
    if (const json* rotation = read("rotation")) {
        if (rotation->is_number())
            transform.SetLocalRotation(rotation->get<float>());
        else
            Fault(path, "rotation", "expected degrees");
    }
    if (const json* scale = read("scale")) {
        Vec3 s;
        if (ReadVector(*scale, s, 1))
            transform.SetLocalScale(s);
        else
            Fault(path, "scale", "expected [x, y] or [x, y, z]");
    }
    if (const json* components = read("components")) ApplyComponents(object, *components, path, fromTemplate);
    if (const json* children = read("children")) ApplyChildren(object, *children, path, fromTemplate);
    // Set last, when the components and children are already in place.
    if (const json* active = read("active")) {
        if (active->is_boolean())
            object.SetActive(active->get<bool>());
        else
            Fault(path, "active", "expected true or false");
    }
}

// Inherited components that the list does not mention stay as they are. If the template has
// colliders A and B, the first collider entry overrides A, the second B, and a third adds a new
// one.
void ObjectTreeLoader::ApplyComponents(Object& object, const json& list, const std::string& path,
                                       bool fromTemplate) {
    if (!list.is_array()) {
        Fault(path, "components", "expected an array of components");
        return;
    }
    // A copied template's components are matched by class, the n-th of a class to the n-th.
    std::vector<Component*> inherited;
    if (fromTemplate)
        for (auto& c : object.Components()) inherited.push_back(c.get());
    // The index counts faulty entries too, so components[2] in a message is the third entry in the
    // file.
    for (size_t i = 0; i < list.size(); ++i) {
        const json& desc = list[i];
        std::string where = "components[" + std::to_string(i) + "]";
        if (!desc.is_object()) {
            Fault(path, where, "a component must be a record {\"class\": …}");
            continue;
        }
        CheckKeys(desc, kComponentKeys,
                  [&](const std::string& key) { Fault(path, where + "." + key, "unknown field"); });
        auto cls = desc.find("class");
        if (cls == desc.end() || !cls->is_string()) {
            Fault(path, where + ".class", "missing the component's class name");
            continue;
        }
        std::string className = cls->get<std::string>();
        const ComponentType* type = ComponentRegistry::Instance().Find(className);
        if (!type) {
            Fault(path, where, "unknown component '" + className + "'");
            continue;
        }
        Component* component = nullptr;
        // Types must be identical; a component of a derived class does not match its base. A match
        // is then cleared from the list so that the next entry of that class takes the next one.
        auto match = std::find_if(inherited.begin(), inherited.end(),
                                  [&](Component* c) { return c && &c->Type() == type; });
        if (match != inherited.end()) {
            component = *match;
            *match = nullptr;
        } else if (!type->create) {
            Fault(path, where, "component '" + className + "' is abstract");
            continue;
        } else {
            component = object.AddComponent(*type);
        }
        if (auto enabled = desc.find("enabled"); enabled != desc.end()) {
            if (enabled->is_boolean())
                component->SetEnabled(enabled->get<bool>());
            else
                Fault(path, where + ".enabled", "expected true or false");
        }
        auto fields = desc.find("fields");
        // Without fields there is nothing to read and no reference to resolve, so the component is
        // not queued.
        if (fields == desc.end()) continue;
        JsonFieldReader reader(*fields, JsonFieldReader::Pass::Values, Context(path, className));
        component->VisitFields(reader);
        // Unknown fields are reported in this pass only; the references pass does not call Finish,
        // so each is reported once.
        reader.Finish();
        // The queue points into the document instead of copying the fields, so the document must
        // stay unchanged until references are resolved.
        m_Pending.push_back({Ref<Component>(component), &*fields, path, className});
    }
}

void ObjectTreeLoader::ApplyChildren(Object& object, const json& list, const std::string& path,
                                     bool fromTemplate) {
    if (!list.is_array()) {
        Fault(path, "children", "expected an array of objects");
        return;
    }
    // Children copied from a template are overridden by name; everything else is added.
    std::vector<Object*> inherited;
    if (fromTemplate) inherited = ChildrenOf(object);
    for (const json& desc : list) {
        // A description with its own template makes a new child, even if an inherited child has
        // the same name.
        if (desc.is_object() && !desc.contains("template")) {
            auto name = desc.find("name");
            if (name != desc.end() && name->is_string()) {
                // Unlike components, a matched child stays in the list, so two descriptions with
                // one name both apply to the same child, the later over the earlier.
                auto match = std::find_if(inherited.begin(), inherited.end(), [&](Object* c) {
                    return c && c->Name() == name->get<std::string>();
                });
                if (match != inherited.end()) {
                    // Passing true lets grandchildren and their components be matched against the
                    // template as well.
                    Apply(**match, desc, ChildPath(path, (*match)->Name()), true);
                    continue;
                }
            }
        }
        // Entries that are not records also come here, since Create reports them.
        Create(desc, &object.GetTransform(), path, "");
    }
}

// Template paths leave out the root's name: Hand below Arm in template Boss is "Arm/Hand", while
// in a scene it is "Boss/Arm/Hand". "." means the root and works only for templates.
Object* ObjectTreeLoader::Find(std::string_view path, std::string& problem) const {
    if (path.empty()) {
        problem = "empty object path (use null for no reference)";
        return nullptr;
    }
    std::vector<Object*> level;
    Object* current = nullptr;
    if (m_TemplateMode) {
        current = m_Roots.empty() ? nullptr : m_Roots.front().Get();
        if (!current) {
            problem = "the template has no root";
            return nullptr;
        }
        if (path == ".") return current;
        level = ChildrenOf(*current);
    } else {
        for (auto& r : m_Roots) level.push_back(r.Get());
    }
    size_t start = 0;
    // "Arm/Hand" looks up "Arm", moves to its children and sets start to 4, looks up "Hand", then
    // ends with start at 9. Because of <=, a trailing slash gives one more, empty name to look up,
    // so "Arm/" does not quietly mean "Arm".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        current = PickByName(level, path.substr(start, end - start), path.substr(0, end), problem);
        if (!current) return nullptr;
        level = ChildrenOf(*current);
        start = end + 1;
    }
    return current;
}

// Call this after building, when every path can be looked up.
void ObjectTreeLoader::ResolveReferences() {
    for (Pending& p : m_Pending) {
        Component* component = p.component.Get();
        // The component may have been destroyed since it was queued.
        if (!component) continue;
        JsonFieldReader reader(*p.fields, JsonFieldReader::Pass::References,
                               Context(p.objectPath, p.className));
        component->VisitFields(reader);
    }
    // Emptying the queue makes a second call do nothing and drops the pointers into the document.
    m_Pending.clear();
}

}  // namespace vorn
