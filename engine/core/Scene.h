#pragma once
// A scene: a named set of top-level objects that are loaded and unloaded together.
#include <memory>
#include <string>
#include <vector>

namespace vorn {

class Object;

class Scene {
public:
    Scene(std::string name, bool isTemplateStore)
        : m_Name(std::move(name)), m_IsTemplateStore(isTemplateStore) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    // Roots in order; an object moved to the top level goes last.
    const std::vector<std::unique_ptr<Object>>& Roots() const {
        CompactRoots();
        return m_Roots;
    }
    std::vector<Object*> RootObjects() const;
    // Templates live in a store scene that is never loaded: nothing in it wakes or updates.
    bool IsTemplateStore() const { return m_IsTemplateStore; }
    bool IsLoaded() const { return m_Loaded; }
    Object* FindRoot(const std::string& name) const;

private:
    friend class Runtime;
    friend class Object;
    friend class Transform;
    std::string m_Name;
    bool m_IsTemplateStore;
    bool m_Loaded = false;
    bool m_UnloadRequested = false;

    // A root leaves its slot empty, so removing one is constant time and the others keep their
    // order; the holes are closed at the next look at the list or the end of the frame.
    void AddRoot(std::unique_ptr<Object> root);
    std::unique_ptr<Object> TakeRoot(Object& root);
    void CompactRoots() const;
    // After the list was reordered in place.
    void RenumberRoots() const;

    mutable std::vector<std::unique_ptr<Object>> m_Roots;
    mutable size_t m_RootHoles = 0;
};

}  // namespace vorn
