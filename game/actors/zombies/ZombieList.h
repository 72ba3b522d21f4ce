#pragma once
// The roster of a survival tower: every zombie the tower may use, ordered by the strength each
// template's zombie carries, and the flag zombie that leads each generated huge wave.
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/AssetRefs.h"
#include "engine/scene/DataAsset.h"

namespace vorn::game {

class ZombieList : public DataAsset {
    VORN_DATA_ASSET(ZombieList, DataAsset)
public:
    using StrengthMap = std::map<float, std::vector<Ref<Object>>>;

    TemplateRef flagZombie;
    std::vector<TemplateRef> zombies;

    void VisitFields(FieldVisitor& v) override;

    // Strength -> the templates of that strength in roster order. Built on first use and kept
    // for as long as the roster is loaded.
    const StrengthMap& GetStrengthZombieDictionary();
    // The greatest roster strength on the half-unit grid that is not above `strength`. Below the
    // weakest zombie it answers the weakest strength; an empty roster has no answer (an error is
    // logged and 0 returned).
    float GetMaxExistingStrengthBelow(float strength);

private:
    StrengthMap m_StrengthZombieDictionary;
    bool m_DictionaryBuilt = false;
};

}  // namespace vorn::game
