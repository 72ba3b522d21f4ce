/*
 * Ties a renderer to the render module while it is enabled and supplies the keys it is sorted by.
 * The layer name is resolved to an index on demand and cached until the name or the layer list
 * changes. Drawing uses a shared material until GetMaterial makes a private copy, which then takes
 * precedence.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayers.h"

namespace vorn {

namespace {
uint64_t s_NextSequence = 0;
}  // namespace

Renderer::Renderer() : m_Sequence(++s_NextSequence) {}

Renderer::~Renderer() {
    // Covers a renderer destroyed while still registered; after OnDisable or the module's own
    // destruction the pointer is already null.
    if (m_Module) m_Module->Unregister(*this);
}

void Renderer::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("sortingLayer", m_SortingLayer);
    v.Field("sortingOrder", m_SortingOrder);
    v.Field("material", m_Material);
    v.Field("mask", m_Masked);
    v.Field("maskY", m_MaskY);
    // The visitor may have changed the layer name, so the cached index is dropped; 0 marks it as
    // not looked up.
    m_LayerListSerial = 0;
}

void Renderer::OnEnable() {
    Super::OnEnable();
    if (Runtime* runtime = Runtime::TryCurrent())
        if (RenderModule* module = runtime->GetModule<RenderModule>()) module->Register(*this);
}

void Renderer::OnDisable() {
    if (m_Module) m_Module->Unregister(*this);
    Super::OnDisable();
}

void Renderer::SetSortingLayerName(std::string name) {
    m_SortingLayer = std::move(name);
    m_LayerListSerial = 0;
}

int Renderer::SortingLayerIndex() const {
    return SortingLayerIndex(SortingLayers::Project());
}

int Renderer::SortingLayerIndex(const SortingLayers& layers) const {
    if (m_LayerListSerial != layers.Serial()) {
        // Stored whether or not the name is found, so an unknown layer is logged once per list and
        // not on every frame.
        m_LayerListSerial = layers.Serial();
        m_LayerIndex = layers.IndexOf(m_SortingLayer);
        if (m_LayerIndex < 0) {
            Log::Error("renderer of '" + Owner().Name() + "': sorting layer '" + m_SortingLayer +
                       "' is not in the project list; drawing on Normal");
            m_LayerIndex = 0;
        }
    }
    return m_LayerIndex;
}

float Renderer::SortDepth() const {
    return GetTransform().Position().z;
}

Material* Renderer::SharedMaterial() const {
    return m_Material.Get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    m_Material.Set(std::move(material));
    // Without this ActiveMaterial would go on returning the old copy. References from an earlier
    // GetMaterial must not be used after this.
    m_Instance.reset();
}

Material& Renderer::GetMaterial() {
    if (!m_Instance) {
        const Material* shared = m_Material.Get();
        m_Instance = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    }
    return *m_Instance;
}

VORN_REGISTER_COMPONENT_PLAIN(Renderer, "Render::Renderer");

}  // namespace vorn
