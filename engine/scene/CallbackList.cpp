/*
 * Stores, checks and fires calls that content wires to objects. FindReceiver does the matching for
 * both the check at load time and the firing, so a call that passes the check is matched by the
 * same rules when it fires. Invoke picks the argument, then either switches the target object
 * itself or hands the method to the component found.
 */
#include "engine/scene/CallbackList.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/JsonFieldReader.h"

namespace vorn {

namespace {
// Objects answer one call themselves, so content can show and hide panels.
constexpr std::string_view kObjectSetActive = "SetActive";
}

void Callback::VisitFields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("component", component);
    v.Field("method", method);
    v.Field("argument", argument);
    v.Field("bool", boolValue);
    v.Field("int", intValue);
    v.Field("float", floatValue);
    v.Field("string", stringValue);
}

// Returns the first component, in the object's own order, that passes the class filter and has the
// method. The problem text is written only when the result is null.
Component* Callback::FindReceiver(std::string& problem) const {
    Object* object = target.Get();
    if (!object) {
        problem = "no target";
        return nullptr;
    }
    const ComponentType* wanted = nullptr;
    if (!component.empty()) {
        wanted = ComponentRegistry::Instance().Find(component);
        if (!wanted) {
            problem = "unknown component '" + component + "'";
            return nullptr;
        }
    }
    bool classFound = false;
    for (auto& c : object->Components()) {
        // A derived class also passes the filter, so content may name a base class.
        if (wanted && !c->Type().IsA(*wanted)) continue;
        // Remembered so that the message below can tell a missing component from one that lacks
        // the method.
        classFound = true;
        if (c->Type().FindMethod(method)) return c.get();
    }
    if (wanted && !classFound)
        problem = "object '" + object->Name() + "' has no " + component + " component";
    else if (wanted)
        problem = component + " of '" + object->Name() + "' has no method '" + method + "'";
    else
        problem = "no component of '" + object->Name() + "' has a method '" + method + "'";
    return nullptr;
}

// Only Value passes on what the control sent; the other kinds ignore it. With Int and intValue 3,
// a slider at 0.5 still sends 3.
MethodArg Callback::Argument(const MethodArg& controlValue) const {
    switch (argument) {
        case CallbackArgument::None: return {};
        case CallbackArgument::Bool: return boolValue;
        case CallbackArgument::Int: return intValue;
        case CallbackArgument::Float: return floatValue;
        case CallbackArgument::String: return stringValue;
        case CallbackArgument::Value: return controlValue;
    }
    return {};
}

void CallbackList::VisitFields(FieldVisitor& v) {
    v.Field("calls", calls);
    // Loading checks each call once its target is known, so a wrong method name shows in the
    // content check instead of on the first click.
    auto* reader = dynamic_cast<JsonFieldReader*>(&v);
    // Targets can't be looked up until references are being resolved, so other visitors and
    // earlier passes stop here.
    if (!reader || !reader->ResolvingReferences()) return;
    for (size_t i = 0; i < calls.size(); ++i) {
        const Callback& call = calls[i];
        std::string problem;
        // The object answers this call itself, so looking for a component would report a false
        // fault.
        if (call.method == kObjectSetActive && call.component.empty()) continue;
        // A missing target was reported with its path already.
        if (call.target.Get() && !call.FindReceiver(problem))
            reader->Fault("calls[" + std::to_string(i) + "].method", problem);
    }
}

void CallbackList::Invoke(const MethodArg& controlValue) const {
    // By index: a call may add to the list it was fired from.
    for (size_t i = 0; i < calls.size(); ++i) {
        const Callback& call = calls[i];
        Object* object = call.target.Get();
        if (!object) continue;
        MethodArg arg = call.Argument(controlValue);
        if (call.method == kObjectSetActive && call.component.empty()) {
            // Only a bool can hide the object: an argument holding another type, such as an int 0,
            // counts as true.
            bool* active = std::get_if<bool>(&arg);
            object->SetActive(active ? *active : true);
            continue;
        }
        std::string problem;
        Component* receiver = call.FindReceiver(problem);
        // A call without a receiver is logged and passed over, so the later entries still fire.
        if (!receiver) {
            Log::Error("callback '" + call.method + "': " + problem);
            continue;
        }
        receiver->CallMethod(call.method, arg);
    }
}

}  // namespace vorn
