#pragma once
// The component registry: every component class registers its namespaced type name, a factory
// and the methods content may call by name (timed invocations, animation events, button
// bindings, designer-wired callbacks).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Math.h"

namespace vorn {

class Component;

// The argument of a method called by name: fixed in content, or a control's value.
using MethodArg = std::variant<std::monostate, bool, int, float, std::string, Vec2>;

using NamedMethod = std::function<void(Component&, const MethodArg&)>;

struct ComponentType {
    std::string name;  // namespaced: "ZombieRush::Shooter" differs from "Shooter"
    // Resolved on demand: registrations run in static-initialisation order across files.
    const ComponentType* (*baseGetter)() = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    std::map<std::string, NamedMethod, std::less<>> methods;

    // Looks the method up in this class, then in its bases.
    const NamedMethod* FindMethod(std::string_view methodName) const;
    bool IsA(const ComponentType& other) const;
    const ComponentType* Base() const { return baseGetter ? baseGetter() : nullptr; }
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();
    ComponentType& Add(const std::string& name);
    const ComponentType* Find(std::string_view name) const;
    const std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& All() const { return m_Types; }

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> m_Types;
};

namespace detail {
template <class T, class Arg>
NamedMethod BindArgMethod(void (T::*method)(Arg)) {
    using Plain = std::remove_cvref_t<Arg>;
    return [method](Component& c, const MethodArg& arg) {
        Plain value{};
        if (auto* p = std::get_if<Plain>(&arg)) {
            value = *p;
        } else if constexpr (std::is_same_v<Plain, float>) {
            if (auto* i = std::get_if<int>(&arg)) value = static_cast<float>(*i);
        } else if constexpr (std::is_same_v<Plain, int>) {
            if (auto* f = std::get_if<float>(&arg)) value = static_cast<int>(*f);
        }
        (static_cast<T&>(c).*method)(value);
    };
}
}  // namespace detail

// Used inside a registration block: builder.Method("Action_Start", &Foo::Action_Start).
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : m_Type(type) {}
    TypeBuilder& Method(const std::string& methodName, void (T::*method)()) {
        m_Type.methods[methodName] = [method](Component& c, const MethodArg&) {
            (static_cast<T&>(c).*method)();
        };
        return *this;
    }
    template <class Arg>
    TypeBuilder& Method(const std::string& methodName, void (T::*method)(Arg)) {
        m_Type.methods[methodName] = detail::BindArgMethod(method);
        return *this;
    }

private:
    ComponentType& m_Type;
};

template <class T>
struct ComponentRegistration {
    template <class F>
    ComponentRegistration(const char* name, F&& describe) {
        ComponentType& type = ComponentRegistry::Instance().Add(name);
        if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::unique_ptr<Component>(new T()); };
        type.baseGetter = [] { return &T::Super::StaticType(); };
        T::s_TypeSlot = &type;
        TypeBuilder<T> builder(type);
        describe(builder);
    }
};

}  // namespace vorn

// In the class body: VORN_COMPONENT(Foo, Base). The class is then registered once in its .cpp
// with VORN_REGISTER_COMPONENT(Foo, "Foo", [](auto& t) { t.Method(...); }).
#define VORN_COMPONENT(Class, Base)                                                   \
public:                                                                               \
    using Super = Base;                                                               \
    static inline const ::vorn::ComponentType* s_TypeSlot = nullptr;                  \
    static const ::vorn::ComponentType& StaticType() { return *s_TypeSlot; }          \
    const ::vorn::ComponentType& Type() const override { return *s_TypeSlot; }        \
    unsigned ImplementedPasses(const std::type_info& dynamicType) const override {    \
        return dynamicType == typeid(Class) ? ::vorn::PassesOf<Class>() : ~0u;        \
    }                                                                                 \
                                                                                      \
private:

#define VORN_REGISTER_COMPONENT(Class, TypeName, ...) \
    static ::vorn::ComponentRegistration<Class> s_Registration_##Class(TypeName, __VA_ARGS__)
#define VORN_REGISTER_COMPONENT_PLAIN(Class, TypeName) \
    VORN_REGISTER_COMPONENT(Class, TypeName, [](::vorn::TypeBuilder<Class>&) {})
