/*
 * Serves effects, sounds and animations by name, and creates shadows, ice traps and craters from
 * its templates. The named lookups share three dictionaries, filled in Awake or by the first
 * request that comes earlier. A name that is not found is reported through Missing and the caller
 * gets null or silence. The created objects are copies, so the templates stay unchanged.
 */
#include "game/lawn/FxProvider.h"

#include "engine/anim/MovieClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/lawn/GridSystem.h"
#include "game/lawn/VornObject.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(FxProvider, "Game::FxProvider");

namespace {
constexpr float kIceTrapDrop = 0.2f;  // the trap sits a little below the creature's feet

// "sounds/iron_hit.wav" -> "iron_hit"
std::string StemOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // The cut is at the first dot of the file name, so "hit.low.wav" gives "hit".
    size_t dot = file.find('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}
}  // namespace

void FxProvider::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("shadow", shadow);
    v.Field("icetrap", icetrap);
    v.Field("crater", crater);
    v.Field("fxObjects", fxObjects);
    v.Field("fxAudioClips", fxAudioClips);
    v.Field("fxAnimations", fxAnimations);
}

void FxProvider::Awake() {
    Super::Awake();
    BuildDictionaries();
}

void FxProvider::BuildDictionaries() {
    // Set so that the lookups do not fill the dictionaries again at each request.
    m_Built = true;
    // A later item with the same name replaces the earlier one.
    for (const TemplateRef& t : fxObjects)
        if (Object* root = t.Get()) m_ObjectDictionary[root->Name()] = root;
    for (const AudioClipRef& clip : fxAudioClips)
        if (!clip.Empty()) m_AudioDictionary[StemOf(clip.Path())] = clip.Get();
    for (const AnimatorControllerRef& a : fxAnimations)
        if (!a.Empty()) m_AnimationDictionary[StemOf(a.Path())] = a.Get();
}

void FxProvider::Missing(const char* kind, std::string_view name) {
    // The insert succeeds only for a new kind and name pair, so a missing sound requested every
    // frame logs one error.
    if (m_Reported.insert(std::string(kind) + ":" + std::string(name)).second)
        Log::Error("effects of '" + Owner().Name() + "': no " + kind + " named '" + std::string(name) + "'");
}

Object* FxProvider::CreateFx(std::string_view name, Vec2 point) {
    if (!m_Built) BuildDictionaries();
    auto found = m_ObjectDictionary.find(name);
    // An entry whose object no longer resolves counts as missing, like an unknown name.
    Object* source = found == m_ObjectDictionary.end() ? nullptr : found->second.Get();
    if (!source) {
        Missing("effect", name);
        return nullptr;
    }
    return Instantiate(*source, Vec3(point, 0), 0.0f);
}

Vec3 FxProvider::MainCameraPosition() {
    Camera* camera = Camera::Main();
    // Without a main camera, sounds are placed at the origin.
    return camera ? camera->GetTransform().Position() : Vec3{};
}

void FxProvider::PlaySound(std::string_view name) {
    // Playing at the camera's position makes this the choice for sounds that have no place on the
    // lawn.
    PlaySoundAtPoint(name, MainCameraPosition());
}

void FxProvider::PlaySoundAtPoint(std::string_view name, Vec3 point) {
    if (!m_Built) BuildDictionaries();
    auto found = m_AudioDictionary.find(name);
    if (found == m_AudioDictionary.end() || !found->second) {
        Missing("sound", name);
        return;
    }
    // The name is checked before the audio module, so a wrong one is reported even in a run
    // without audio.
    if (AudioModule* audio = AudioModule::Current()) audio->PlayOneShot(found->second, point);
}

void FxProvider::PlayClip(const AudioClipHandle& clip) {
    if (!clip) return;
    if (AudioModule* audio = AudioModule::Current()) audio->PlayOneShot(clip, MainCameraPosition());
}

std::shared_ptr<const AnimatorController> FxProvider::GetAnimation(std::string_view name) {
    if (!m_Built) BuildDictionaries();
    auto found = m_AnimationDictionary.find(name);
    if (found == m_AnimationDictionary.end() || !found->second) {
        Missing("animation", name);
        return nullptr;
    }
    return found->second;
}

Object* FxProvider::CreateShadow(float size, Vec3 position) {
    Object* source = shadow.Get();
    if (!source) return nullptr;
    Object* made = Instantiate(*source, position);
    if (!made) return nullptr;
    Transform& t = made->GetTransform();
    // Multiplies the template's own scale: 0.5 with a size of 1.2 gives 0.6.
    t.SetLocalScale(t.LocalScale() * size);
    return made;
}

// Returns null when there is no template or the wearer has no clip, since the clip supplies the
// drawing layer and order.
Object* FxProvider::CreateIceTrap(VornObject& wearer, float duration) {
    Object* source = icetrap.Get();
    MovieClip* clip = wearer.movieClip();
    if (!source || !clip) return nullptr;
    Vec3 at = wearer.GetTransform().Position() - Vec3(0, kIceTrapDrop, 0);
    Object* trap = Instantiate(*source, at);
    if (!trap) return nullptr;
    for (Renderer* r : trap->GetComponentsInChildren<Renderer>(true)) {
        // Takes the layer and order the wearer's clip has now; a later change to the clip's
        // sorting is not followed here.
        r->SetSortingLayerName(clip->SortingLayerName());
        r->SetSortingOrder(clip->LayerValue());
    }
    // As a child of the wearer, the trap moves along with it until `duration` runs out.
    trap->GetTransform().SetParent(&wearer.GetTransform(), true);
    Destroy(trap, duration);
    return trap;
}

// Returns null without a grid, a template or a cell at the point, and for water cells. The crater
// goes to the cell's base position, not to the exact point asked for.
Object* FxProvider::CreateCrater(Vec2 point) {
    GridSystem* grid = GridSystem::Current();
    Object* source = crater.Get();
    if (!grid || !source) return nullptr;
    VornGrid* cell = grid->Cell(point);
    if (!cell || cell->type == GridType::Water) return nullptr;
    Object* made = Instantiate(*source, Vec3(grid->GetBasePosition(cell->index), 0));
    // Records the crater in the cell, so code that looks at the cell can find what blocks it.
    cell->obstacle = made;
    return made;
}

}  // namespace vorn::game
