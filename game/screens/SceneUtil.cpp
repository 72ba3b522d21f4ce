/*
 * Keeps a stack of what was hidden each time a scene opened on top of others. Opening records and
 * hides the active top-level objects, pushes that entry and then loads the new scene; `Back`
 * unloads the active scene and restores the newest entry, while `BackToRoot` unwinds the whole
 * stack to the oldest one. The newest entry thus belongs to the scene directly below the top.
 */
#include "game/screens/SceneUtil.h"

#include "game/rules/RuntimeModule.h"

namespace vorn::game {

namespace {
// Kept by the runtime: it outlives scenes, and a new runtime starts afresh.
struct SceneHistory : EngineModule {
    std::vector<SceneUtil::History> historyList;
};
std::vector<SceneUtil::History>& HistoryListSlot() {
    return RuntimeModule<SceneHistory>()->historyList;
}

void UnloadActiveScene(Runtime& runtime) {
    if (Scene* active = runtime.ActiveScene()) runtime.UnloadScene(*active);
}

void Restore(Runtime& runtime, const SceneUtil::History& entry) {
    // Objects destroyed while they were hidden are skipped.
    for (const Ref<Object>& object : entry.rootObjects)
        if (object && !object->IsDestroyPending()) object->SetActive(true);
    if (Scene* scene = runtime.FindScene(entry.sceneName)) runtime.SetActiveScene(*scene);
    for (const auto& [animator, flag] : entry.keptAnimators)
        if (Animator* a = animator.Get()) a->keepStateOnDisable = flag;
}
}  // namespace

const std::vector<SceneUtil::History>& SceneUtil::HistoryList() {
    return HistoryListSlot();
}

void SceneUtil::HideObjectsAndCreateHistory(std::vector<std::pair<Ref<Animator>, bool>> keptAnimators) {
    Runtime& runtime = Runtime::Current();
    History entry;
    entry.keptAnimators = std::move(keptAnimators);
    if (Scene* active = runtime.ActiveScene()) entry.sceneName = active->Name();
    for (const auto& scene : runtime.Scenes()) {
        if (!scene->IsLoaded()) continue;
        for (Object* root : scene->RootObjects()) {
            // A root that was already off is left out, so going back does not switch on something
            // that was hidden before the visit.
            if (!root->ActiveSelf()) continue;
            entry.rootObjects.emplace_back(root);
        }
    }
    // Recorded first, hidden after: a root's OnDisable may create or move objects.
    for (const Ref<Object>& object : entry.rootObjects)
        if (object) object->SetActive(false);
    HistoryListSlot().push_back(std::move(entry));
}

void SceneUtil::OpenScene(const std::string& name) {
    HideObjectsAndCreateHistory();
    Runtime::Current().LoadSceneAdditive(name, true);
}

void SceneUtil::OpenSceneKeepingAnimations(const std::string& name) {
    std::vector<std::pair<Ref<Animator>, bool>> kept;
    for (Animator* animator : Runtime::Current().FindObjectsOfType<Animator>(true)) {
        // The flag is read before it is overwritten. On a second visit stacked on the first, the
        // saved value is the `true` set by the first one.
        kept.emplace_back(animator, animator->keepStateOnDisable);
        animator->keepStateOnDisable = true;
    }
    // The flags must be set before this call, because it disables the objects whose animation
    // state is to be kept.
    HideObjectsAndCreateHistory(std::move(kept));
    Runtime::Current().LoadSceneAdditive(name, true);
}

void SceneUtil::Back() {
    if (HistoryListSlot().empty()) {
        Log::Warn("SceneUtil::Back: no scene was opened on top of another");
        return;
    }
    Runtime& runtime = Runtime::Current();
    UnloadActiveScene(runtime);
    History entry = std::move(HistoryListSlot().back());
    // The entry leaves the list before it is restored, so code run by the objects waking up sees
    // the history without it.
    HistoryListSlot().pop_back();
    Restore(runtime, entry);
}

void SceneUtil::BackToRoot() {
    if (HistoryListSlot().empty()) {
        Log::Warn("SceneUtil::BackToRoot: no scene was opened on top of another");
        return;
    }
    Runtime& runtime = Runtime::Current();
    UnloadActiveScene(runtime);
    std::vector<History> history = std::move(HistoryListSlot());
    HistoryListSlot().clear();
    // Entry 0 names the root scene, which stays loaded, and the scene on top has no entry of its
    // own. With a battle, the almanac and its plant page stacked, the list holds battle and
    // almanac: the plant page went above, the almanac goes here, and the battle is restored last.
    for (size_t i = 1; i < history.size(); ++i)
        if (Scene* scene = runtime.FindScene(history[i].sceneName); scene && scene != runtime.ActiveScene())
            runtime.UnloadScene(*scene);
    // Newest first, so each animator ends with the flag it had before the first visit.
    for (size_t i = history.size(); i-- > 1;)
        for (const auto& [animator, flag] : history[i].keptAnimators)
            if (Animator* a = animator.Get()) a->keepStateOnDisable = flag;
    Restore(runtime, history.front());
}

}  // namespace vorn::game
