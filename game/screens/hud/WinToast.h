#pragma once
// First slice of the win toast: the award that the battle controller prepares when the scene
// starts and that the toast shows once the level is won. The HUD issue adds its look, its
// click, its coins and the events that save and leave.
#include "engine/core/Core.h"
#include "engine/render/PictureRef.h"
#include "game/screens/BaseWidget.h"

namespace vorn::game {

class WinToast : public BaseWidget<WinToast> {
    VORN_COMPONENT(WinToast, BaseWidget<WinToast>)
public:
    enum AwardType { kSilverCoins = 0, kGoldCoins = 1, kDiamonds = 2 };

    int awardType = kSilverCoins;  // the coins it releases

    // The plant a first completion gives; it is shown instead of coins.
    Object* awardPlant() const { return m_AwardPlant.Get(); }
    void SetAwardPlant(Object* plantTemplate) { m_AwardPlant = plantTemplate; }

    // The picture a first completion shows.
    const PictureRef& awardSprite() const { return m_AwardSprite; }
    void SetAwardSprite(const PictureRef& sprite) { m_AwardSprite = sprite; }

    void VisitFields(FieldVisitor& v) override;

private:
    Ref<Object> m_AwardPlant;
    PictureRef m_AwardSprite;
};

}  // namespace vorn::game
