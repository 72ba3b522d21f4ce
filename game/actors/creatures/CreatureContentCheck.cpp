// The creatures' part of the content check: a creature tints its clip and its sprites every
// frame with a colour whose fourth channel is the hit flash, so they must draw with a material
// that reads it that way; any other material would read it as opacity and hide the creature.
#include <string>

#include "engine/anim/MovieClip.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "game/actors/creatures/Creature.h"

namespace vorn::game {

namespace {

std::string PathBelow(const Object& object, const Object& root) {
    std::string path = object.Name();
    for (const Object* o = object.ParentObject(); o && o != root.ParentObject(); o = o->ParentObject())
        path = o->Name() + "/" + path;
    return path;
}

bool ReadsFlash(const Renderer& renderer) {
    const Material* material = renderer.ActiveMaterial();
    return material && ReadsFlashChannel(material->GetShader());
}

void CheckRenderer(const Renderer& renderer, const Object& root, const std::string& file,
                   ContentFaults& faults) {
    if (ReadsFlash(renderer)) return;
    ContentFault fault{file, PathBelow(renderer.Owner(), root), renderer.Type().name, "material",
                       "a creature draws this with its flash colour; use a \"Creature\" material "
                       "(materials/creature.json), or the creature is drawn see-through"};
    faults.Add(std::move(fault));
}

void CheckTree(const Object& object, const Object& root, const std::string& file, ContentFaults& faults) {
    const auto* creature = object.GetComponent<Creature>();
    // A creature whose own colour is see-through shows no flash, and its renderers read opacity.
    if (creature && creature->initialColor.a == 1) {
        if (const auto* clip = object.GetComponent<MovieClip>()) CheckRenderer(*clip, root, file, faults);
        for (const SpriteRenderer* sprite : object.GetComponentsInChildren<SpriteRenderer>(true))
            CheckRenderer(*sprite, root, file, faults);
    }
    for (const auto& child : object.Children()) CheckTree(*child, root, file, faults);
}

void CheckCreatures(ContentCheckContext& context) {
    for (Object* root : context.runtime.TemplateStore().RootObjects()) {
        const std::string* file = context.cache.TemplatePath(root);
        CheckTree(*root, *root, file ? *file : std::string(), context.faults);
    }
}

const ContentCheckerRegistration s_CreatureChecker("creatures", CheckCreatures);

}  // namespace

}  // namespace vorn::game
