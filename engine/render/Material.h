#pragma once
// A material: how a renderer's colour is read, plus named parameters. Renderers share a
// material until one asks for its own copy (GetMaterial), as a glowing head or a hue-rotating
// image does.
//
// Shaders: "Sprite" reads the colour's fourth channel as opacity; "Creature" reads it as the
// strength of the hit flash and draws opaque; "Glow" (a sun producer's head) reads the
// renderer's fourth channel as the hit flash too, and the fourth channel of its own "_Color" as
// light: 1 unlit, lower brighter (1 − a of the flash's whiteness), the stronger of the two shown. Parameters
// every shader honours: "_Color" (a tint multiplied in), "_Hue" (degrees, whole numbers), and the sprite wave
// "_Length" (wavelength in world units along x), "_Amplitude" (world units, vertical) and "_Offset" (phase,
// in wavelengths).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace vorn {

enum class Shader { Sprite, Creature, Glow };
VORN_ENUM_NAMES(Shader, "Sprite", "Creature", "Glow")

// The renderer colour's fourth channel is the hit flash, not opacity.
inline bool ReadsFlashChannel(Shader shader) {
    return shader == Shader::Creature || shader == Shader::Glow;
}

struct SpriteWave {
    float length = 1, amplitude = 0, offset = 0;
    bool Active() const { return amplitude != 0 && length > 0; }
};

class Material {
public:
    Material() = default;
    explicit Material(Shader shader, std::string name = {}) : m_Shader(shader), m_Name(std::move(name)) {}

    Shader GetShader() const { return m_Shader; }
    void SetShader(Shader shader) { m_Shader = shader; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    bool HasProperty(std::string_view name) const;

    // What the sprite pass reads, kept up to date by the setters.
    Color Tint() const { return m_Tint; }
    int Hue() const { return m_Hue; }
    const SpriteWave& Wave() const { return m_Wave; }

private:
    struct Property {
        std::string name;
        Color value;  // floats live in r
    };
    Property& Slot(std::string_view name);
    const Property* Find(std::string_view name) const;
    void Refresh(std::string_view name);

    Shader m_Shader = Shader::Sprite;
    std::string m_Name;
    std::vector<Property> m_Properties;
    Color m_Tint;
    int m_Hue = 0;
    SpriteWave m_Wave;
};

// Materials by content path ("materials/creature.json"), loaded once per runtime and shared.
class MaterialCache {
public:
    static MaterialCache& Instance();
    std::shared_ptr<Material> Get(std::string_view contentPath);
    // Reads a material file; null with a message naming the file and field.
    static std::shared_ptr<Material> Load(std::string_view contentPath, std::string& error);

private:
    std::vector<std::pair<std::string, std::shared_ptr<Material>>> m_Materials;
    std::vector<std::string> m_Failed;
};

// A designer field naming a shared material.
class MaterialRef : public AssetRefBase {
public:
    const char* AssetKind() const override { return "material"; }
    void CopyFrom(const AssetRefBase& other) override;
    Material* Get() const { return Shared().get(); }
    std::shared_ptr<Material> Shared() const;
    void Set(std::shared_ptr<Material> material);

protected:
    void OnPathChanged() override {
        m_Material.reset();
        m_Tried = false;
    }

private:
    mutable std::shared_ptr<Material> m_Material;
    mutable bool m_Tried = false;
};

}  // namespace vorn
