/*
 * Drives the engine frame by frame: Step advances the clock, runs starts, fixed steps, updates and
 * timers, and only then destroys objects and changes scenes. Callbacks may create, disable or
 * destroy things while lists are being walked, so work is queued, held through Ref or walked by
 * index, and the lists are compacted at the end. Components go through OnCreated, Awake, OnEnable
 * and Start, with flags on each recording how far it has come. Objects made during a build or by
 * Instantiate wake only when their tree is complete; template objects do not wake.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/FieldCopy.h"
#include "engine/core/Log.h"

namespace vorn {

namespace {
Runtime* s_CurrentRuntime = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Runtime::Runtime()
    : m_TemplateStore(std::make_unique<Scene>("<templates>", true)),
      m_Discard(std::make_unique<Scene>("<discarded>", true)) {
    // Runtimes nest: the newest is current, and the destructor hands that role and the Time state
    // back to the one before, so they must end in reverse order of creation.
    m_Previous = s_CurrentRuntime;
    s_CurrentRuntime = this;
    Time::s_State = &m_Time;
}

Runtime::~Runtime() {
    m_TearingDown = true;
    // Scenes go while the modules still exist, because UnloadNow calls OnSceneUnloading on each
    // module.
    for (auto it = m_Scenes.rbegin(); it != m_Scenes.rend(); ++it) UnloadNow(**it);
    m_Scenes.clear();
    m_TemplateStore.reset();
    m_Discard.reset();
    m_Timers.clear();
    // In the order they were added, so state made on first use outlives the modules that use it.
    // A module's destructor may still look another up: a destroyed one is out of the index first,
    // and one made again here is destroyed later in the same pass.
    for (size_t i = 0; i < m_Modules.size(); ++i) {
        std::unique_ptr<EngineModule> module = std::move(m_Modules[i]);
        EngineModule& ending = *module;
        auto it = m_ModuleIndex.find(std::type_index(typeid(ending)));
        // The index may already point to a newer module of the same type, and that entry must
        // stay.
        if (it != m_ModuleIndex.end() && it->second == module.get()) m_ModuleIndex.erase(it);
        module.reset();
    }
    m_Modules.clear();
    m_ModuleIndex.clear();
    s_CurrentRuntime = m_Previous;
    Time::s_State = m_Previous ? &m_Previous->m_Time : &Time::s_Stopped;
}

// Destroys the module of this type and returns its slot, or kNoSlot when there is none. The slot
// stays in m_Modules as null, and the frame loops call each slot unchecked, so it must be filled
// again before the next Step.
size_t Runtime::RetireModule(std::type_index type) {
    auto it = m_ModuleIndex.find(type);
    if (it == m_ModuleIndex.end()) return kNoSlot;
    EngineModule* old = it->second;
    m_ModuleIndex.erase(it);
    for (size_t i = 0; i < m_Modules.size(); ++i) {
        if (m_Modules[i].get() != old) continue;
        std::unique_ptr<EngineModule> retired = std::move(m_Modules[i]);
        retired.reset();
        return i;
    }
    return kNoSlot;
}

Runtime& Runtime::Current() {
    return *s_CurrentRuntime;
}
Runtime* Runtime::TryCurrent() {
    return s_CurrentRuntime;
}

template <ComponentPass Pass>
void Runtime::RunPass(const ComponentList& list) {
    // Components added during the pass wait for the next one.
    const size_t count = list.Size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Entries can be null until the lists are compacted. m_Runs is read just before each call,
        // so a component stopped by an earlier callback is skipped in the same pass.
        if (!c || !c->m_Runs) continue;
        if constexpr (Pass == ComponentPass::FixedUpdate)
            c->FixedUpdate();
        else if constexpr (Pass == ComponentPass::Update)
            c->Update();
        else
            c->LateUpdate();
    }
}

// ---------------------------------------------------------------- frame loop

void Runtime::Step() {
    TimeState& t = m_Time;
    t.unscaledDeltaTime = static_cast<float>(Time::kFixedStep);
    // Only deltaTime and gameTime follow timeScale; at scale 0 the frame still runs, but timers
    // and fixed steps stand still.
    t.deltaTime = static_cast<float>(Time::kFixedStep * t.timeScale);
    t.unscaledTime += Time::kFixedStep;
    t.gameTime += static_cast<double>(t.deltaTime);
    ++t.frameCount;

    for (size_t i = 0; i < m_Modules.size(); ++i) m_Modules[i]->OnFrameStart();
    RunPendingStarts();
    RunFixedSteps();
    // Fixed steps may have created or enabled components; a second round gives them Start before
    // their first Update.
    RunPendingStarts();

    RunPass<ComponentPass::Update>(m_UpdateList);
    RunTimers();
    for (size_t i = 0; i < m_Modules.size(); ++i) m_Modules[i]->OnAfterUpdate();
    RunPass<ComponentPass::LateUpdate>(m_LateUpdateList);
    ProcessDestroys();
    for (size_t i = 0; i < m_Modules.size(); ++i) m_Modules[i]->OnEndOfFrame();
    // Scenes change only after the passes and destroys are done, so no component callback of this
    // frame loses its scene halfway.
    ProcessSceneRequests();
    CompactComponents();
    for (auto& scene : m_Scenes) scene->CompactRoots();
}

void Runtime::Draw() {
    for (size_t i = 0; i < m_Modules.size(); ++i) m_Modules[i]->OnDraw();
}

void Runtime::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
        Draw();
    }
}

void Runtime::RunFixedSteps() {
    TimeState& t = m_Time;
    // At timeScale 0.5 each frame adds half a step, so one fixed step runs every second frame; at
    // scale 2 two run per frame.
    t.fixedAccumulator += static_cast<double>(t.deltaTime);
    // A tiny tolerance keeps one step per 1/60 s frame despite rounding.
    constexpr double kTolerance = 1e-7;
    int steps = 0;
    float frameDelta = t.deltaTime;
    while (t.fixedAccumulator + kTolerance >= Time::kFixedStep) {
        t.fixedAccumulator -= Time::kFixedStep;
        // At timeScale 10 ten steps are due: eight run, and the ninth turn clears what is left.
        if (steps == kMaxFixedStepsPerFrame) {
            t.fixedAccumulator = 0;  // too far behind: drop the backlog instead of spiralling
            break;
        }
        ++steps;
        t.inFixedStep = true;
        // Code inside a fixed step reads the fixed length as deltaTime; the frame's own value is
        // put back afterwards for Update and LateUpdate.
        t.deltaTime = static_cast<float>(Time::kFixedStep);
        RunPass<ComponentPass::FixedUpdate>(m_FixedUpdateList);
        for (size_t i = 0; i < m_Modules.size(); ++i) m_Modules[i]->OnFixedStep();
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
    }
    // The tolerance can let a step start slightly early and leave a tiny negative remainder.
    if (t.fixedAccumulator < 0) t.fixedAccumulator = 0;
}

void Runtime::ListComponent(Component& c) {
    m_Components.Add(c);
    // typeid yields the component's dynamic type here, so only passes its class implements put it
    // on a frame list.
    const unsigned passes = c.ImplementedPasses(typeid(c));
    if (passes & PassBit(ComponentPass::FixedUpdate)) m_FixedUpdateList.Add(c);
    if (passes & PassBit(ComponentPass::Update)) m_UpdateList.Add(c);
    if (passes & PassBit(ComponentPass::LateUpdate)) m_LateUpdateList.Add(c);
}

void Runtime::UnlistComponent(Component& c) {
    m_Components.Remove(c);
    m_FixedUpdateList.Remove(c);
    m_UpdateList.Remove(c);
    m_LateUpdateList.Remove(c);
}

void Runtime::RunPendingStarts() {
    // Start may queue further components. They land in the emptied m_PendingStart while the batch
    // is walked, and the loop repeats until nothing is queued, so they start in the same round.
    while (!m_PendingStart.empty()) {
        m_StartBatch.clear();
        std::swap(m_StartBatch, m_PendingStart);
        for (auto& ref : m_StartBatch) {
            Component* c = ref.Get();
            // A component can be queued twice, for example by being disabled and enabled again
            // before its start; m_Started makes the second entry do nothing.
            if (!c || c->m_Started || c->m_Removed || !c->m_Awakened) continue;
            if (!c->m_Enabled || !c->m_Owner->m_ActiveInHierarchy) continue;  // queued again when enabled
            // Set before the call, so toggling the component inside its own Start does not queue
            // it again.
            c->m_Started = true;
            c->RefreshRuns();
            c->Start();
        }
    }
    m_StartBatch.clear();
}

void Runtime::QueueStart(Component& c) {
    if (!c.m_Started) m_PendingStart.emplace_back(&c);
}

// ---------------------------------------------------------------- timers

TimerId Runtime::AddTimer(Component& owner, double delay, double interval, std::string methodName,
                          std::function<void()> call) {
    TimerId id = ++m_NextTimerId;
    Timer timer{Ref<Component>(&owner), std::move(methodName), std::move(call), interval, id};
    // The key sorts by due time, then by id, so timers due at the same moment run in the order
    // they were added. A negative delay counts as zero.
    m_Timers.emplace(TimerKey{m_Time.gameTime + std::max(0.0, delay), id}, std::move(timer));
    return id;
}

void Runtime::RunTimers() {
    // Timers added while running wait for the next frame, even with a zero delay.
    TimerId lastId = m_NextTimerId;
    while (!m_Timers.empty()) {
        auto it = m_Timers.begin();
        if (it->first.first > m_Time.gameTime + 1e-9) break;
        // Ids only grow, so an id above lastId marks a timer added during this phase. It is
        // stepped over, not removed, to reach older due timers behind it.
        if (it->first.second > lastId) {
            // Find the next due timer that existed when the phase began.
            auto next = std::find_if(it, m_Timers.end(), [&](const auto& kv) {
                return kv.first.first > m_Time.gameTime + 1e-9 || kv.first.second <= lastId;
            });
            if (next == m_Timers.end() || next->first.first > m_Time.gameTime + 1e-9) break;
            it = next;
        }
        // Taken out of the map before the call, so the callback can add or cancel timers without
        // upsetting this loop.
        Timer timer = std::move(it->second);
        double due = it->first.first;
        m_Timers.erase(it);
        Component* owner = timer.owner.Get();
        if (!owner || owner->m_Removed) continue;
        // A negative interval means the timer fires once.
        if (timer.interval >= 0) {
            // The next time counts from the due time, not from now, so the rhythm does not drift.
            // With interval 0.01 and frames of 1/60 s, a timer due at 0.01 fires once in the first
            // frame and twice, for 0.02 and 0.03, in the second. The lower bound keeps a zero
            // interval from looping forever.
            TimerKey key{due + std::max(timer.interval, 1e-4), timer.id};
            // Put back before the call, so a callback can cancel its own repetition; the local
            // copy keeps the running function alive meanwhile.
            m_Timers.emplace(key, timer);
        }
        timer.call();
    }
}

// Unnamed timers are left alone even with allNames; they can be cancelled through their id.
void Runtime::CancelTimers(const Component& owner, std::string_view methodName, bool allNames) {
    std::erase_if(m_Timers, [&](const auto& kv) {
        const Timer& t = kv.second;
        return t.owner.Get() == &owner && !t.name.empty() && (allNames || t.name == methodName);
    });
}

bool Runtime::HasTimer(const Component& owner, std::string_view methodName) const {
    // An empty methodName asks for any named timer of the owner. A one-shot timer is already gone
    // from the map while its call runs, so it does not count itself.
    for (auto& [key, t] : m_Timers)
        if (t.owner.Get() == &owner && (methodName.empty() ? !t.name.empty() : t.name == methodName))
            return true;
    return false;
}

void Runtime::CancelTimer(TimerId id) {
    std::erase_if(m_Timers, [&](const auto& kv) { return kv.second.id == id; });
}

// ---------------------------------------------------------------- objects

Object* Runtime::CreateObject(std::string name, Transform* parent) {
    // A parent decides the scene; without one the object joins the active scene, which is made on
    // demand if missing.
    Scene* scene = parent ? parent->Owner().GetScene() : m_ActiveScene;
    if (m_TearingDown && !parent) {
        // Creating from a destroy step while scenes unload is refused quietly: the object goes
        // to a discard store, never wakes, and is freed when the unload ends.
        scene = m_Discard.get();
    }
    if (!scene) scene = &CreateScene("Untitled");
    std::unique_ptr<Object> owned(new Object(std::move(name), scene));
    Object* object = owned.get();
    if (parent) {
        object->m_Parent = &parent->Owner();
        parent->Owner().m_Children.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    bool parentActive = parent ? parent->Owner().m_ActiveInHierarchy : !scene->IsTemplateStore();
    object->RecomputeActive(parentActive);
    if (!scene->IsTemplateStore()) {
        // There are no components to list yet. From here on AttachComponent reports each new one
        // to OnComponentAttached.
        object->m_InScene = true;
        if (IsBuilding()) {
            // Inside a build, components added to the object get OnCreated at once, but Awake and
            // OnEnable wait for EndBuild.
            object->m_AwaitingBuild = true;
            m_BuildStack.back().emplace_back(object);
        }
    }
    return object;
}

Object* Runtime::CreateTemplateObject(std::string name) {
    std::unique_ptr<Object> owned(new Object(std::move(name), m_TemplateStore.get()));
    Object* object = owned.get();
    m_TemplateStore->AddRoot(std::move(owned));
    // The object is inactive and m_InScene stays false, so components attached to it are neither
    // listed nor woken.
    object->RecomputeActive(false);
    return object;
}

// Brings a new component as far as its object allows: OnCreated, Awake, OnEnable, then a queued
// Start. Each callback may remove the component or switch things off, so the flags are checked
// again after each one.
void Runtime::OnComponentAttached(Component& c) {
    ListComponent(c);
    c.OnCreated();
    if (c.m_Removed) return;
    Object& o = *c.m_Owner;
    // ActivateTree makes up for the missing Awake and OnEnable once the object wakes.
    if (o.m_AwaitingBuild || !o.m_ActiveInHierarchy) return;
    c.m_Awakened = true;
    c.Awake();
    if (c.m_Removed || !c.m_Enabled || !o.m_ActiveInHierarchy) return;
    c.m_OnEnableCalled = true;
    c.OnEnable();
    QueueStart(c);
}

void Runtime::OnComponentEnabledChanged(Component& c) {
    Object& o = *c.m_Owner;
    // Before Awake, or while the object is inactive, only the enabled flag counts; ActivateTree
    // reads it later.
    if (o.m_AwaitingBuild || !o.m_ActiveInHierarchy || !c.m_Awakened || c.m_Removed) return;
    if (c.m_Enabled && !c.m_OnEnableCalled) {
        // m_OnEnableCalled keeps OnEnable and OnDisable in pairs. It changes before the callback,
        // so a toggle from inside sees the new state.
        c.m_OnEnableCalled = true;
        c.OnEnable();
        QueueStart(c);
    } else if (!c.m_Enabled && c.m_OnEnableCalled) {
        c.m_OnEnableCalled = false;
        c.OnDisable();
    }
}

void Runtime::RegisterTree(Object& root) {
    root.m_InScene = true;
    for (auto& c : root.m_Components) ListComponent(*c);
    for (auto& child : root.m_Children) RegisterTree(*child);
}

void Runtime::NotifyCreated(Object& root) {
    // Walked by index because OnCreated may add components or children, which would invalidate
    // iterators.
    for (size_t i = 0; i < root.m_Components.size(); ++i) root.m_Components[i]->OnCreated();
    for (size_t i = 0; i < root.m_Children.size(); ++i) NotifyCreated(*root.m_Children[i]);
}

void Runtime::ActivateTree(Object& root) {
    if (!root.m_InScene || root.m_AwaitingBuild || !root.m_ActiveInHierarchy || root.IsTemplate()) return;
    // A callback can destroy or deactivate this object. After each one the guard is tested first,
    // since root may only be read while it is alive, and the walk stops if there is nothing left
    // to wake.
    Ref<Object> guard(&root);
    for (size_t i = 0; i < root.m_Components.size(); ++i) {
        Component* c = root.m_Components[i].get();
        if (c->m_Removed) continue;
        // Awake runs once, and also for a disabled component; OnEnable needs the component to be
        // enabled.
        if (!c->m_Awakened) {
            c->m_Awakened = true;
            c->Awake();
            if (!guard || !root.m_ActiveInHierarchy) return;
        }
        if (c->m_Enabled && !c->m_OnEnableCalled && !c->m_Removed) {
            c->m_OnEnableCalled = true;
            c->OnEnable();
            QueueStart(*c);
            if (!guard || !root.m_ActiveInHierarchy) return;
        }
    }
    for (size_t i = 0; i < root.m_Children.size(); ++i) {
        Object* child = root.m_Children[i].get();
        if (child->m_ActiveInHierarchy) ActivateTree(*child);
        if (!guard || !root.m_ActiveInHierarchy) return;
    }
}

void Runtime::DeactivateTree(Object& root) {
    if (!root.m_InScene || root.m_AwaitingBuild) return;
    for (size_t i = 0; i < root.m_Components.size(); ++i) {
        Component* c = root.m_Components[i].get();
        // The flag alone decides who gets OnDisable, so components that were disabled or not yet
        // woken are passed over.
        if (c->m_OnEnableCalled) {
            c->m_OnEnableCalled = false;
            c->OnDisable();
        }
    }
    for (size_t i = 0; i < root.m_Children.size(); ++i) DeactivateTree(*root.m_Children[i]);
}

void Runtime::BeginBuild() {
    // Builds can nest; new objects are recorded in the innermost one.
    m_BuildStack.emplace_back();
}

void Runtime::EndBuild() {
    if (m_BuildStack.empty()) return;
    std::vector<Ref<Object>> built = std::move(m_BuildStack.back());
    // Popped before anything wakes, so objects created by an Awake below do not join the finished
    // build.
    m_BuildStack.pop_back();
    // An instantiated tree is listed by its root only: the whole tree is done waiting.
    std::function<void(Object&)> release = [&](Object& o) {
        o.m_AwaitingBuild = false;
        for (auto& child : o.m_Children) release(*child);
    };
    for (auto& ref : built)
        if (Object* o = ref.Get()) release(*o);
    // Wake top-most built objects; ActivateTree walks their children in hierarchy order.
    for (auto& ref : built) {
        Object* o = ref.Get();
        if (!o) continue;
        Object* p = o->m_Parent;
        bool parentBuiltHere = false;
        // If A and its child B were both created in this build, B is skipped here, because the
        // walk from A reaches it.
        for (; p; p = p->m_Parent)
            if (std::any_of(built.begin(), built.end(), [&](const Ref<Object>& r) { return r.Get() == p; })) {
                parentBuiltHere = true;
                break;
            }
        if (!parentBuiltHere) ActivateTree(*o);
    }
}

namespace {
// Copies one object's tag, layer, local transform and components; the caller walks the children.
// Field values are not copied yet, as they may refer to parts of the tree that do not exist. Each
// source and copy pair goes into remap for that later step.
void CloneTree(const Object& source, Object& target, RemapTable& remap,
               std::vector<std::pair<const Component*, Component*>>& components) {
    remap[&source] = &target;
    target.SetTag(source.Tag());
    target.SetLayer(source.Layer());
    const Transform& st = source.GetTransform();
    Transform& tt = target.GetTransform();
    tt.SetLocalPosition(st.LocalPosition());
    tt.SetLocalRotation(st.LocalRotation());
    tt.SetLocalScale(st.LocalScale());
    for (auto& c : source.Components()) {
        const ComponentType& type = c->Type();
        if (!type.create) {
            Log::Error("Instantiate: component '" + type.name + "' of '" + source.Name() +
                       "' cannot be copied");
            // The rest of the object is still copied; only this component is left out.
            continue;
        }
        std::unique_ptr<Component> copy = type.create();
        copy->SetEnabled(c->Enabled());
        remap[c.get()] = copy.get();
        components.emplace_back(c.get(), copy.get());
        target.AttachComponent(std::move(copy));
    }
}
}  // namespace

Object* Runtime::Instantiate(const Object& original, const InstantiateOptions& options) {
    Scene* scene =
        options.parent ? options.parent->Owner().GetScene() : (options.scene ? options.scene : m_ActiveScene);
    if (m_TearingDown) scene = m_Discard.get();
    if (!scene) scene = &CreateScene("Untitled");

    // Build the copy detached from every scene first, so no Awake runs and nothing registers
    // until the whole tree, fields and references included, exists.
    RemapTable remap;
    std::vector<std::pair<const Component*, Component*>> components;
    std::function<std::unique_ptr<Object>(const Object&, Object*)> build = [&](const Object& src,
                                                                               Object* parent) {
        std::unique_ptr<Object> copy(
            new Object(parent ? src.Name() : src.Name() + std::string(kCloneSuffix), scene));
        copy->m_Parent = parent;
        // Written directly, since SetActive could run callbacks on a half-built copy.
        copy->m_ActiveSelf = src.m_ActiveSelf;
        CloneTree(src, *copy, remap, components);
        for (auto& child : src.m_Children) copy->m_Children.push_back(build(*child, copy.get()));
        return copy;
    };
    std::unique_ptr<Object> owned = build(original, nullptr);
    Object* root = owned.get();
    // This can only switch the copy off; a copy of an inactive original stays inactive even with
    // options.active set.
    if (!options.active) root->m_ActiveSelf = false;

    // Runs after the whole tree is built, so remap already holds each copied object and component,
    // whichever order they refer to each other in.
    for (auto& [from, to] : components) {
        FieldTape tape;
        FieldTapeWriter writer(tape);
        // VisitFields serves both reading and writing, so it is not const; with the writer it
        // records the source's fields on the tape.
        const_cast<Component*>(from)->VisitFields(writer);
        FieldTapeReader reader(tape, &remap);
        to->VisitFields(reader);
    }

    Transform* parent = options.parent;
    if (parent) {
        root->m_Parent = &parent->Owner();
        parent->Owner().m_Children.push_back(std::move(owned));
    } else {
        scene->AddRoot(std::move(owned));
    }
    Transform& t = root->GetTransform();
    // These replace the values copied from the source, and do so before Awake, which then sees the
    // final placement.
    if (options.position) t.SetPosition(*options.position);
    if (options.rotation) t.SetRotation(*options.rotation);

    bool parentActive = parent ? parent->Owner().m_ActiveInHierarchy : !scene->IsTemplateStore();
    root->RecomputeActive(parentActive);
    // A copy in a template or discard store is neither listed nor woken.
    if (scene->IsTemplateStore()) return root;
    RegisterTree(*root);
    NotifyCreated(*root);  // after the whole tree is listed
    if (IsBuilding()) {
        std::function<void(Object&)> mark = [&](Object& o) {
            // The whole tree is marked but only its root is recorded; EndBuild clears the marks
            // from the root down.
            o.m_AwaitingBuild = true;
            for (auto& c : o.m_Children) mark(*c);
        };
        mark(*root);
        m_BuildStack.back().emplace_back(root);
        return root;
    }
    ActivateTree(*root);
    return root;
}

void Runtime::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // The delay is in game time, so it stretches with timeScale. IsDestroyPending stays false
        // until the time comes.
        m_DelayedDestroys.emplace(m_Time.gameTime + delay, Ref<Object>(object));
        return;
    }
    // Repeated calls in one frame queue the object once.
    if (object->m_DestroyPending) return;
    object->m_DestroyPending = true;
    m_DestroyQueue.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || component->m_Removed) return;
    // OnDisable, OnDestroy and the freeing follow in ProcessDestroys, so pointers to the component
    // stay valid until then.
    component->m_Removed = true;  // stops at once
    component->RefreshRuns();
    m_ComponentDestroyQueue.emplace_back(component);
}

void Runtime::ProcessDestroys() {
    // Objects whose time has come join the ordinary queue and go in this same call.
    while (!m_DelayedDestroys.empty() && m_DelayedDestroys.begin()->first <= m_Time.gameTime + 1e-9) {
        Ref<Object> ref = m_DelayedDestroys.begin()->second;
        m_DelayedDestroys.erase(m_DelayedDestroys.begin());
        if (Object* o = ref.Get()) Destroy(o);
    }
    // Destroy steps may destroy more; the queue is drained by index.
    for (size_t i = 0; i < m_ComponentDestroyQueue.size(); ++i) {
        Component* c = m_ComponentDestroyQueue[i].Get();
        if (!c) continue;
        Object& owner = c->Owner();
        if (c->m_OnEnableCalled) {
            c->m_OnEnableCalled = false;
            c->OnDisable();
        }
        // A component that did not get Awake gets no OnDestroy either.
        if (c->m_Awakened) c->OnDestroy();
        // The frame lists hold plain pointers, so the component must leave them before it is
        // freed.
        UnlistComponent(*c);
        auto& list = owner.m_Components;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == c) {
                // Taken out of the owner's list first, so the list no longer holds it when its
                // destructor runs.
                std::unique_ptr<Component> doomed = std::move(*it);
                list.erase(it);
                break;
            }
    }
    m_ComponentDestroyQueue.clear();
    for (size_t i = 0; i < m_DestroyQueue.size(); ++i) {
        // The Ref reads null when the object already went with a parent queued before it.
        if (Object* o = m_DestroyQueue[i].Get()) DestroyNow(*o);
    }
    m_DestroyQueue.clear();
}

void Runtime::CallDestroyCallbacks(Object& object) {
    if (object.m_InScene) {
        // All components of the object are disabled before any gets OnDestroy, so an OnDestroy
        // finds its siblings disabled but not yet freed. Children follow after their parent.
        for (size_t i = 0; i < object.m_Components.size(); ++i) {
            Component* c = object.m_Components[i].get();
            if (c->m_OnEnableCalled) {
                c->m_OnEnableCalled = false;
                c->OnDisable();
            }
        }
        for (size_t i = 0; i < object.m_Components.size(); ++i) {
            Component* c = object.m_Components[i].get();
            c->m_Removed = true;
            c->RefreshRuns();
            if (c->m_Awakened) c->OnDestroy();
        }
    }
    for (size_t i = 0; i < object.m_Children.size(); ++i) CallDestroyCallbacks(*object.m_Children[i]);
}

void Runtime::UnregisterTree(Object& object) {
    for (auto& c : object.m_Components) {
        c->m_Removed = true;
        c->RefreshRuns();
        UnlistComponent(*c);
    }
    for (auto& child : object.m_Children) UnregisterTree(*child);
}

// Detaches the object from its scene or parent without destroying it; the result is null when a
// parent does not list it as a child.
std::unique_ptr<Object> Runtime::TakeOwnership(Object& object) {
    if (!object.m_Parent) return object.m_Scene->TakeRoot(object);
    auto& list = object.m_Parent->m_Children;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &object) {
            std::unique_ptr<Object> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

void Runtime::DestroyNow(Object& object) {
    object.m_DestroyPending = true;
    Ref<Object> guard(&object);
    CallDestroyCallbacks(object);
    // A callback may already have freed the object, and then nothing more may be touched.
    if (!guard) return;
    // Must come before the release, or the component lists would keep pointers to freed memory.
    UnregisterTree(object);
    std::unique_ptr<Object> owned = TakeOwnership(object);
    owned.reset();
}

void Runtime::CompactComponents() {
    m_Components.Compact();
    m_FixedUpdateList.Compact();
    m_UpdateList.Compact();
    m_LateUpdateList.Compact();
}

Object* Runtime::FindObject(std::string_view name) const {
    std::function<Object*(Object&)> search = [&](Object& o) -> Object* {
        // Finds active objects only, depth-first, in the order the scenes were added; with
        // duplicate names the first one wins. Templates are not searched, as their store is not in
        // m_Scenes.
        if (o.m_ActiveInHierarchy && o.Name() == name) return &o;
        for (auto& c : o.m_Children)
            if (Object* f = search(*c)) return f;
        return nullptr;
    };
    for (auto& s : m_Scenes)
        for (auto& r : s->Roots())
            if (Object* f = search(*r)) return f;
    return nullptr;
}

size_t Runtime::LiveComponentCount() const {
    // Components waiting to be destroyed are still in the list but are not counted.
    return static_cast<size_t>(std::count_if(m_Components.Items().begin(), m_Components.Items().end(),
                                             [](Component* c) { return c && !c->m_Removed; }));
}

// ---------------------------------------------------------------- scenes

Scene& Runtime::CreateScene(const std::string& name) {
    m_Scenes.push_back(std::make_unique<Scene>(name, false));
    Scene& scene = *m_Scenes.back();
    scene.m_Loaded = true;
    // A new scene becomes active only when there is no active one.
    if (!m_ActiveScene) m_ActiveScene = &scene;
    ++m_SceneGeneration;
    return scene;
}

Scene* Runtime::FindScene(const std::string& name) const {
    for (auto& s : m_Scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void Runtime::LoadScene(const std::string& name) {
    // Only recorded here; Step carries it out at the end of the frame, so the caller's scene
    // survives the running callback.
    m_SceneRequests.push_back({SceneRequest::Load, name, false});
}
void Runtime::LoadSceneAdditive(const std::string& name, bool makeActive) {
    m_SceneRequests.push_back({SceneRequest::Additive, name, makeActive});
}
void Runtime::UnloadScene(Scene& scene) {
    // Names may repeat among loaded scenes; the flag tells which one the queued request is for.
    scene.m_UnloadRequested = true;
    m_SceneRequests.push_back({SceneRequest::Unload, scene.Name(), false});
}

const SceneBuilder* Runtime::FindBuilder(const std::string& name) const {
    for (auto& builder : m_SceneBuilders)
        if (builder.has(name)) return &builder;
    return nullptr;
}

bool Runtime::LoadSceneNow(const std::string& name, bool additive, bool makeActive) {
    const SceneBuilder* builder = FindBuilder(name);
    // Checked before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    if (!builder) {
        Log::Error("scene '" + name + "' not found");
        return false;
    }
    if (!additive) {
        for (auto it = m_Scenes.rbegin(); it != m_Scenes.rend(); ++it) UnloadNow(**it);
        m_Scenes.clear();
        m_ActiveScene = nullptr;
    }
    m_Scenes.push_back(std::make_unique<Scene>(name, false));
    Scene& scene = *m_Scenes.back();
    Scene* previousActive = m_ActiveScene;
    m_ActiveScene = &scene;  // objects the builder creates join this scene
    scene.m_Loaded = true;
    ++m_SceneGeneration;
    BeginBuild();
    builder->build(scene, name);
    // Put back before EndBuild, so objects that an Awake creates without a parent join the scene
    // that stays active.
    if (additive && previousActive && !makeActive) m_ActiveScene = previousActive;
    EndBuild();
    Log::Event("scene_loaded", name);
    return true;
}

void Runtime::UnloadNow(Scene& scene) {
    bool wasTearingDown = m_TearingDown;
    // From here CreateObject without a parent, and Instantiate, use the discard store. The old
    // value is restored at the end, because the destructor unloads with the flag already set.
    m_TearingDown = true;
    for (size_t i = 0; i < m_Modules.size(); ++i) m_Modules[i]->OnSceneUnloading(scene);
    // Callbacks may move roots about, which leaves holes in the list.
    scene.CompactRoots();
    // Callbacks run for all roots before any is freed, so an OnDestroy can still reach other
    // objects of the scene.
    for (size_t i = 0; i < scene.m_Roots.size(); ++i)
        if (Object* root = scene.m_Roots[i].get()) CallDestroyCallbacks(*root);
    scene.CompactRoots();
    for (auto& r : scene.m_Roots) UnregisterTree(*r);
    scene.m_Roots.clear();
    scene.m_RootHoles = 0;
    scene.m_Loaded = false;
    // Frees what callbacks created during the unload.
    m_Discard->m_Roots.clear();
    m_Discard->m_RootHoles = 0;
    m_TearingDown = wasTearingDown;
    ++m_SceneGeneration;
    CompactComponents();
}

void Runtime::ProcessSceneRequests() {
    if (m_SceneRequests.empty()) return;
    // Requests made while these run, for example by an Awake in a new scene, go into the emptied
    // list and wait for the next frame.
    std::vector<SceneRequest> requests = std::move(m_SceneRequests);
    m_SceneRequests.clear();
    for (auto& request : requests) {
        switch (request.kind) {
            case SceneRequest::Load:
                LoadSceneNow(request.name, false);
                break;
            case SceneRequest::Additive:
                LoadSceneNow(request.name, true, request.makeActive);
                break;
            case SceneRequest::Unload: {
                auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](auto& s) {
                    return s->Name() == request.name && s->m_UnloadRequested;
                });
                // An earlier Load in the same batch may already have removed the scene.
                if (it == m_Scenes.end()) break;
                Scene* scene = it->get();
                UnloadNow(*scene);
                // Cleared before the scene is freed; the oldest remaining scene then takes over,
                // or none if this was the last.
                if (m_ActiveScene == scene) m_ActiveScene = nullptr;
                m_Scenes.erase(it);
                if (!m_ActiveScene && !m_Scenes.empty()) m_ActiveScene = m_Scenes.front().get();
                Log::Event("scene_unloaded", request.name);
                break;
            }
        }
    }
}

}  // namespace vorn
