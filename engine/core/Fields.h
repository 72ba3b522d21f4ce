#pragma once
// Designer fields. Each component (and each record or data asset) declares its fields once in
// VisitFields; that one declaration drives loading from content, copying on instantiate and
// debug dumps. A visitor sees every field by name, in declaration order.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace vorn {

class Object;
class Component;

// Enums declare their names with VORN_ENUM_NAMES so content can name their values.
struct EnumNames {
    std::span<const char* const> names;
    int IndexOf(const std::string& name) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (name == names[i]) return static_cast<int>(i);
        return -1;
    }
};

// A reference to something loaded from content by path (a template, a data asset, a picture, a
// clip, a sound). The content layer resolves the path; the visitor only sees path and kind.
class AssetRefBase {
public:
    virtual ~AssetRefBase() = default;
    const std::string& Path() const { return m_Path; }
    void SetPath(std::string path) {
        m_Path = std::move(path);
        OnPathChanged();
    }
    bool Empty() const { return m_Path.empty(); }
    virtual const char* AssetKind() const = 0;
    // Copying fields copies the resolved asset too, without a second look-up.
    virtual void CopyFrom(const AssetRefBase& other) { SetPath(other.Path()); }

protected:
    virtual void OnPathChanged() {}

private:
    std::string m_Path;
};

class FieldVisitor;

// How a saved record (a profile file) keeps one field; content ignores it.
struct SaveMark {
    int sinceVersion = 1;      // the record format that first had the field: older files read the default
    bool textOmits = false;    // the text form leaves it out (rebuilt after a load, or kept in another file)
    bool nonNegative = false;  // every number in it is finite and not negative, or the file is damaged
    double atMost = 1e300;     // a number above this means the file is damaged
};

template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
    t.VisitFields(v);
};

// Accepts a component when it is of the reference's static type.
using ComponentTypeCheck = bool (*)(const Component*);

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, int64_t& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, double& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, Vec2& v) = 0;
    virtual void Value(const char* name, Vec3& v) = 0;
    virtual void Value(const char* name, Color& v) = 0;
    virtual void Enum(const char* name, int& v, const EnumNames& names) = 0;
    virtual void ObjectRef(const char* name, RefBase& ref) = 0;
    virtual void ComponentRef(const char* name, RefBase& ref, ComponentTypeCheck accepts,
                              const char* typeName) = 0;
    virtual void Asset(const char* name, AssetRefBase& ref) = 0;
    virtual void BeginRecord(const char* name) = 0;
    virtual void EndRecord() = 0;
    // Returns the size the array should have; the caller resizes, then visits each element
    // with a null name.
    virtual size_t BeginArray(const char* name, size_t currentSize) = 0;
    virtual void EndArray() = 0;
    // A keyed collection: returns the number of entries it should have, then each entry's key and
    // value are visited with null names. Visitors without keyed collections see a flat array of
    // keys and values.
    virtual size_t BeginMap(const char* name, size_t currentSize) {
        return BeginArray(name, currentSize * 2) / 2;
    }
    virtual void EndMap() { EndArray(); }
    // Applies to the next field only.
    virtual void Mark(const SaveMark&) {}

    template <class T>
    void Field(const char* name, T& value);
    template <class T>
    void Field(const char* name, T& value, const SaveMark& mark) {
        Mark(mark);
        Field(name, value);
    }
};

// ADL hook for enum names; VORN_ENUM_NAMES defines it next to the enum.
#define VORN_ENUM_NAMES(EnumType, ...)                                 \
    inline ::vorn::EnumNames VornEnumNames(EnumType*) {                \
        static const char* const names[] = {__VA_ARGS__};              \
        return ::vorn::EnumNames{std::span<const char* const>(names)}; \
    }

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// std::map and classes derived from it.
template <class T>
concept KeyedCollection = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&std::is_base_of_v<std::map<typename T::key_type, typename T::mapped_type>, T>;

template <class T>
void FieldVisitor::Field(const char* name, T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
        Value(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        int v = static_cast<int>(value);
        Enum(name, v, VornEnumNames(static_cast<T*>(nullptr)));
        value = static_cast<T>(v);
    } else if constexpr (std::is_base_of_v<AssetRefBase, T>) {
        Asset(name, value);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        if constexpr (std::is_same_v<Target, Object>) {
            ObjectRef(name, value);
        } else {
            static_assert(std::is_base_of_v<Component, Target>, "Refs point to objects or components");
            ComponentRef(
                name, value, [](const Component* c) { return dynamic_cast<const Target*>(c) != nullptr; },
                typeid(Target).name());
        }
    } else if constexpr (IsVector<T>::value) {
        size_t n = BeginArray(name, value.size());
        value.resize(n);
        for (auto& element : value) Field(nullptr, element);
        EndArray();
    } else if constexpr (KeyedCollection<T>) {
        std::vector<std::pair<typename T::key_type, typename T::mapped_type>> entries(value.begin(),
                                                                                      value.end());
        entries.resize(BeginMap(name, entries.size()));
        for (auto& [key, mapped] : entries) {
            Field(nullptr, key);
            Field(nullptr, mapped);
        }
        EndMap();
        // In visiting order, so a key that comes twice keeps its later value.
        value.clear();
        for (auto& [key, mapped] : entries) value[key] = mapped;
    } else if constexpr (FieldRecord<T>) {
        BeginRecord(name);
        value.VisitFields(*this);
        EndRecord();
    } else {
        static_assert(sizeof(T) == 0, "unsupported designer field type");
    }
}

}  // namespace vorn
