/*
 * Turns controller JSON into the indexed tables an AnimatorController holds, and gives callers the
 * result through the asset cache. Text goes through a nesting check and the JSON parser, then
 * Parser walks the tree and resolves state names, flag names and property bindings to indices. The
 * first fault throws a ParseError, which Parse catches, so callers get a finished controller or
 * null with a place and a message. The loader registered under "animator" feeds the cache, and
 * both AnimatorLibrary::Load and AnimatorControllerRef ask that cache by kind and path.
 */
#include "engine/anim/AnimatorContent.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {

using nlohmann::json;

// Thrown by Parser::Fail and caught in Parse. The place is a path such as
// "states[0].tracks[1].keys[2]", and is empty when the document as a whole is at fault.
struct ParseError {
    std::string where;
    std::string message;
};

// Writes straight into the controller it is given, so a throw leaves that controller half filled
// and Parse must drop it. Meant for one Controller call on a fresh object, since flags, states and
// bindings are appended.
class Parser {
public:
    explicit Parser(AnimatorController& out) : m_Out(out) {}

    // The order of the steps matters: conditions look up flags and transitions look up states, so
    // flags come first, then all state names, then the state bodies and anyState.
    void Controller(const json& root) {
        if (!root.is_object()) Fail("", "expected an object");
        Allow(root, "", {"flags", "defaultState", "states", "anyState"});
        if (root.contains("flags")) {
            const json& flags = root["flags"];
            if (!flags.is_object()) Fail("flags", "expected an object of name: true/false");
            // The json type keeps object members sorted by name, so flag indices follow the
            // alphabet and not the order in the file.
            for (auto& [name, value] : flags.items()) {
                if (!value.is_boolean()) Fail("flags." + name, "expected true or false");
                // The two lists run in parallel: a flag's index from FindFlag is also the index of
                // its default.
                m_Out.flagNames.push_back(name);
                m_Out.flagDefaults.push_back(value.get<bool>());
            }
        }
        const json* states = root.contains("states") ? &root["states"] : nullptr;
        if (!states || !states->is_array() || states->empty()) Fail("states", "expected a non-empty array");
        // Names first, so transitions may point forward.
        for (size_t i = 0; i < states->size(); ++i) {
            const json& s = (*states)[i];
            std::string where = "states[" + std::to_string(i) + "]";
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
                Fail(where + ".name", "every state needs a name");
            std::string name = s["name"].get<std::string>();
            // FindState returns the first match, so a second state of the same name could not be
            // reached by name.
            if (m_Out.FindState(name) >= 0) Fail(where + ".name", "state '" + name + "' appears twice");
            m_Out.states.emplace_back().name = name;
        }
        // No state is added from here on, so the reference passed to State stays valid while it is
        // being filled.
        for (size_t i = 0; i < states->size(); ++i)
            State((*states)[i], m_Out.states[i], "states[" + std::to_string(i) + "]");
        if (root.contains("anyState")) Transitions(root["anyState"], m_Out.anyStateTransitions, "anyState");
        if (root.contains("defaultState")) {
            const json& d = root["defaultState"];
            // A value that is not a string becomes -1 and fails just as an unknown name does.
            int index = d.is_string() ? m_Out.FindState(d.get<std::string>()) : -1;
            if (index < 0) Fail("defaultState", "names no state");
            m_Out.defaultState = index;
        }
    }

private:
    [[noreturn]] void Fail(const std::string& where, const std::string& message) {
        throw ParseError{where, message};
    }

    // Refuses misspelt fields that would otherwise go unnoticed. A stray "lop" in the first state
    // is reported as "states[0].lop"; at the root the key stands alone.
    void Allow(const json& object, const std::string& where, std::initializer_list<const char*> names) {
        for (auto& item : object.items()) {
            const std::string& key = item.key();
            bool known = std::any_of(names.begin(), names.end(), [&](const char* n) { return key == n; });
            if (!known) Fail(where.empty() ? key : where + "." + key, "unknown field");
        }
    }

    // Takes integers as well as fractions and does no range check, so callers test the sign
    // themselves.
    float Number(const json& v, const std::string& where) {
        if (!v.is_number()) Fail(where, "expected a number");
        return v.get<float>();
    }

    // Relies on the name pass in Controller, which has already checked that this is an object and
    // stored its name.
    void State(const json& s, AnimatorState& state, const std::string& where) {
        Allow(s, where, {"name", "duration", "loop", "speed", "sequence", "tracks", "events", "transitions"});
        if (s.contains("loop")) {
            if (!s["loop"].is_boolean()) Fail(where + ".loop", "expected true or false");
            state.loop = s["loop"].get<bool>();
        }
        if (s.contains("speed")) state.speed = Number(s["speed"], where + ".speed");
        if (state.speed < 0) Fail(where + ".speed", "must not be negative");
        if (s.contains("sequence")) {
            if (!s["sequence"].is_string()) Fail(where + ".sequence", "expected a sequence name");
            state.sequence = s["sequence"].get<std::string>();
        }
        // Collects the latest key or event time. With a last key at 0.5 and an event at 0.7 it
        // ends at 0.7: that becomes the duration if none is given, and a given 0.6 is refused.
        float end = 0;
        if (s.contains("tracks")) {
            const json& tracks = s["tracks"];
            if (!tracks.is_array()) Fail(where + ".tracks", "expected an array");
            for (size_t i = 0; i < tracks.size(); ++i) {
                state.tracks.push_back(Track(tracks[i], where + ".tracks[" + std::to_string(i) + "]"));
                // Track returns at least one key, in time order, so the back key exists and is the
                // latest.
                end = std::max(end, state.tracks.back().keys.back().time);
            }
        }
        if (s.contains("events")) {
            const json& events = s["events"];
            if (!events.is_array()) Fail(where + ".events", "expected an array");
            for (size_t i = 0; i < events.size(); ++i) {
                state.events.push_back(Event(events[i], where + ".events[" + std::to_string(i) + "]"));
                end = std::max(end, state.events.back().time);
            }
            // Events may be written in any order; those sharing a time keep their order in the
            // file.
            std::stable_sort(
                state.events.begin(), state.events.end(),
                [](const AnimatorEventInfo& a, const AnimatorEventInfo& b) { return a.time < b.time; });
        }
        state.duration = end;
        if (s.contains("duration")) {
            state.duration = Number(s["duration"], where + ".duration");
            // The end is never below 0, so this test refuses negative durations too.
            if (state.duration < end) Fail(where + ".duration", "is shorter than its last key or event");
        }
        // A state with a sequence may loop without a duration, because its end comes from a pass
        // of the sequence. A state that does not loop may have a duration of 0.
        if (state.loop && state.duration <= 0 && state.sequence.empty())
            Fail(where + ".loop", "a looping state needs a duration above 0");
        if (s.contains("transitions"))
            Transitions(s["transitions"], state.transitions, where + ".transitions");
    }

    // The property has to be settled before the keys are read, as it decides the type and count of
    // the values in each key.
    AnimatorTrack Track(const json& t, const std::string& where) {
        if (!t.is_object()) Fail(where, "expected an object");
        Allow(t, where, {"path", "property", "curve", "relative", "keys"});
        AnimatorBindingInfo binding;
        if (t.contains("path")) {
            if (!t["path"].is_string()) Fail(where + ".path", "expected an object path");
            binding.path = t["path"].get<std::string>();
        }
        // Built on the first call and kept. The spellings match those of AnimatedPropertyName,
        // which the key errors print, so change both together.
        static const std::map<std::string, AnimatedProperty> kProperties = {
            {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
            {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
            {"alpha", AnimatedProperty::Alpha},       {"fill", AnimatedProperty::Fill},
            {"active", AnimatedProperty::Active}};
        if (!t.contains("property") || !t["property"].is_string()) Fail(where + ".property", "missing");
        auto p = kProperties.find(t["property"].get<std::string>());
        if (p == kProperties.end())
            Fail(where + ".property", "unknown property '" + t["property"].get<std::string>() + "'");
        binding.property = p->second;

        AnimatorTrack track;
        track.binding = BindingIndex(binding);
        // Active tracks are stepped even without a curve. Below, "linear" and "smooth" are
        // accepted for them but leave this setting as it is.
        if (binding.property == AnimatedProperty::Active) track.interpolation = KeyInterpolation::Step;
        if (t.contains("curve")) {
            // A curve that is not a string matches none of the names and ends in the failure
            // branch.
            std::string curve = t["curve"].is_string() ? t["curve"].get<std::string>() : "";
            if (curve == "linear" || curve == "smooth") {
                if (binding.property != AnimatedProperty::Active)
                    track.interpolation =
                        curve == "linear" ? KeyInterpolation::Linear : KeyInterpolation::Smooth;
            } else if (curve == "step") {
                track.interpolation = KeyInterpolation::Step;
            } else {
                Fail(where + ".curve", "expected linear, step or smooth");
            }
        }
        if (t.contains("relative")) {
            if (!t["relative"].is_boolean()) Fail(where + ".relative", "expected true or false");
            track.relative = t["relative"].get<bool>();
            if (track.relative && binding.property == AnimatedProperty::Active)
                Fail(where + ".relative", "active flags cannot be relative");
        }
        const json* keys = t.contains("keys") ? &t["keys"] : nullptr;
        if (!keys || !keys->is_array() || keys->empty()) Fail(where + ".keys", "expected a non-empty array");
        int width = AnimatedPropertyWidth(binding.property);
        for (size_t i = 0; i < keys->size(); ++i) {
            std::string kw = where + ".keys[" + std::to_string(i) + "]";
            const json& k = (*keys)[i];
            if (!k.is_array() || k.size() != 2) Fail(kw, "expected [time, value]");
            AnimatorKey key;
            key.time = Number(k[0], kw);
            if (key.time < 0) Fail(kw, "time must not be negative");
            // Equal times pass, which allows a jump: with keys [1, 5] and [1, 9] between others,
            // the value runs up to 5 and is 9 from time 1 on.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                Fail(kw, "keys must be in time order");
            const json& v = k[1];
            if (binding.property == AnimatedProperty::Active) {
                if (!v.is_boolean()) Fail(kw, "expected true or false");
                // Booleans travel in the first float as 1 or 0, so they fit the same key type as
                // the other properties.
                key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
            } else if (width == 1) {
                key.value[0] = Number(v, kw);
            } else {
                // The size must be checked before the loop, since indexing a const json array past
                // its end is undefined. The largest width is 4, which is also the size of the
                // key's value array.
                if (!v.is_array() || static_cast<int>(v.size()) != width)
                    Fail(kw, std::string(AnimatedPropertyName(binding.property)) + " takes " +
                                 std::to_string(width) + " numbers");
                for (int c = 0; c < width; ++c) key.value[c] = Number(v[c], kw);
            }
            track.keys.push_back(key);
        }
        return track;
    }

    // Returns the index of an equal path and property, or appends a new binding. Position tracks
    // on "Panel" in two states thus share one entry, and indices already handed out stay valid
    // because nothing is removed or reordered.
    int BindingIndex(const AnimatorBindingInfo& binding) {
        for (size_t i = 0; i < m_Out.bindings.size(); ++i)
            if (m_Out.bindings[i].path == binding.path && m_Out.bindings[i].property == binding.property)
                return static_cast<int>(i);
        m_Out.bindings.push_back(binding);
        return static_cast<int>(m_Out.bindings.size() - 1);
    }

    // An event without a time fires at 0, and one without an argument keeps the default of
    // AnimatorEventInfo.
    AnimatorEventInfo Event(const json& e, const std::string& where) {
        if (!e.is_object()) Fail(where, "expected an object");
        Allow(e, where, {"time", "method", "arg"});
        AnimatorEventInfo event;
        event.time = e.contains("time") ? Number(e["time"], where + ".time") : 0;
        if (event.time < 0) Fail(where + ".time", "must not be negative");
        if (!e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty())
            Fail(where + ".method", "expected a method name");
        event.method = e["method"].get<std::string>();
        if (e.contains("arg")) {
            const json& a = e["arg"];
            // The integer test must precede is_number, which is true for integers as well. So 1 is
            // stored as an int and 1.0 as a float.
            if (a.is_boolean())
                event.arg = a.get<bool>();
            else if (a.is_number_integer())
                event.arg = a.get<int>();
            else if (a.is_number())
                event.arg = a.get<float>();
            else if (a.is_string())
                event.arg = a.get<std::string>();
            else
                Fail(where + ".arg", "expected a bool, number or string");
        }
        return event;
    }

    // Serves both a state's own list and anyState, and appends in file order. Needs the flags and
    // all state names in place.
    void Transitions(const json& list, std::vector<AnimatorTransition>& out, const std::string& where) {
        if (!list.is_array()) Fail(where, "expected an array");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string tw = where + "[" + std::to_string(i) + "]";
            const json& t = list[i];
            if (!t.is_object()) Fail(tw, "expected an object");
            Allow(t, tw, {"to", "onEnd", "when"});
            AnimatorTransition transition;
            // A missing or non-string target becomes -1 and shares the failure of an unknown name.
            transition.to =
                t.contains("to") && t["to"].is_string() ? m_Out.FindState(t["to"].get<std::string>()) : -1;
            if (transition.to < 0) Fail(tw + ".to", "names no state");
            if (t.contains("onEnd")) {
                if (!t["onEnd"].is_boolean()) Fail(tw + ".onEnd", "expected true or false");
                transition.onEnd = t["onEnd"].get<bool>();
            }
            if (t.contains("when")) {
                const json& when = t["when"];
                if (!when.is_object()) Fail(tw + ".when", "expected an object of flag: true/false");
                for (auto& [name, value] : when.items()) {
                    int flag = m_Out.FindFlag(name);
                    if (flag < 0) Fail(tw + ".when." + name, "is not a declared flag");
                    if (!value.is_boolean()) Fail(tw + ".when." + name, "expected true or false");
                    // Stores the flag's index and the wanted value, so names are not needed once
                    // parsing is done.
                    transition.conditions.push_back({flag, value.get<bool>()});
                }
            }
            // Refuses a transition with nothing to set it off: {"to": "Idle"} fails, and so does
            // one with "onEnd": false or an empty "when".
            if (!transition.onEnd && transition.conditions.empty())
                Fail(tw, "a transition needs onEnd or a condition");
            out.push_back(std::move(transition));
        }
    }

    AnimatorController& m_Out;
};

}  // namespace

namespace {

// Returns null with the error filled in, or a complete controller with the error untouched.
std::shared_ptr<AnimatorController> Parse(std::string_view text, const std::string& source,
                                          ParseError& error) {
    // Looks at the raw text, so input with a nesting fault is turned away before a tree is built
    // from it.
    if (auto deep = JsonNestingFault(text)) {
        error = {"", "not valid JSON: " + *deep};
        return nullptr;
    }
    // The last argument turns exceptions off; a syntax error yields a discarded value instead.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = {"", "not valid JSON"};
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->source = source;
    try {
        Parser(*controller).Controller(root);
    } catch (const ParseError& e) {
        // Only ParseError is caught, so Parser has to check a value's type before each get; a type
        // error thrown by the json library would pass through here.
        error = e;
        return nullptr;
    }
    return controller;
}

// The cache holds the result as a void pointer. Load and Get cast it back to AnimatorController,
// so the type made here and the kind "animator" must stay in step.
AssetLoaderRegistration s_Loader("animator", [](const AssetLoadRequest& request) -> std::shared_ptr<void> {
    std::string text;
    if (!ReadTextFile(request.file, text)) {
        request.faults.Add({request.path, "", "", "", "cannot be read"});
        return nullptr;
    }
    ParseError error;
    std::shared_ptr<AnimatorController> controller = Parse(text, request.path, error);
    if (!controller) request.faults.Add({request.path, "", "", error.where, error.message});
    return controller;
});

// Controllers that no scene names yet are checked too.
ContentCheckerRegistration s_Check("animators", [](ContentCheckContext& context) {
    // The text is not read afterwards; the loader above puts its faults into the request's own
    // list.
    std::string problem;
    for (const std::string& path : ContentPaths::List("animators", ".json"))
        context.cache.Asset("animator", path, &problem);
});

}  // namespace

// Joins source, place and message, as in "a.json: states[0].speed: must not be negative". The
// place is left out when empty, and the error string is not touched on success.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text,
                                                                  const std::string& source,
                                                                  std::string& error) {
    ParseError e;
    auto controller = Parse(text, source, e);
    if (!controller) error = source + ": " + (e.where.empty() ? "" : e.where + ": ") + e.message;
    return controller;
}

// Without a current runtime there is no cache to ask, and null comes back with nothing logged.
std::shared_ptr<const AnimatorController> AnimatorLibrary::Load(const std::string& path) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    std::string problem;
    auto asset = AssetCache::Of(*runtime).Asset("animator", path, &problem);
    if (!asset) {
        Log::Error("animator '" + path + "': " + problem);
        return nullptr;
    }
    return std::static_pointer_cast<const AnimatorController>(asset);
}

// Loads on first use and again when the cache's serial changes. Controllers set in code and empty
// paths skip the cache, and without a cache the last pointer held is returned. The reference is to
// the member itself, so a later Get, Set or path change alters what it shows.
const std::shared_ptr<const AnimatorController>& AnimatorControllerRef::Get() const {
    if (m_Fixed || Empty()) return m_Controller;
    AssetCache* cache = AssetCache::Current();
    if (!cache) return m_Controller;
    if (m_Serial != cache->Serial()) {
        // Recorded before the load, so a failing path is tried and logged once per serial and not
        // on every call.
        m_Serial = cache->Serial();
        std::string problem;
        auto asset = cache->Asset(AssetKind(), Path(), &problem);
        m_Controller = std::static_pointer_cast<const AnimatorController>(asset);
        if (!m_Controller) Log::Error("animator '" + Path() + "': " + problem);
    }
    return m_Controller;
}

// The path goes first, because OnPathChanged clears the controller and the fixed mark, and because
// the source must be read before the pointer is moved away. Null gives an empty path and a Get
// that returns null.
void AnimatorControllerRef::Set(std::shared_ptr<const AnimatorController> controller) {
    SetPath(controller ? controller->source : std::string());
    m_Controller = std::move(controller);
    m_Fixed = true;
}

void AnimatorControllerRef::CopyFrom(const AssetRefBase& other) {
    SetPath(other.Path());
    // A reference of the same type also hands over its loaded controller, serial and fixed mark,
    // after SetPath for the same reason as in Set. From another type only the path is taken.
    if (auto* o = dynamic_cast<const AnimatorControllerRef*>(&other)) {
        m_Controller = o->m_Controller;
        m_Serial = o->m_Serial;
        m_Fixed = o->m_Fixed;
    }
}

// An empty result means no fault. That is also the answer for an empty path, a controller set in
// code, or when there is no current cache to ask.
std::string AnimatorControllerRef::Verify() const {
    AssetCache* cache = AssetCache::Current();
    std::string problem;
    if (!Empty() && !m_Fixed && cache && !cache->Asset(AssetKind(), Path(), &problem)) return problem;
    return {};
}

}  // namespace vorn
