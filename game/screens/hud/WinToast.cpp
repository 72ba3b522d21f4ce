/*
 * Takes a won level from its award to its exit. SetAward fills in what is shown, and enabling the
 * toast centres it and holds the lawn's block. The first click starts the glow and collects the
 * suns and money; methods registered by name for the animation then release coins, convert mowers,
 * and save and leave. m_Clicked and m_Finished keep the click and the ending from running twice.
 */
#include "game/screens/hud/WinToast.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/effects/AudioController.h"
#include "game/actors/pickups/Money.h"
#include "game/actors/pickups/MoneyProvider.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/Plant.h"
#include "game/battle/GameController.h"
#include "game/battle/LawnMower.h"
#include "game/screens/hud/HUD.h"

namespace vorn::game {

void WinToast::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("objectSeedPacket", objectSeedPacket);
    v.Field("imagePlantIco", imagePlantIco);
    v.Field("textPlantPrice", textPlantPrice);
    v.Field("imageIco", imageIco);
    v.Field("awardType", awardType);
}

void WinToast::OnCreated() {
    Super::OnCreated();
    SceneSingleton<WinView>::Register(*this);
    SceneSingleton<LevelWonView>::Register(*this);
}

void WinToast::SetAward(const LevelAward& award) {
    // The plant goes before the picture because SetAwardPlant clears imageIco's sprite and would
    // wipe one just set. An award without coins leaves awardType at the value it had.
    if (Object* plant = award.plant.Get()) SetAwardPlant(plant);
    if (award.showSprite) SetAwardSprite(award.sprite);
    if (award.coins) awardType = *award.coins;
}

void WinToast::Awake() {
    Super::Awake();
    m_Animator = GetComponent<Animator>();
}

void WinToast::SetAwardPlant(Object* plantTemplate) {
    // Also decides the coins: while this is set, Event_AfterRaise spawns none.
    m_AwardPlant = plantTemplate;
    if (objectSeedPacket) objectSeedPacket->SetActive(true);
    if (const Plant* plant = plantTemplate ? plantTemplate->GetComponent<Plant>() : nullptr) {
        if (imagePlantIco) imagePlantIco->sprite = plant->ico;
        if (textPlantPrice) textPlantPrice->SetText(std::to_string(plant->price));
    }
    if (imageIco) {
        imageIco->sprite = PictureRef();
        imageIco->Owner().SetActive(false);
    }
}

void WinToast::SetAwardSprite(const PictureRef& sprite) {
    m_AwardSprite = sprite;
    if (!imageIco) return;
    imageIco->sprite = sprite;
    float aspect = imageIco->PictureAspect();
    // The width is fixed and the height follows the picture: an aspect of 2 gives 200 by 100. An
    // aspect of 0 or less keeps the old size and avoids a division by zero.
    if (auto* rect = imageIco->GetComponent<RectTransform>(); rect && aspect > 0)
        rect->SetSize({kAwardIconWidth, kAwardIconWidth / aspect});
}

void WinToast::OnEnable() {
    if (Camera* camera = Camera::Main()) {
        Vec3 c = camera->GetTransform().Position();
        // Only the camera's x and y are taken; its own z would put the toast at the camera's
        // depth.
        GetTransform().SetPosition({c.x, c.y, 0});
    }
    if (HUD::IsEnabled()) HUD::Current()->HoldBlockForResult();
}

void WinToast::Update() {
    HUD* hud = HUD::Current();
    // A release counts only while an enabled HUD reports the block, which OnEnable asks for.
    if (!hud || !HUD::IsEnabled() || !hud->BlockClicks() || !Input::PointerUp()) return;
    Camera* camera = Camera::Main();
    if (!camera) return;
    Vec2 pointer = Input::PointerWorldPosition();
    Vec3 c = camera->GetTransform().Position();
    float dx = pointer.x - c.x, dy = pointer.y - c.y;
    // Squared lengths save a square root. An offset of (1, 1.5) gives 3.25, under 4, and is a
    // click; (2, 0) gives exactly 4 and is not.
    if (dx * dx + dy * dy < kClickRadius * kClickRadius) OnClick();
}

void WinToast::OnClick() {
    // The button and Update may both report the same release; only the first gets through.
    if (m_Clicked) return;
    m_Clicked = true;
    if (m_Animator) m_Animator->SetBool("Glow", true);
    // A battle won at double speed goes on at normal speed from here.
    Time::SetTimeScale(1);
    if (auto* sound = GetComponent<AudioSource>()) sound->Play();
    if (auto* button = Owner().GetComponentInChildren<Button>(true)) button->SetInteractable(false);
    if (AudioController* music = AudioController::Current()) music->Pause();
    Sun::CollectAll();
    Money::CollectAll();
    Log::Event("battle.win_clicked");
}

void WinToast::Event_AfterRaise() {
    Log::Event("battle.win_raised", m_AwardPlant ? "plant" : "coins");
    // A plant is the whole award, so no coins are spawned beside it.
    if (m_AwardPlant) return;
    if (MoneyProvider* money = MoneyProvider::Current()) {
        const Vec3 at = GetTransform().Position();
        money->SpawnFiveCoin({at.x, at.y}, awardType);
    }
}

void WinToast::Event_AfterLightsGrow() {
    LawnMower::ConvertUnusedToCoins();
    Log::Event("battle.win_lights");
}

void WinToast::Event_AfterAnimation() {
    // Without a controller m_Finished stays false, so a later event can still end the level.
    GameController* controller = GameController::Current();
    // Once: an animation that plays its end again must not save and leave twice.
    if (!controller || m_Finished) return;
    m_Finished = true;
    // The save comes before FinishLevel, so it does not depend on anything that leaving the level
    // tears down.
    controller->SavePlayer();
    controller->FinishLevel();
}

VORN_REGISTER_COMPONENT(WinToast, "Game::WinToast", [](TypeBuilder<WinToast>& t) {
    t.Method("OnClick", &WinToast::OnClick);
    t.Method("Event_AfterRaise", &WinToast::Event_AfterRaise);
    t.Method("Event_AfterLightsGrow", &WinToast::Event_AfterLightsGrow);
    t.Method("Event_AfterAnimation", &WinToast::Event_AfterAnimation);
});

}  // namespace vorn::game
