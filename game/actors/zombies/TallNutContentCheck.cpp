// The pole vaulter knows a plant too tall to vault only by its name's ending; a tall nut
// template (a file named TallNut.json) whose name lacks it would be vaulted like any other.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/zombies/PolevaulterZombie.h"

namespace vorn::game {

namespace {

void CheckTallNuts(ContentCheckContext& context) {
    for (Object* root : context.runtime.TemplateStore().RootObjects()) {
        const std::string* file = context.cache.TemplatePath(root);
        if (!file || !(file->ends_with("/TallNut.json") || *file == "TallNut.json")) continue;
        const Creature* plant = root->GetComponent<Creature>();
        if (!plant || !plant->IsPlant() || PolevaulterZombie::IsTallNutName(plant->name)) continue;
        context.faults.Add({*file, root->Name(), plant->Type().name, "name",
                            "a tall nut's name must end with \"" +
                                std::string(PolevaulterZombie::kTallNutSuffix) +
                                "\", or pole vaulters vault it"});
    }
}

const ContentCheckerRegistration s_TallNutChecker("tall nuts", CheckTallNuts);

}  // namespace

}  // namespace vorn::game
