#pragma once
// A card of the minigame grid or of a challenge group. A locked card says why in a message, and
// so does an open one whose level is not made yet; a hidden one shows neither border nor picture.
#include <string>

#include "engine/ui/Image.h"
#include "game/rules/levels/LevelAsset.h"

namespace vorn::game {

class MinigameLevelCard : public Component {
    VORN_COMPONENT(MinigameLevelCard, Component)
public:
    DataRef<LevelAsset> level;
    Ref<Image> trophyImage;
    Ref<Image> lockImage;
    Ref<Image> thumbnailImage;
    Ref<Image> borderImage;
    std::string lockText;

    void VisitFields(FieldVisitor& v) override;

    bool completed() const { return m_Completed; }
    void SetCompleted(bool value);
    bool locked() const { return m_Locked; }
    void SetLocked(bool value);
    bool hided() const { return m_Hided; }
    void SetHided(bool value);

    void OnClick_EnterLevel();

private:
    bool m_Completed = false;
    bool m_Locked = false;
    bool m_Hided = false;
};

}  // namespace vorn::game
