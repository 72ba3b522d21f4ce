/*
 * Fills the award screen once, in Start, from the level in use, then leaves it to the buttons. An
 * awarded plant goes through the display box, whose callback turns the copy into a still exhibit
 * and writes its labels; a talent point fills the screen's own texts instead. The next-level
 * handler looks the level up again when clicked, so nothing is remembered between Start and the
 * click.
 */
#include "game/screens/award/AwardScreen.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "game/actors/creatures/Equipment.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/levels/GeneralLevelAsset.h"
#include "game/rules/levels/LevelInUse.h"
#include "game/rules/text/GameText.h"
#include "game/screens/levels/LevelEntry.h"

namespace vorn::game {

namespace {
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Null both when no level is in use and when the level is of another kind, so callers need a
// single check.
const GeneralLevelAsset* LevelShown() {
    return dynamic_cast<const GeneralLevelAsset*>(LevelInUse::Get());
}
}  // namespace

void AwardScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("imageTalentPoint", imageTalentPoint);
    v.Field("textTitle", textTitle);
    v.Field("textName", textName);
    v.Field("textDescription", textDescription);
    v.Field("buttonNextLevel", buttonNextLevel);
    v.Field("displayBox", displayBox);
}

void AwardScreen::Start() {
    const LevelAsset* level = LevelInUse::Get();
    const GeneralLevelAsset* general = LevelShown();
    // Hidden before the choice, so the image shows only if the talent branch turns it on again.
    if (imageTalentPoint) imageTalentPoint->Owner().SetActive(false);
    // A plant takes precedence: a level with both a winPlant and awardTalentPoint shows just the
    // plant.
    if (level && level->winPlant) {
        if (DisplayBox* box = displayBox.Get()) {
            // Set before Display, so the callback is in place by the time the box shows the plant.
            box->onDisplay = &AwardScreen::OnDisplay_Plant;
            box->Display(*level->winPlant.Get());
        }
    } else if (general && general->awardTalentPoint) {
        if (imageTalentPoint) imageTalentPoint->Owner().SetActive(true);
        SetText(textTitle, GameText::Get(texts::kAwardTalentTitle));
        SetText(textName, GameText::Get(texts::kAwardTalentName));
        SetText(textDescription, GameText::Get(texts::kAwardTalentDescription));
    }
    // Hidden for a level without a successor as well as for one that is not a GeneralLevelAsset.
    if (buttonNextLevel) buttonNextLevel->Owner().SetActive(general && general->nextLevel.Get());
    Log::Event("award.shown", level ? level->name : std::string("none"));
}

void AwardScreen::OnDisplay_Plant(Object& copy, DisplayBox& box) {
    Plant* plant = copy.GetComponent<Plant>();
    if (!plant) return;
    box.SetTitle(plant->name);
    box.SetDescription(plant->description);
    plant->SetEnabled(false);
    std::vector<Equipment*> equipments;
    copy.GetComponentsInChildren(equipments, true);
    for (Equipment* equipment : equipments) equipment->SetEnabled(false);
    // The clip is left running while plant and equipment are disabled; an empty previewState falls
    // back to "Idle".
    if (MovieClip* clip = copy.GetComponent<MovieClip>())
        clip->Play(plant->previewState.empty() ? "Idle" : plant->previewState);
}

void AwardScreen::OnClick_NextLevel() {
    const GeneralLevelAsset* general = LevelShown();
    if (GeneralLevelAsset* next = general ? general->nextLevel.Get() : nullptr) EnterLevel(*next);
}

void AwardScreen::OnClick_Back() {
    LoadScreen("Adventure");
}
void AwardScreen::OnClick_Close() {
    LoadScreen("Main");
}

VORN_REGISTER_COMPONENT(AwardScreen, "Game::AwardScreen", [](TypeBuilder<AwardScreen>& t) {
    t.Method("OnClick_NextLevel", &AwardScreen::OnClick_NextLevel);
    t.Method("OnClick_Back", &AwardScreen::OnClick_Back);
    t.Method("OnClick_Close", &AwardScreen::OnClick_Close);
});

}  // namespace vorn::game
