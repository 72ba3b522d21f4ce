/*
 * Plays the states of a controller on an object and those its paths name, writing sampled track
 * values into transforms, colours, fill amounts and active flags. Bind resolves the paths and
 * records starting values; Enter switches state; Advance moves time on, fires events, samples the
 * tracks and then tries transitions, in that order. Bindings stay index for index with the
 * controller's list, since tracks refer to them by number. Event handlers and activity tracks can
 * change the state or disable or destroy the animator in mid-step, so Advance checks for that
 * before going on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/AnimatorTargets.h"
#include "engine/anim/ClipAsset.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace vorn {

namespace {
// Frame times add up with rounding: a 1 s state must end on frame 60 of 1/60 s, not 61.
constexpr float kTimeSlack = 1e-5f;

// What a colour track drives: UI graphics through IColorTarget, sprites and movie clips by their
// colour field.
Color* ColorField(Component* c) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) return &sprite->color;
    if (auto* clip = dynamic_cast<MovieClip*>(c)) return &clip->color;
    return nullptr;
}
bool HasColor(Component* c) {
    return dynamic_cast<IColorTarget*>(c) != nullptr || ColorField(c) != nullptr;
}
bool ReadColor(Component* c, Color& out) {
    // The interface comes first here and in WriteColor, so a component that offers both routes is
    // read and written by the same one.
    if (auto* target = dynamic_cast<IColorTarget*>(c)) {
        out = target->GetColor();
        return true;
    }
    if (Color* field = ColorField(c)) {
        out = *field;
        return true;
    }
    return false;
}
void WriteColor(Component* c, Color color) {
    if (auto* target = dynamic_cast<IColorTarget*>(c))
        target->SetColor(color);
    else if (Color* field = ColorField(c))
        *field = color;
}
}  // namespace

void Animator::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("controller", controller);
    v.Field("speed", speed);
    v.Field("keepStateOnDisable", keepStateOnDisable);
    v.Field("unscaledTime", unscaledTime);
}

Animator* Animator::AddTo(Object& object, std::shared_ptr<const AnimatorController> controller) {
    auto* animator = object.AddComponent<Animator>();
    animator->SetController(std::move(controller));
    return animator;
}

void Animator::Awake() {
    if (!m_Controller && !controller.Empty()) m_Controller = controller.Get();
}

void Animator::OnEnable() {
    if (!m_Bound) Bind();
    // The first enable always resets, because keepStateOnDisable has nothing to keep until then.
    if (!m_EverEnabled || !keepStateOnDisable) ResetState();
    m_EverEnabled = true;
    AnimatorSystem::Of(Runtime::Current()).Register(*this);
}

void Animator::OnDisable() {
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* system = rt->GetModule<AnimatorSystem>()) system->Unregister(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller.Set(c);
    m_Controller = std::move(c);
    m_Bound = false;
    m_State = -1;
    // The cached sequence is keyed by a state's address, and a state of the new controller could
    // sit where an old one was.
    m_ResolvedState = nullptr;
    if (IsActiveAndEnabled()) {
        Bind();
        ResetState();
    }
}

// Resolves each binding to an object and, for colour and fill, to the first component on it that
// can take the value. One that fails keeps its slot with found false, so later loops skip it and
// the indices still match. The starting values are whatever the objects hold at this moment.
void Animator::Bind() {
    m_Bound = true;
    m_Bindings.clear();
    m_Flags.clear();
    if (!m_Controller) return;
    m_Flags = m_Controller->flagDefaults;
    m_Bindings.resize(m_Controller->bindings.size());
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        const AnimatorBindingInfo& info = m_Controller->bindings[i];
        Binding& b = m_Bindings[i];
        Transform* t = info.path.empty() ? &GetTransform() : GetTransform().Find(info.path);
        if (!t) {
            Log::Warn("animator '" + m_Controller->source + "' on '" + Owner().Name() + "': no object at '" +
                      info.path + "'");
            continue;
        }
        b.object = &t->Owner();
        if (info.property == AnimatedProperty::Color || info.property == AnimatedProperty::Alpha ||
            info.property == AnimatedProperty::Fill) {
            bool fill = info.property == AnimatedProperty::Fill;
            for (auto& c : t->Owner().Components()) {
                if (fill ? dynamic_cast<IFillTarget*>(c.get()) != nullptr : HasColor(c.get())) {
                    b.target = c.get();
                    break;
                }
            }
            if (!b.target) {
                Log::Warn("animator '" + m_Controller->source + "' on '" + Owner().Name() + "': '" +
                          t->Owner().Name() + "' has nothing with a " + (fill ? "fill amount" : "colour"));
                continue;
            }
        }
        b.found = true;
        b.initial = Read(i);
    }
}

// Goes back to the start of the default state. Flags return to their defaults, so a SetBool made
// earlier is lost. A controller without states leaves everything untouched.
void Animator::ResetState() {
    if (!m_Controller || m_Controller->states.empty()) return;
    if (!m_Bound) Bind();
    m_Flags = m_Controller->flagDefaults;
    for (size_t i = 0; i < m_Bindings.size(); ++i)
        if (m_Bindings[i].found) Apply(i, m_Bindings[i].initial);
    Enter(m_Controller->defaultState, 0);
}

void Animator::SetBool(std::string_view flag, bool value) {
    int index = m_Controller ? m_Controller->FindFlag(flag) : -1;
    if (index < 0) {
        // Warns once per name, so a caller that sets a missing flag every frame does not flood the
        // log.
        if (std::find(m_WarnedNames.begin(), m_WarnedNames.end(), flag) == m_WarnedNames.end()) {
            m_WarnedNames.emplace_back(flag);
            Log::Warn("animator on '" + Owner().Name() + "' has no flag '" + std::string(flag) + "'");
        }
        return;
    }
    m_Flags[static_cast<size_t>(index)] = value;
}

bool Animator::GetBool(std::string_view flag) const {
    int index = m_Controller ? m_Controller->FindFlag(flag) : -1;
    return index >= 0 && m_Flags[static_cast<size_t>(index)];
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int index = m_Controller ? m_Controller->FindState(state) : -1;
    if (index < 0) {
        Log::Warn("animator on '" + Owner().Name() + "' has no state '" + std::string(state) + "'");
        return;
    }
    if (!m_Bound) Bind();
    Enter(index, normalizedTime);
}

std::string_view Animator::CurrentStateName() const {
    if (!m_Controller || m_State < 0) return {};
    return m_Controller->states[static_cast<size_t>(m_State)].name;
}

float Animator::NormalizedTime() const {
    if (!m_Controller || m_State < 0) return 0;
    // The clock of a looping state is not wrapped, so 2.5 s into a 1 s loop gives 2.5. A state
    // without duration counts as finished and gives 1.
    float d = m_Controller->states[static_cast<size_t>(m_State)].duration;
    return d > 0 ? m_Time / d : 1;
}

// Switches to a state, even the current one, at a fraction of its length: 0.5 of a 2 s state
// starts at 1 s, and negative fractions count as 0. The index must be valid.
void Animator::Enter(int index, float normalizedTime) {
    const AnimatorState& state = m_Controller->states[static_cast<size_t>(index)];
    m_State = index;
    m_Time = std::max(0.0f, normalizedTime) * state.duration;
    // Just below the start, so events at the entry time fire on the first advance.
    m_PrevTime = m_Time - 2 * kTimeSlack;
    // Tells FireEvents that a handler has entered a state, even when it is the same one again and
    // m_State looks unchanged.
    ++m_Epoch;
    // Properties the new state leaves alone go back to the values they had before any state.
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        if (!m_Bindings[i].found) continue;
        bool animated = std::any_of(state.tracks.begin(), state.tracks.end(),
                                    [&](const AnimatorTrack& t) { return t.binding == static_cast<int>(i); });
        if (!animated) Apply(i, m_Bindings[i].initial);
    }
    if (!state.sequence.empty())
        if (MovieClip* clip = SequencePlayer()) {
            clip->Play(state.sequence);
            m_LastClipFrame = clip->CurrentFrame();
        }
    // Shows the new pose at once instead of waiting for the next Advance.
    Sample(state, m_Time);
}

// Looping time is folded back, so 2.5 s in a 1 s loop samples at 0.5; otherwise the last pose
// holds after the end.
void Animator::Sample(const AnimatorState& state, float time) {
    float t = time;
    if (state.loop && state.duration > 0)
        t = std::fmod(time, state.duration);
    else
        t = std::min(time, state.duration);
    for (const AnimatorTrack& track : state.tracks) {
        const size_t index = static_cast<size_t>(track.binding);
        if (!m_Bindings[index].found) continue;
        std::array<float, 4> v = track.Sample(t);
        if (track.relative) {
            // Relative tracks build on the starting value. Scale multiplies, so 1.5 on a start of
            // 2 gives 3; the rest add, so -1 on a start of 4 gives 3.
            const bool scale = m_Controller->bindings[index].property == AnimatedProperty::Scale;
            for (size_t i = 0; i < v.size(); ++i)
                v[i] = scale ? v[i] * m_Bindings[index].initial[i] : v[i] + m_Bindings[index].initial[i];
        }
        Apply(index, v);
    }
}

// Packs a property into four floats in the layout Apply expects, with unused slots at 0; alpha
// therefore sits in slot 0. A vanished object gives all zeros.
std::array<float, 4> Animator::Read(size_t index) const {
    const Binding& b = m_Bindings[index];
    Object* o = b.object.Get();
    std::array<float, 4> v{};
    if (!o) return v;
    Transform& t = o->GetTransform();
    switch (m_Controller->bindings[index].property) {
        case AnimatedProperty::Position: {
            Vec3 p = t.LocalPosition();
            v = {p.x, p.y, 0, 0};
            break;
        }
        case AnimatedProperty::Rotation:
            v[0] = t.LocalRotation();
            break;
        case AnimatedProperty::Scale: {
            Vec3 s = t.LocalScale();
            v = {s.x, s.y, 0, 0};
            break;
        }
        case AnimatedProperty::Color:
        case AnimatedProperty::Alpha:
            if (Color col; ReadColor(b.target.Get(), col)) {
                v = {col.r, col.g, col.b, col.a};
                if (m_Controller->bindings[index].property == AnimatedProperty::Alpha) v = {col.a, 0, 0, 0};
            }
            break;
        case AnimatedProperty::Fill:
            if (auto* f = dynamic_cast<IFillTarget*>(b.target.Get())) v[0] = f->GetFillAmount();
            break;
        case AnimatedProperty::Active:
            v[0] = o->ActiveSelf() ? 1.0f : 0.0f;
            break;
    }
    return v;
}

void Animator::Apply(size_t index, const std::array<float, 4>& v) {
    const Binding& b = m_Bindings[index];
    Object* o = b.object.Get();
    if (!o) return;
    Transform& t = o->GetTransform();
    switch (m_Controller->bindings[index].property) {
        case AnimatedProperty::Position: {
            Vec3 p = t.LocalPosition();
            t.SetLocalPosition({v[0], v[1], p.z});
            break;
        }
        case AnimatedProperty::Rotation:
            t.SetLocalRotation(v[0]);
            break;
        case AnimatedProperty::Scale: {
            Vec3 s = t.LocalScale();
            t.SetLocalScale({v[0], v[1], s.z});
            break;
        }
        case AnimatedProperty::Color:
            WriteColor(b.target.Get(), {v[0], v[1], v[2], v[3]});
            break;
        case AnimatedProperty::Alpha:
            // The colour is read first so that red, green and blue keep what other tracks or code
            // gave them.
            if (Color col; ReadColor(b.target.Get(), col)) {
                col.a = v[0];
                WriteColor(b.target.Get(), col);
            }
            break;
        case AnimatedProperty::Fill:
            if (auto* f = dynamic_cast<IFillTarget*>(b.target.Get())) f->SetFillAmount(v[0]);
            break;
        case AnimatedProperty::Active:
            // The float becomes a switch: 0.5 turns the object on, 0.49 turns it off.
            o->SetActive(v[0] >= 0.5f);
            break;
    }
}

MovieClip* Animator::SequencePlayer() const {
    return Owner().GetComponent<MovieClip>();
}

void Animator::FireEvent(const AnimatorEventInfo& event) {
    // Every component of the object that has the method gets the call, in component order.
    std::vector<Ref<Component>> receivers;
    // Receivers are gathered before any call, because a handler may add or remove components and
    // upset a loop over the live list.
    for (auto& c : Owner().Components())
        if (c.get() != this && c->Type().FindMethod(event.method)) receivers.emplace_back(c.get());
    for (auto& r : receivers) {
        Component* c = r.Get();
        if (!c || c->IsRemoved()) continue;
        c->CallMethod(event.method, event.arg);
    }
    if (receivers.empty())
        Log::Warn("animator '" + m_Controller->source + "' on '" + Owner().Name() + "': no component has '" +
                  event.method + "'");
}

// Fires the events after from, up to and including to. Returns false once a handler has entered a
// state or disabled or destroyed the animator, and the caller must then stop. Standing or backward
// time fires nothing.
bool Animator::FireEvents(const AnimatorState& state, float from, float to) {
    if (state.events.empty() || to <= from) return true;
    // Shifting both ends alike keeps successive windows joined, so no event slips between them.
    // After an Enter at 0 the window opens at -0.00001, which lets an event at 0 fire.
    from += kTimeSlack;
    to += kTimeSlack;
    Ref<Animator> self(this);
    const uint64_t epoch = m_Epoch;
    // self is tested first, since the other two use an object that may be gone.
    auto still = [&] { return self && m_Epoch == epoch && IsActiveAndEnabled(); };
    if (state.loop && state.duration > 0) {
        const float d = state.duration;
        // Walks each pass the window touches. In a 1 s loop with a window from 0.9 to 1.2, pass 0
        // fires an event at 0.95 and pass 1 fires one at 0.1, which falls at 1.1.
        for (float pass = std::floor(from / d); pass * d <= to; pass += 1) {
            for (const AnimatorEventInfo& e : state.events) {
                float at = pass * d + e.time;
                if (at > from && at <= to) {
                    FireEvent(e);
                    if (!still()) return false;
                }
            }
        }
        return true;
    }
    for (const AnimatorEventInfo& e : state.events) {
        if (e.time > from && e.time <= to) {
            FireEvent(e);
            if (!still()) return false;
        }
    }
    return true;
}

// Tells whether a pass of the state ended in this step. If the clip is playing the state's
// sequence, its frames decide; otherwise the duration does.
bool Animator::PassedEnd(const AnimatorState& state, float from, float to) {
    if (!state.sequence.empty()) {
        MovieClip* clip = SequencePlayer();
        const ClipAsset* asset = clip ? clip->Asset() : nullptr;
        // Resolved once per state and clip asset, not looked up by name every frame.
        if (asset && (m_ResolvedState != &state || m_ResolvedAsset != asset)) {
            m_ResolvedState = &state;
            m_ResolvedAsset = asset;
            m_ResolvedSequence = asset->FindSequence(state.sequence);
        }
        if (asset && m_ResolvedSequence >= 0 && clip->CurrentSequenceIndex() == m_ResolvedSequence) {
            // A pass ends on the sequence's last frame, or when the clip has wrapped past it.
            int frame = clip->CurrentFrame();
            // With a last frame of 20, a step from frame 18 to 11 has skipped 20 and still counts
            // as an end.
            bool ended = frame == asset->sequences[m_ResolvedSequence].last || frame < m_LastClipFrame ||
                         !clip->IsPlaying();
            m_LastClipFrame = frame;
            return ended;
        }
    }
    if (state.duration <= 0) return true;
    // A pass ends when the count of whole passes grows: from 0.9 to 1.2 in a 1 s loop it goes from
    // 0 to 1. Right after Enter, from can lie below zero and would floor to -1, ending the state
    // at once, hence the clamp.
    if (state.loop)
        return std::floor((to + kTimeSlack) / state.duration) >
               std::floor((std::max(from, 0.0f) + kTimeSlack) / state.duration);
    return to + kTimeSlack >= state.duration;
}

// Takes the first transition whose conditions all hold, so list order is priority. One without
// conditions is met at once, or at the end if onEnd is set. Taking a transition does not clear its
// flags.
bool Animator::TryTransitions(const std::vector<AnimatorTransition>& transitions, bool ended) {
    for (const AnimatorTransition& t : transitions) {
        if (t.onEnd && !ended) continue;
        bool met = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
            return m_Flags[static_cast<size_t>(c.flag)] == c.value;
        });
        if (!met) continue;
        // Without this, an any-state transition whose flag stays set would restart its own target
        // on every step.
        if (&transitions == &m_Controller->anyStateTransitions && t.to == m_State) continue;
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float deltaTime) {
    if (!m_Controller || m_State < 0) return;
    const AnimatorState& state = m_Controller->states[static_cast<size_t>(m_State)];
    const float from = m_PrevTime;
    const float to = m_Time + deltaTime * speed * state.speed;
    // Stored before the events fire, so a handler that calls Play has its new time kept rather
    // than overwritten.
    m_Time = to;
    m_PrevTime = to;
    if (!FireEvents(state, from, to)) return;
    Ref<Animator> self(this);
    Sample(state, to);
    // Sampling can switch off the animator's own object, and a disabled animator must not go on to
    // transitions.
    if (!self || !IsActiveAndEnabled()) return;
    bool ended = PassedEnd(state, from, to);
    if (!TryTransitions(m_Controller->anyStateTransitions, ended)) TryTransitions(state.transitions, ended);
}

VORN_REGISTER_COMPONENT(Animator, "Anim::Animator",
                        [](TypeBuilder<Animator>& t) { t.Method("ResetState", &Animator::ResetState); });

}  // namespace vorn
