#pragma once
// Data assets: plain designer-authored records (level records, rosters, rule extensions),
// loaded from content, shared through the asset cache, polymorphic by registered class name
// like components, and copyable (a battle works on its own copy of a level's rule extension).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace vorn {

class DataAsset;

struct DataAssetType {
    std::string name;
    const DataAssetType* (*baseGetter)() = nullptr;
    std::function<std::unique_ptr<DataAsset>()> create;  // empty for abstract classes
    const DataAssetType* Base() const { return baseGetter ? baseGetter() : nullptr; }
    bool IsA(const DataAssetType& other) const;
};

class DataAssetRegistry {
public:
    static DataAssetRegistry& Instance();
    DataAssetType& Add(const std::string& name);
    const DataAssetType* Find(std::string_view name) const;
    const std::map<std::string, std::unique_ptr<DataAssetType>, std::less<>>& All() const { return m_Types; }

private:
    std::map<std::string, std::unique_ptr<DataAssetType>, std::less<>> m_Types;
};

class DataAsset {
public:
    virtual ~DataAsset() = default;
    static const DataAssetType& StaticType();
    virtual const DataAssetType& Type() const { return StaticType(); }
    virtual void VisitFields(FieldVisitor&) {}

    // The content path it was loaded from; empty for copies and assets made at run time.
    const std::string& AssetPath() const { return m_AssetPath; }
    void SetAssetPath(std::string path) { m_AssetPath = std::move(path); }

    // A new instance of the same class with every designer field copied.
    std::unique_ptr<DataAsset> Copy() const;
    template <class T>
    std::unique_ptr<T> CopyAs() const {
        std::unique_ptr<DataAsset> copy = Copy();
        if (!dynamic_cast<T*>(copy.get())) return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(copy.release()));
    }

private:
    std::string m_AssetPath;
};

template <class T>
struct DataAssetRegistration {
    explicit DataAssetRegistration(const char* name) {
        DataAssetType& type = DataAssetRegistry::Instance().Add(name);
        if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::unique_ptr<DataAsset>(new T()); };
        type.baseGetter = [] { return &T::Super::StaticType(); };
        T::s_TypeSlot = &type;
    }
};

}  // namespace vorn

// In the class body: VORN_DATA_ASSET(LevelAsset, DataAsset); in its .cpp:
// VORN_REGISTER_DATA_ASSET(LevelAsset, "LevelAsset").
#define VORN_DATA_ASSET(Class, Base)                                                  \
public:                                                                               \
    using Super = Base;                                                               \
    static inline const ::vorn::DataAssetType* s_TypeSlot = nullptr;                  \
    static const ::vorn::DataAssetType& StaticType() { return *s_TypeSlot; }          \
    const ::vorn::DataAssetType& Type() const override { return *s_TypeSlot; }        \
                                                                                      \
private:

#define VORN_REGISTER_DATA_ASSET(Class, TypeName) \
    static ::vorn::DataAssetRegistration<Class> s_DataAssetRegistration_##Class(TypeName)
