/*
 * Carries out a wired call: it resolves the target, turns the argument text into the chosen kind,
 * and calls the named method on each component whose type has it. A call that finds no target or
 * no method is logged instead.
 */
#include "engine/ui/UiCall.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace vorn {

void UiCall::VisitFields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("method", method);
    v.Field("argumentKind", argumentKind);
    v.Field("argument", argument);
}

void UiCall::Invoke(const MethodArg& controlValue, const Object& control) const {
    Object* o = target.Get();
    if (!o) {
        // A call left blank, with no method and no stale target, is skipped silently.
        if (target.IsStale() || !method.empty())
            Log::Warn("'" + control.Name() + "': the target of '" + method + "' is gone");
        return;
    }
    MethodArg arg;
    switch (argumentKind) {
        case UiCallArgument::ControlValue:
            arg = controlValue;
            break;
        case UiCallArgument::None:
            break;
        case UiCallArgument::Bool:
            // The match is exact, so "True" gives false.
            arg = argument == "true" || argument == "1";
            break;
        case UiCallArgument::Int:
            // Reads the leading number only: "12px" gives 12, and text without a number gives 0.
            arg = static_cast<int>(std::strtol(argument.c_str(), nullptr, 10));
            break;
        case UiCallArgument::Float:
            arg = std::strtof(argument.c_str(), nullptr);
            break;
        case UiCallArgument::String:
            arg = argument;
            break;
    }
    // Gathered before the first call, because a called method may add, remove or destroy
    // components while the list is in use.
    std::vector<Ref<Component>> receivers;
    for (auto& c : o->Components())
        if (c->Type().FindMethod(method)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        Log::Error("'" + control.Name() + "': '" + o->Name() + "' has no method '" + method + "'");
        return;
    }
    for (auto& r : receivers)
        if (Component* c = r.Get(); c && !c->IsRemoved()) c->CallMethod(method, arg);
}

void InvokeAll(const std::vector<UiCall>& calls, const MethodArg& controlValue, const Object& control) {
    for (const UiCall& call : calls) call.Invoke(controlValue, control);
}

}  // namespace vorn
