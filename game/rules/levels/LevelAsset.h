#pragma once
// A level record: which mode the level belongs to, the scene it is played in, how strong its
// zombies are and what its first completion awards. Designers author records once; the game
// only reads them (survival floors are generated at run time).
#include <string>

#include "engine/render/PictureRef.h"
#include "engine/scene/AssetRefs.h"
#include "engine/scene/DataAsset.h"

namespace vorn::game {

// The modes; each is also the name of the menu scene a finished level returns to.
namespace LevelType {
inline constexpr const char* kAdventure = "Adventure";
inline constexpr const char* kMinigame = "Minigame";
inline constexpr const char* kChallenge = "Challenge";
inline constexpr const char* kSurvival = "Survival";
}  // namespace LevelType

class LevelAsset : public DataAsset {
    VORN_DATA_ASSET(LevelAsset, DataAsset)
public:
    int id = 0;
    std::string type = LevelType::kAdventure;
    std::string name;
    std::string scene;
    int sceneLevel = 1;
    int group = 0;
    TemplateRef winPlant;
    PictureRef awardSprite;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::game
