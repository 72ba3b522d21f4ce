// The creatures' part of the content check: a creature tints its clip and its sprites every
// frame with a colour whose fourth channel is the hit flash, so they must draw with a material
// that reads it that way; any other material would read it as opacity and hide the creature.
// Armour worn as regions of its wearer's clip must name a part and pictures that clip has.
#include <string>

#include "engine/anim/ClipCheck.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "game/actors/creatures/Armor.h"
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

void CheckWearRegions(const Armor& armor, const Object& root, const std::string& file,
                      ContentFaults& faults) {
    if (armor.abrasionNames.empty()) return;
    ContentFault place{file, PathBelow(armor.Owner(), root), armor.Type().name, "abrasionNames", ""};
    const Creature* wearer = armor.master.Get();
    if (!wearer) wearer = armor.Owner().GetComponentInParent<Creature>();
    const MovieClip* clip = wearer ? wearer->Owner().GetComponent<MovieClip>() : nullptr;
    if (!clip) {
        place.message = "wear pictures named as clip regions need a wearer with a movie clip";
        faults.Add(std::move(place));
        return;
    }
    const ClipAsset* asset = clip->clip.Get();
    if (!asset) return;  // a clip that does not load is reported with the clip
    const size_t count = armor.abrasionNames.size();
    if (!armor.translatesAfterAbrase.empty() && armor.translatesAfterAbrase.size() != count) {
        ContentFault positions = place;
        positions.field = "translatesAfterAbrase";
        positions.message = "has " + std::to_string(armor.translatesAfterAbrase.size()) + " entries for " +
                            std::to_string(count) + " wear pictures; it needs one per picture";
        faults.Add(std::move(positions));
    }
    place.field.clear();  // each check names its own field
    ClipCheck check(*asset, place, faults);
    check.Part(armor.clipPart, "clipPart");
    for (size_t i = 0; i < count; ++i)
        check.Picture(armor.abrasionNames[i], "abrasionNames[" + std::to_string(i) + "]");
}

void CheckTree(const Object& object, const Object& root, const std::string& file, ContentFaults& faults) {
    if (const auto* armor = object.GetComponent<Armor>()) CheckWearRegions(*armor, root, file, faults);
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
