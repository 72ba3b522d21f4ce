/*
 * Checks when a component's methods run over its life: waking inside creation, Start before the
 * first Update, destruction at the end of the frame, and the unloading of scenes. A recording
 * component writes each call to a global log, and the tests run a set number of frames and compare
 * the log as a whole, so order and repeats count as well. Delays and fixed steps are worked out in
 * frames of 1/60 s, multiplied by the time scale.
 */
#include <string>
#include <vector>

#include "support/CoreFixture.h"

namespace vorn::test {
namespace {

// Global so that entries outlive the components that wrote them, including their OnDestroy. It has
// to be emptied before each test.
std::vector<std::string> g_Log;

class Recorder : public Component {
    VORN_COMPONENT(Recorder, Component)
public:
    std::string label = "r";
    int updates = 0;
    int fixedUpdates = 0;
    void VisitFields(FieldVisitor& v) override { v.Field("label", label); }
    void Awake() override { g_Log.push_back(label + ".Awake"); }
    void OnEnable() override { g_Log.push_back(label + ".OnEnable"); }
    void Start() override { g_Log.push_back(label + ".Start"); }
    void Update() override {
        ++updates;
        g_Log.push_back(label + ".Update");
    }
    // Counted but not logged, so the expected logs do not depend on how many fixed steps a frame
    // takes.
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { g_Log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_Log.push_back(label + ".OnDestroy"); }
    void Action_Mark() { g_Log.push_back(label + ".Mark"); }
};
// The method is registered under its name because Invoke looks it up by that string.
VORN_REGISTER_COMPONENT(Recorder, "Test::Recorder",
                        [](TypeBuilder<Recorder>& t) { t.Method("Action_Mark", &Recorder::Action_Mark); });

// Changes made by the creator in the same frame are visible in Start.
class StartReader : public Component {
    VORN_COMPONENT(StartReader, Component)
public:
    float speed = 1;
    float speedSeenAtStart = -1;
    void Start() override { speedSeenAtStart = speed; }
};
VORN_REGISTER_COMPONENT_PLAIN(StartReader, "Test::StartReader");

class LifecycleTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        g_Log.clear();
    }
};

TEST_F(LifecycleTest, AwakeRunsInsideCreateAndStartBeforeFirstUpdate) {
    Object* o = Object::Create("A");
    auto* r = o->AddComponent<Recorder>();
    // Both calls come before AddComponent returns, so they still carry the default label.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    r->label = "changed";  // the creator edits before Start
    Frames(1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "changed.Start", "changed.Update"}));
}

TEST_F(LifecycleTest, StartSeesSameFrameChanges) {
    Object* o = Object::Create("A");
    auto* s = o->AddComponent<StartReader>();
    s->speed = 7;
    Frames(1);
    EXPECT_FLOAT_EQ(s->speedSeenAtStart, 7);
}

TEST_F(LifecycleTest, DisabledComponentWaitsForStartUntilEnabled) {
    Object* o = Object::Create("A");
    auto* r = o->AddComponent<Recorder>();
    r->SetEnabled(false);
    // Drops the entries from waking and from switching off, so that the log shows only what the
    // three frames add.
    g_Log.clear();
    Frames(3);
    EXPECT_TRUE(g_Log.empty());
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(r->fixedUpdates, 0);
    r->SetEnabled(true);
    Frames(1);
    // Enabling does not repeat Awake, and the Start that was held back comes just before the first
    // Update.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    Object* parent = Object::Create("P");
    parent->SetActive(false);
    Object* child = Object::Create("C", &parent->GetTransform());
    // Under an inactive parent nothing has woken yet, so unlike on an active object the label is
    // set in time for Awake.
    child->AddComponent<Recorder>()->label = "c";
    Frames(2);
    EXPECT_TRUE(g_Log.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    // Waking happens inside SetActive, without a frame in between.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_Log.back(), "c.OnDisable");
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrder) {
    for (const char* label : {"a", "b", "c"}) Object::Create(label)->AddComponent<Recorder>()->label = label;
    Frames(1);
    // The first frame also ran each Start; the second shows the updates alone.
    g_Log.clear();
    Frames(1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            Object::Create("spawned")->AddComponent<Recorder>()->label = "s";
        }
    };
    Object::Create("A")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // labelled after Awake
    Frames(1);
    // The new object was awake within the first frame, but Start and Update both waited for the
    // second, so an object made during an update does not join that same pass.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "s.Start", "s.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndNullsRefs) {
    Object* o = Object::Create("A");
    auto* r = o->AddComponent<Recorder>();
    Ref<Object> objectRef(o);
    Ref<Recorder> componentRef(r);
    Frames(1);
    struct Killer : Component {
        Ref<Object> target;
        bool sawTargetAfterDestroy = false;
        void Update() override {
            // Destroys once: by the second frame the reference is empty and this returns early.
            if (!target) return;
            Destroy(target.Get());
            sawTargetAfterDestroy = static_cast<bool>(target);  // still there until the frame ends
        }
    };
    auto* killer = Object::Create("K")->AddComponent<Killer>();
    killer->target = o;
    g_Log.clear();
    Frames(2);
    EXPECT_TRUE(killer->sawTargetAfterDestroy);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(componentRef.IsStale());
    // The recorder was created before the killer, so it still updates in the frame that destroys
    // it and is then disabled and destroyed once.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndRemovedComponentStopsAtOnce) {
    Object* parent = Object::Create("P");
    Object* child = Object::Create("C", &parent->GetTransform());
    Ref<Object> childRef(child);
    auto* r = Object::Create("X")->AddComponent<Recorder>();
    Frames(1);
    Destroy(r);
    // The component is marked at once, but its memory stays until the end of the frame, so it may
    // still be read here.
    EXPECT_TRUE(r->IsRemoved());
    Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(r == nullptr, false);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "r.Update"), 1);  // only the frame before removal
    EXPECT_EQ(g_Log.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyFollowsTimeScale) {
    struct Case {
        float scale;
        int framesUntilGone;  // at 60 frames per second, destroy after 0.5 s of game time
    };
    // At scale 1, 0.5 s is 30 frames of 1/60 s. At scale 2 each frame is worth 1/30 s, so 15 are
    // enough. Each case checks one frame early as well, to catch a delay that is too short.
    for (Case c : {Case{1, 30}, Case{2, 15}}) {
        Time::SetTimeScale(c.scale);
        Ref<Object> ref(Object::Create("D"));
        Destroy(ref.Get(), 0.5f);
        Frames(c.framesUntilGone - 1);
        EXPECT_TRUE(ref) << "scale " << c.scale;
        Frames(1);
        EXPECT_FALSE(ref) << "scale " << c.scale;
    }
    Time::SetTimeScale(0);
    Ref<Object> frozen(Object::Create("F"));
    Destroy(frozen.Get(), 0.1f);
    // Ten real seconds pass, but no game time, so even a delay of 0.1 s does not run out.
    Frames(600);
    EXPECT_TRUE(frozen);
    Time::SetTimeScale(1);
    // 0.1 s is six frames; the seventh allows for rounding in the sum.
    Frames(7);
    EXPECT_FALSE(frozen);
}

TEST_F(LifecycleTest, FixedStepsFollowTimeScale) {
    auto* r = Object::Create("A")->AddComponent<Recorder>();
    Frames(1);
    struct Case {
        float scale;
        int expectedSteps;  // per 60 frames of 1/60 s
    };
    // Fixed steps keep their length and follow game time, so scale 2 gives two steps a frame, or
    // 120 in 60 frames.
    for (Case c : {Case{0, 0}, Case{1, 60}, Case{2, 120}}) {
        Time::SetTimeScale(c.scale);
        int before = r->fixedUpdates;
        Frames(60);
        EXPECT_EQ(r->fixedUpdates - before, c.expectedSteps) << "scale " << c.scale;
    }
    Time::SetTimeScale(0);
    int updates = r->updates;
    Frames(3);
    EXPECT_EQ(r->updates, updates + 3);  // Update still runs at scale 0, with frame time 0
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
}

TEST_F(LifecycleTest, TimedInvocationsByNameAndBoundCallsDieWithTheirObject) {
    auto* r = Object::Create("A")->AddComponent<Recorder>();
    int boundCalls = 0;
    r->Invoke("Action_Mark", 0.5f);
    r->InvokeAfter(0.25f, [&] { ++boundCalls; });
    EXPECT_TRUE(r->IsInvoking("Action_Mark"));
    // 29 frames are about 0.483 s: past the bound call at 0.25 s, but just short of the named one
    // at 0.5 s.
    Frames(29);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "r.Mark"), 0);
    EXPECT_EQ(boundCalls, 1);
    Frames(1);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "r.Mark"), 1);
    EXPECT_FALSE(r->IsInvoking("Action_Mark"));

    auto* doomed = Object::Create("B")->AddComponent<Recorder>();
    doomed->label = "b";
    doomed->Invoke("Action_Mark", 0.1f);
    doomed->InvokeAfter(0.1f, [&] { ++boundCalls; });
    // The object goes at the end of this frame, before the 0.1 s are over, and must take both
    // waiting calls with it.
    Destroy(&doomed->Owner());
    Frames(30);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "b.Mark"), 0);
    EXPECT_EQ(boundCalls, 1);

    r->Invoke("Action_Mark", 0.1f);
    r->CancelInvoke("Action_Mark");
    Frames(30);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "r.Mark"), 1);
}

TEST_F(LifecycleTest, SceneUnloadRunsDisableAndDestroyAndRefusesCreationQuietly) {
    // Static because a method of a local class cannot use the ordinary variables of the function
    // around it.
    static Ref<Object> s_Late;
    struct Creator : Component {
        void OnDestroy() override { s_Late = Object::Create("late"); }
    };
    // A builder is a pair: the first function says whether it knows a scene name and the second
    // fills the scene. This one leaves it empty.
    runtime->AddSceneBuilder(
        {[](const std::string& name) { return name == "Next"; }, [](Scene&, const std::string&) {}});
    Object::Create("A")->AddComponent<Recorder>();
    Object::Create("C")->AddComponent<Creator>();
    g_Log.clear();
    runtime->LoadScene("Next");
    EXPECT_TRUE(g_Log.empty());  // deferred to the end of the frame
    Frames(1);
    // The load waits until the frame has run, so the old scene still gets its Start and Update
    // before it is taken down.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"r.Start", "r.Update", "r.OnDisable", "r.OnDestroy"}));
    // Creating an object while the scene is being unloaded gives nothing back, so neither the old
    // scene nor the next one keeps a leftover.
    EXPECT_FALSE(s_Late);
    EXPECT_EQ(runtime->ActiveScene()->Name(), "Next");
    EXPECT_TRUE(runtime->ActiveScene()->Roots().empty());
    EXPECT_EQ(runtime->FindObject("late"), nullptr);
    EXPECT_FALSE(runtime->LoadSceneNow("NoSuchScene", false));
    EXPECT_EQ(runtime->ActiveScene()->Name(), "Next");  // an unknown scene leaves the loaded ones alone
}

TEST_F(LifecycleTest, AdditiveLoadKeepsTheActiveSceneUnlessAskedToTakeItsPlace) {
    runtime->AddSceneBuilder({[](const std::string& name) { return name == "Over" || name == "Top"; },
                              [](Scene&, const std::string& name) { Object::Create(name + "Root"); }});
    runtime->LoadSceneAdditive("Over");
    Frames(1);
    EXPECT_EQ(runtime->ActiveScene(), scene);
    // An object made by the builder belongs to the scene being built, even though another scene
    // stays active.
    EXPECT_EQ(runtime->FindObject("OverRoot")->GetScene()->Name(), "Over");
    runtime->LoadSceneAdditive("Top", true);
    Frames(1);
    EXPECT_EQ(runtime->ActiveScene()->Name(), "Top");
    EXPECT_EQ(runtime->FindObject("TopRoot")->GetScene(), runtime->ActiveScene());
    // The fixture's scene, "Over" and "Top": making "Top" active does not unload the others.
    EXPECT_EQ(runtime->Scenes().size(), 3u);
}

}  // namespace
}  // namespace vorn::test
