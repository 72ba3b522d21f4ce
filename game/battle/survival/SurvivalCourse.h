#pragma once
// One survival tower as designers author it: its progress key, the name its floors are named
// after, its roster, the battle scenes a floor is played in and the picture of its card. A card
// on the survival screen (or the command line) enters a floor through `EnterLevel`.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/PictureRef.h"
#include "engine/scene/AssetRefs.h"
#include "engine/scene/DataAsset.h"
#include "game/actors/zombies/ZombieList.h"

namespace vorn::game {

class SurvivalCourse : public DataAsset {
    VORN_DATA_ASSET(SurvivalCourse, DataAsset)
public:
    int id = 0;  // the key of the profile's survival progress
    std::string levelName;
    DataRef<ZombieList> zombieList;
    std::vector<std::string> levelScenes;
    PictureRef cardPicture;

    void VisitFields(FieldVisitor& v) override;

    // Generates floor `floor`, gives it one of `levelScenes` drawn uniformly and puts it in use
    // as the level; the scene to load, or empty after logging why (no roster, no scene, a floor
    // below 1).
    std::string EnterLevel(int floor, Random& random = Random::Game());
};

}  // namespace vorn::game
