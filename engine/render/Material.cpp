/*
 * Stores named parameters in one small list and mirrors the ones the sprite pass reads into plain
 * members. Each setter writes its slot and then calls Refresh, so drawing needs no lookup by name.
 * MaterialRef resolves its path through the cache on first use and remembers that it tried.
 */
#include "engine/render/Material.h"

#include <cmath>

namespace vorn {

const Material::Property* Material::Find(std::string_view name) const {
    for (auto& p : m_Properties)
        if (p.name == name) return &p;
    return nullptr;
}

// Adds the property if it is missing. The reference points into m_Properties, so it is good only
// until the next property is added.
Material::Property& Material::Slot(std::string_view name) {
    for (auto& p : m_Properties)
        if (p.name == name) return p;
    m_Properties.push_back({std::string(name), Color(0, 0, 0, 0)});
    return m_Properties.back();
}

void Material::SetFloat(std::string_view name, float value) {
    Slot(name).value = Color(value, 0, 0, 0);
    Refresh(name);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const Property* p = Find(name);
    return p ? p->value.r : fallback;
}

void Material::SetColor(std::string_view name, Color value) {
    Slot(name).value = value;
    Refresh(name);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Property* p = Find(name);
    return p ? p->value : fallback;
}

bool Material::HasProperty(std::string_view name) const {
    return Find(name) != nullptr;
}

void Material::Refresh(std::string_view name) {
    if (name == "_Color") {
        m_Tint = GetColor("_Color");
    } else if (name == "_Hue") {
        // The hue moves in whole degrees; a fraction would need a texture per fraction.
        long degrees = std::lround(GetFloat("_Hue"));
        // The % operator keeps the sign, so 360 is added before the second one: -30 gives 330, and
        // 360 gives 0.
        m_Hue = static_cast<int>(((degrees % 360) + 360) % 360);
    } else if (name == "_Length") {
        m_Wave.length = GetFloat("_Length", 1);
    } else if (name == "_Amplitude") {
        m_Wave.amplitude = GetFloat("_Amplitude");
    } else if (name == "_Offset") {
        m_Wave.offset = GetFloat("_Offset");
    }
}

void MaterialRef::CopyFrom(const AssetRefBase& other) {
    if (auto* same = dynamic_cast<const MaterialRef*>(&other)) {
        // Material and flag are put back after SetPath because OnPathChanged clears both; the copy
        // then shares the loaded material without asking the cache again.
        auto material = same->m_Material;
        bool tried = same->m_Tried;
        SetPath(other.Path());
        m_Material = std::move(material);
        m_Tried = tried;
        return;
    }
    SetPath(other.Path());
}

std::shared_ptr<Material> MaterialRef::Shared() const {
    if (!m_Tried && !Empty()) {
        m_Tried = true;
        m_Material = MaterialCache::Instance().Get(Path());
    }
    return m_Material;
}

void MaterialRef::Set(std::shared_ptr<Material> material) {
    SetPath(material ? material->Name() : std::string());
    m_Material = std::move(material);
    // Marks the reference as resolved, so Shared returns this material, even a null one, instead
    // of loading by name.
    m_Tried = true;
}

}  // namespace vorn
