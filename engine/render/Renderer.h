#pragma once
// Base of everything the sprite pass draws (sprites, particles, movie clips, canvases). A
// renderer registers with the render module while enabled, so drawing never scans the scene.
// Draw order: sorting layer, then order in layer (higher on top), then z (larger z is further
// back and draws first), then creation.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace vorn {

class DrawContext;
class RenderModule;
class SortingLayers;

class Renderer : public Component {
    VORN_COMPONENT(Renderer, Component)
public:
    Renderer();
    ~Renderer() override;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& SortingLayerName() const { return m_SortingLayer; }
    void SetSortingLayerName(std::string name);
    // Back-to-front index in the project list; an unknown name draws on "Normal".
    int SortingLayerIndex() const;
    // The same against a list fetched once for a whole pass (finding the project list is a look-up).
    int SortingLayerIndex(const SortingLayers& layers) const;
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    uint64_t CreationSequence() const { return m_Sequence; }
    // The z used for sorting; the world z of the transform unless a renderer says otherwise.
    virtual float SortDepth() const;

    // Hides everything below a horizontal world line (a zombie rising from the ground or
    // wading in water).
    void SetMaskBelow(float worldY) {
        m_Masked = true;
        m_MaskY = worldY;
    }
    void ClearMask() { m_Masked = false; }
    std::optional<float> MaskBelow() const { return m_Masked ? std::optional<float>(m_MaskY) : std::nullopt; }

    // The shared material (null: a plain sprite material).
    Material* SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material, copied from the shared one on first use.
    Material& GetMaterial();
    // What drawing uses: the own copy when there is one, else the shared material, else null.
    const Material* ActiveMaterial() const { return m_Instance ? m_Instance.get() : m_Material.Get(); }

    // Called by the render module in draw order.
    virtual void Draw(DrawContext& context) = 0;

private:
    friend class RenderModule;
    std::string m_SortingLayer = "Normal";
    int m_SortingOrder = 0;
    bool m_Masked = false;
    float m_MaskY = 0;
    MaterialRef m_Material;
    std::shared_ptr<Material> m_Instance;

    uint64_t m_Sequence;
    mutable int m_LayerIndex = -1;
    mutable uint64_t m_LayerListSerial = 0;
    RenderModule* m_Module = nullptr;
    size_t m_ModuleSlot = 0;
};

}  // namespace vorn
