#pragma once
// A named method that a scene file wires to a control (a button's click, a slider's change):
// the target object, the method, and either a fixed argument or the control's own value.
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace vorn {

class Object;

enum class UiCallArgument { ControlValue, None, Bool, Int, Float, String };
VORN_ENUM_NAMES(UiCallArgument, "ControlValue", "None", "Bool", "Int", "Float", "String")

struct UiCall {
    Ref<Object> target;
    std::string method;
    UiCallArgument argumentKind = UiCallArgument::ControlValue;
    std::string argument;  // the fixed argument, written as text

    void VisitFields(FieldVisitor& v);
    // Calls the method on every component of the target that has it; reports a call that
    // reaches nothing, naming the control.
    void Invoke(const MethodArg& controlValue, const Object& control) const;
};

void InvokeAll(const std::vector<UiCall>& calls, const MethodArg& controlValue, const Object& control);

}  // namespace vorn
