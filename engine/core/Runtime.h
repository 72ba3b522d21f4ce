#pragma once
// The frame loop and everything it owns: loaded scenes, the template store, time, timers,
// deferred destroys, engine modules (physics, drawing, sound, clips) and the random generators.
//
// One frame, always Time::kFixedStep of real time: modules' frame start (input); pending Starts;
// zero or more fixed steps (FixedUpdate, then modules' fixed step: physics and contacts); pending
// Starts; Update; due timers; modules' after-update (clips and animators); LateUpdate; destroys;
// requested scene loads. Drawing is apart from the frame: a window may run several frames and
// then draw once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/InstanceRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace vorn {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFrameStart() {}
    virtual void OnFixedStep() {}
    virtual void OnAfterUpdate() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDraw() {}
    virtual void OnSceneUnloading(Scene&) {}
};

struct InstantiateOptions {
    std::optional<Vec3> position;   // world position; the original's when empty
    std::optional<float> rotation;  // world z rotation; the original's when empty
    Transform* parent = nullptr;    // without a position, the original's local layout is kept
    bool active = true;             // false: the copy waits inactive until the caller activates it
    Scene* scene = nullptr;         // without a parent: the scene to join (the active one when null)
};

// Builds a scene's contents by name (scene files, or code for tests and tools). `has` answers
// without side effects, so an unknown name leaves the loaded scenes alone.
struct SceneBuilder {
    std::function<bool(const std::string& name)> has;
    std::function<void(Scene& scene, const std::string& name)> build;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();
    // The runtime that was current when this one was made (null for the outermost).
    Runtime* Enclosing() const { return m_Previous; }

    // --- frame loop ---
    // One frame, not drawn.
    void Step();
    // The modules' drawing of the frames stepped so far.
    void Draw();
    // Frames as a window that keeps up runs them: each one stepped, then drawn.
    void StepFrames(int frames);
    TimeState& TimeData() { return m_Time; }
    const TimeState& TimeData() const { return m_Time; }

    // --- modules ---
    // A module may be added from inside another module's hook (a physics world made on first use).
    // A runtime holds one module of each type: adding a type it has destroys the old module
    // first and puts the new one in its place in the frame order (a test's recording sound
    // device over the bootstrap's); never do that from a hook of the module being replaced.
    template <class T, class... Args>
    T& AddModule(Args&&... args) {
        size_t slot = RetireModule(std::type_index(typeid(T)));
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        m_ModuleIndex[std::type_index(typeid(T))] = module.get();
        if (slot != kNoSlot)
            m_Modules[slot] = std::move(module);
        else
            m_Modules.push_back(std::move(module));
        return ref;
    }
    template <class T>
    T* GetModule() const {
        auto it = m_ModuleIndex.find(std::type_index(typeid(T)));
        return it == m_ModuleIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- scenes ---
    Scene& CreateScene(const std::string& name);  // loaded at once, empty; becomes active if none is
    Scene* ActiveScene() const { return m_ActiveScene; }
    void SetActiveScene(Scene& scene) { m_ActiveScene = &scene; }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return m_Scenes; }
    Scene* FindScene(const std::string& name) const;
    // The store that owns templates; never loaded, nothing in it wakes.
    Scene& TemplateStore() { return *m_TemplateStore; }

    // Deferred to the end of the frame; code after the call runs first.
    void LoadScene(const std::string& name);
    // makeActive: the added scene becomes the active one (a screen opened on top of another).
    void LoadSceneAdditive(const std::string& name, bool makeActive = false);
    void UnloadScene(Scene& scene);
    void AddSceneBuilder(SceneBuilder builder) { m_SceneBuilders.push_back(std::move(builder)); }
    // Whether a scene of that name can be loaded (a button to a screen not built yet hides).
    bool CanLoadScene(const std::string& name) const { return FindBuilder(name) != nullptr; }
    // Incremented whenever a scene is loaded or unloaded; cached look-ups compare it.
    uint64_t SceneGeneration() const { return m_SceneGeneration; }
    bool IsTearingDown() const { return m_TearingDown; }
    // Loads now (outside a frame): tools and tests that set a scene up directly.
    bool LoadSceneNow(const std::string& name, bool additive, bool makeActive = false);

    // --- objects ---
    Object* CreateObject(std::string name, Transform* parent = nullptr);
    Object* CreateTemplateObject(std::string name);
    Object* Instantiate(const Object& original, const InstantiateOptions& options = {});
    void Destroy(Object* object, float delay = 0);
    void Destroy(Component* component);

    // Everything created between BeginBuild and EndBuild wakes together at EndBuild, so a tree
    // is whole (objects, fields, references) before the first Awake in it runs.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return !m_BuildStack.empty(); }

    // Components in the loaded scenes (inactive objects too, when asked), never in templates.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : m_Components.Items()) {
            if (!c || c->IsRemoved()) continue;
            if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
            if (includeInactive && c->Owner().IsTemplate()) continue;  // templates are in no scene
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : m_Components.Items()) {
            if (!c || c->IsRemoved()) continue;
            if (!includeInactive && !c->Owner().ActiveInHierarchy()) continue;
            if (includeInactive && c->Owner().IsTemplate()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    Object* FindObject(std::string_view name) const;
    size_t LiveComponentCount() const;

    // --- timers ---
    TimerId AddTimer(Component& owner, double delay, double interval, std::string methodName,
                     std::function<void()> call);
    void CancelTimers(const Component& owner, std::string_view methodName, bool allNames);
    bool HasTimer(const Component& owner, std::string_view methodName) const;
    void CancelTimer(TimerId id);

    // Current instances of scene singletons, widgets and views (see InstanceRegistry).
    InstanceRegistry& Instances() { return m_Instances; }

    Random& GameRandom() { return m_GameRandom; }
    Random& CosmeticRandom() { return m_CosmeticRandom; }

    // Internal, used by Object and Component.
    void RegisterTree(Object& root);
    void ActivateTree(Object& root);
    void DeactivateTree(Object& root);
    void QueueStart(Component& c);
    void OnComponentAttached(Component& c);
    void OnComponentEnabledChanged(Component& c);

private:
    // Destroys the module of that type, leaving its slot empty; the slot, or kNoSlot when the
    // runtime has none (the new module's constructor may add others after it is called).
    static constexpr size_t kNoSlot = SIZE_MAX;
    size_t RetireModule(std::type_index type);

    struct Timer {
        Ref<Component> owner;
        std::string name;
        std::function<void()> call;
        double interval = -1;
        TimerId id = 0;
    };
    using TimerKey = std::pair<double, TimerId>;

    void RunPendingStarts();
    void RunFixedSteps();
    void RunTimers();
    void ProcessDestroys();
    void ProcessSceneRequests();
    void DestroyNow(Object& object);
    void CallDestroyCallbacks(Object& object);
    void UnregisterTree(Object& object);
    void NotifyCreated(Object& root);
    void UnloadNow(Scene& scene);
    const SceneBuilder* FindBuilder(const std::string& name) const;
    void CompactComponents();
    template <ComponentPass Pass>
    void RunPass(const ComponentList& list);
    void ListComponent(Component& c);
    void UnlistComponent(Component& c);
    std::unique_ptr<Object> TakeOwnership(Object& object);

    TimeState m_Time;
    std::vector<std::unique_ptr<EngineModule>> m_Modules;
    std::unordered_map<std::type_index, EngineModule*> m_ModuleIndex;

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_TemplateStore;
    std::unique_ptr<Scene> m_Discard;
    Scene* m_ActiveScene = nullptr;
    std::vector<SceneBuilder> m_SceneBuilders;
    struct SceneRequest {
        enum Kind { Load, Additive, Unload } kind;
        std::string name;
        bool makeActive = false;
    };
    std::vector<SceneRequest> m_SceneRequests;
    uint64_t m_SceneGeneration = 0;
    bool m_TearingDown = false;

    ComponentList m_Components{ComponentPass::All};
    ComponentList m_FixedUpdateList{ComponentPass::FixedUpdate};
    ComponentList m_UpdateList{ComponentPass::Update};
    ComponentList m_LateUpdateList{ComponentPass::LateUpdate};
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<Ref<Component>> m_StartBatch;

    std::vector<Ref<Object>> m_DestroyQueue;
    std::vector<Ref<Component>> m_ComponentDestroyQueue;
    std::multimap<double, Ref<Object>> m_DelayedDestroys;

    std::map<TimerKey, Timer> m_Timers;
    TimerId m_NextTimerId = 0;

    std::vector<std::vector<Ref<Object>>> m_BuildStack;

    InstanceRegistry m_Instances;
    Random m_GameRandom;
    Random m_CosmeticRandom{0x5eed};
    Runtime* m_Previous = nullptr;
};

}  // namespace vorn
