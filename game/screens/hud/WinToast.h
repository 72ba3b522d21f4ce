#pragma once
// The win toast: the award of a won level (a plant's packet, a picture, or coins) shown at the
// centre of the view. Showing it blocks the lawn for good; a click on it (its button, or a
// pointer release near the view's centre) collects the win, and its animation's events release
// the coins, turn the unused mowers into coins, save the result and leave the scene.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/PictureRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/battle/BattleViews.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

class WinToast : public BaseWidget<WinToast>, public WinView, public LevelWonView {
    VORN_COMPONENT(WinToast, BaseWidget<WinToast>)
public:
    enum AwardType { kSilverCoins = 0, kGoldCoins = 1, kDiamonds = 2 };
    // A release closer than this to the view's centre counts as a click on the toast.
    static constexpr float kClickRadius = 2;
    static constexpr float kAwardIconWidth = 200;

    Ref<Object> objectSeedPacket;  // the packet picture of an award plant
    Ref<Image> imagePlantIco;
    Ref<Text> textPlantPrice;
    Ref<Image> imageIco;           // the award picture
    int awardType = kSilverCoins;  // the coins it releases

    // The plant a first completion gives; it is shown instead of coins.
    Object* awardPlant() const { return m_AwardPlant.Get(); }
    void SetAwardPlant(Object* plantTemplate);
    // The picture a first completion shows.
    const PictureRef& awardSprite() const { return m_AwardSprite; }
    void SetAwardSprite(const PictureRef& sprite);

    void SetAward(const LevelAward& award) override;
    void ShowWin() override { Owner().SetActive(true); }
    bool LevelWon() const override { return IsActiveAndEnabled(); }

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OnClick();
    bool clicked() const { return m_Clicked; }

    void Event_AfterRaise();
    void Event_AfterLightsGrow();
    void Event_AfterAnimation();

private:
    Ref<Object> m_AwardPlant;
    PictureRef m_AwardSprite;
    Ref<Animator> m_Animator;
    bool m_Clicked = false;
    bool m_Finished = false;
};

}  // namespace vorn::game
