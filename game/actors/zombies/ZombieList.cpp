#include "game/actors/zombies/ZombieList.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/actors/zombies/Zombie.h"

namespace vorn::game {

void ZombieList::VisitFields(FieldVisitor& v) {
    v.Field("flagZombie", flagZombie);
    v.Field("zombies", zombies);
}

const ZombieList::StrengthMap& ZombieList::GetStrengthZombieDictionary() {
    if (m_DictionaryBuilt) return m_StrengthZombieDictionary;
    m_DictionaryBuilt = true;
    for (const TemplateRef& ref : zombies) {
        Object* root = ref.Get();
        Zombie* zombie = root ? root->GetComponent<Zombie>() : nullptr;
        if (!zombie) {
            // The content check reports these; at run time the roster simply lacks them.
            Log::Error("roster '" + AssetPath() + "': '" + ref.Path() + "' is not a zombie template");
            continue;
        }
        m_StrengthZombieDictionary[zombie->strength].emplace_back(root);
    }
    return m_StrengthZombieDictionary;
}

float ZombieList::GetMaxExistingStrengthBelow(float strength) {
    const StrengthMap& map = GetStrengthZombieDictionary();
    if (map.empty()) {
        Log::Error("roster '" + AssetPath() + "' holds no zombie, so it has no strength below " +
                   std::to_string(strength));
        return 0;
    }
    const float k = std::trunc(2 * strength) * 0.5f;
    // Stepping k down the half-unit grid meets the greatest key on that grid not above k; below
    // the weakest zombie (or for a strength that is no number) it would step forever.
    for (auto it = map.upper_bound(k); it != map.begin();) {
        --it;
        float doubled = 2 * it->first;
        if (doubled == std::trunc(doubled)) return it->first;
    }
    return map.begin()->first;
}

VORN_REGISTER_DATA_ASSET(ZombieList, "Game::ZombieList");

}  // namespace vorn::game
