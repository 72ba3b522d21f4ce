#pragma once
// Designer-wired callbacks: a list of calls that content sets up (a button's click, a trigger
// zone's event). Each call names a target object, optionally the class of the component on it,
// a registered method, and its argument: none, a value fixed in content, or the value the
// control passes when it fires (a slider's position).
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace vorn {

class Component;
class Object;

enum class CallbackArgument { None, Bool, Int, Float, String, Value };
VORN_ENUM_NAMES(CallbackArgument, "None", "Bool", "Int", "Float", "String", "Value")

struct Callback {
    Ref<Object> target;
    std::string component;  // class name; empty: the first component that has the method
    std::string method;
    CallbackArgument argument = CallbackArgument::None;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    void VisitFields(FieldVisitor& v);
    // The component that takes the call, or null (and why).
    Component* FindReceiver(std::string& problem) const;
    MethodArg Argument(const MethodArg& controlValue) const;
};

class CallbackList {
public:
    std::vector<Callback> calls;

    void VisitFields(FieldVisitor& v);
    // Calls every entry in order; calls whose target is gone are skipped.
    void Invoke(const MethodArg& controlValue = {}) const;
    bool Empty() const { return calls.empty(); }
};

}  // namespace vorn
