/*
 * Keeps the data asset classes by name and copies assets through them. Each type points to its
 * base through a getter, which gives IsA a chain to walk and lets classes register in any order.
 */
#include "engine/scene/DataAsset.h"

#include "engine/core/FieldCopy.h"
#include "engine/core/Log.h"

namespace vorn {

// Compares addresses, not names, and a type counts as its own kind.
bool DataAssetType::IsA(const DataAssetType& other) const {
    for (const DataAssetType* t = this; t; t = t->Base())
        if (t == &other) return true;
    return false;
}

DataAssetRegistry& DataAssetRegistry::Instance() {
    static DataAssetRegistry registry;
    return registry;
}

DataAssetType& DataAssetRegistry::Add(const std::string& name) {
    auto& slot = m_Types[name];
    if (slot) {
        Log::Error("data asset class '" + name + "' is registered twice");
    } else {
        slot = std::make_unique<DataAssetType>();
        slot->name = name;
    }
    return *slot;
}

const DataAssetType* DataAssetRegistry::Find(std::string_view name) const {
    // The root class lives outside the map, so it is answered here.
    if (name == "DataAsset") return &DataAsset::StaticType();
    auto it = m_Types.find(name);
    return it == m_Types.end() ? nullptr : it->second.get();
}

const DataAssetType& DataAsset::StaticType() {
    static DataAssetType root = [] {
        DataAssetType t;
        t.name = "DataAsset";
        return t;
    }();
    return root;
}

std::unique_ptr<DataAsset> DataAsset::Copy() const {
    const DataAssetType& type = Type();
    // A class without a factory, such as an abstract one, can't be copied and gives null.
    if (!type.create) return nullptr;
    std::unique_ptr<DataAsset> copy = type.create();
    CopyFields(const_cast<DataAsset&>(*this), *copy);
    return copy;
}

}  // namespace vorn
