#include "game/screens/hud/Subtitle.h"

#include "game/rules/RuntimeModule.h"

namespace vorn::game {

namespace {
// Kept by the runtime: it outlives scenes, and a new runtime starts afresh.
struct SubtitleMemory : EngineModule {
    std::set<std::string> shownMap;
};
std::set<std::string>& ShownMapSlot() {
    return RuntimeModule<SubtitleMemory>()->shownMap;
}
}  // namespace

void Subtitle::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("text", text);
}

void Subtitle::OnCreated() {
    Super::OnCreated();
    SceneSingleton<MessageView>::Register(*this);
}

void Subtitle::Awake() {
    Super::Awake();
    m_Animator = GetComponent<Animator>();
}

const std::set<std::string>& Subtitle::ShownMap() {
    return ShownMapSlot();
}

void Subtitle::Show(const std::string& message, bool showOnce, float time) {
    if (ShownMapSlot().contains(message)) return;
    Subtitle* subtitle = Current();
    if (!subtitle) return;  // a scene without a subtitle line; the message may come again later
    subtitle->Display(message, time);
    if (showOnce) ShownMapSlot().insert(message);
}

void Subtitle::Display(const std::string& message, float time) {
    if (text) text->SetText(message);
    m_RemainingTime = time;
    bool wasShown = Owner().ActiveInHierarchy();
    Owner().SetActive(true);
    // A hidden subtitle starts over, even when the scene's animators were told to keep their
    // state (a visit to the almanac).
    if (!wasShown && m_Animator && Disappearing()) m_Animator->ResetState();
}

bool Subtitle::Disappearing() const {
    return m_Animator && m_Animator->GetBool(kDisappearing);
}

void Subtitle::Update() {
    if (Disappearing()) return;
    m_RemainingTime -= Time::DeltaTime();
    if (m_RemainingTime > 0) return;
    if (m_Animator && m_Animator->Controller())
        m_Animator->SetBool(kDisappearing, true);
    else
        Event_AfterDisappear();  // nothing to fade: gone at once
}

void Subtitle::Event_AfterDisappear() {
    Owner().SetActive(false);
}

VORN_REGISTER_COMPONENT(Subtitle, "Game::Subtitle", [](TypeBuilder<Subtitle>& t) {
    t.Method("Event_AfterDisappear", &Subtitle::Event_AfterDisappear);
});

}  // namespace vorn::game
