/*
 * Turns a click on a seed packet into a filled display box. `Start` puts a static handler in the
 * click callback that all packets share; a click then passes the packet's plant template to the
 * box, and the box calls back with the fresh copy so that its texts, background and pose can be
 * set. `OnDestroy` puts the callback found at `Start` back.
 */
#include "game/screens/almanac/PlantAlmanacScreen.h"

#include "engine/anim/MovieClip.h"
#include "engine/platform/FloatText.h"
#include "game/actors/creatures/Equipment.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/text/GameText.h"
#include "game/screens/SceneUtil.h"

namespace vorn::game {

namespace {
constexpr float kTwoCellShift = 0.8f;  // a two-cell plant stands centred on both cells
using Preview = void (*)(SeedPacket&);
}  // namespace

void PlantAlmanacScreen::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("displayBox", displayBox);
    v.Field("packetClickSound", packetClickSound);
    v.Field("bgSoil", bgSoil);
    v.Field("bgWater", bgWater);
    v.Field("bgHardGround", bgHardGround);
    v.Field("textPrice", textPrice);
    v.Field("textCd", textCd);
    v.Field("textTags", textTags);
}

void PlantAlmanacScreen::Start() {
    // The callback holds a plain pointer to this screen, so the box must not display anything
    // after the screen is gone.
    if (DisplayBox* box = displayBox.Get())
        box->onDisplay = [this](Object& copy, DisplayBox& shown) { OnDisplay_Plant(copy, shown); };
    // The battle below may have armed its packets; its callback is kept for the way back.
    m_FoundClick = SeedPacket::OnSomeoneClick();
    SeedPacket::SetOnSomeoneClick(&PlantAlmanacScreen::PreviewOnCurrent);
    m_Installed = true;
    // The tag line stays hidden until a plant that has tags is shown.
    if (textTags) textTags->Owner().SetActive(false);
}

void PlantAlmanacScreen::OnDestroy() {
    // If `Start` never ran, nothing was replaced, and putting back the empty `m_FoundClick` would
    // wipe a callback that belongs to someone else.
    if (!m_Installed) return;
    const SeedPacket::ClickHandler& now = SeedPacket::OnSomeoneClick();
    // `target` gives null unless the callback holds exactly this function pointer type. A handler
    // that someone else installed since `Start` is therefore recognised and left in place.
    const Preview* installed = now.target<Preview>();
    if (installed && *installed == &PlantAlmanacScreen::PreviewOnCurrent)
        SeedPacket::SetOnSomeoneClick(m_FoundClick);
    m_Installed = false;
}

// Looks the screen up at each click instead of capturing it. Being a plain function, it can also
// be compared by address in `OnDestroy`, which a lambda kept in the callback would not allow.
void PlantAlmanacScreen::PreviewOnCurrent(SeedPacket& packet) {
    if (PlantAlmanacScreen* screen = Current()) screen->Action_PreviewPacket(packet);
}

void PlantAlmanacScreen::Action_PreviewPacket(SeedPacket& packet) {
    if (DisplayBox* box = displayBox.Get())
        if (const Object* plant = packet.plant.Get()) box->Display(*plant);
    // Plays on every click, also when the plant is already shown or the packet has none.
    if (packetClickSound) packetClickSound->Play();
}

std::string PlantAlmanacScreen::TagName(PlantTag tag) {
    // Indexed by the tag's numeric value, so the order must match `PlantTag`, and a new tag needs
    // its key here or the lookup runs past the end.
    static const TextKey<>* const s_Keys[] = {&texts::kAlmanacTagProjectile, &texts::kAlmanacTagCloseBat,
                                              &texts::kAlmanacTagShooter,    &texts::kAlmanacTagPitcher,
                                              &texts::kAlmanacTagSun,        &texts::kAlmanacTagExplode,
                                              &texts::kAlmanacTagPea,        &texts::kAlmanacTagMushroom,
                                              &texts::kAlmanacTagNut,        &texts::kAlmanacTagFriendZombie};
    return GameText::Get(*s_Keys[static_cast<int>(tag)]);
}

std::string PlantAlmanacScreen::GetTagString(const std::vector<PlantTag>& tags) {
    std::string text;
    const std::string separator = GameText::Get(texts::kAlmanacTagSeparator);
    for (PlantTag tag : tags) {
        // The separator goes in only once there is text before it: A, B and C with "/" give
        // "A/B/C", and an empty list gives an empty string.
        if (!text.empty()) text += separator;
        text += TagName(tag);
    }
    return text;
}

void PlantAlmanacScreen::OnDisplay_Plant(Object& copy, DisplayBox& box) {
    Plant* plant = copy.GetComponent<Plant>();
    if (!plant) return;
    box.SetTitle(plant->name);
    box.SetDescription(plant->description);
    // A ground that is not listed keeps the background of the plant shown before.
    switch (plant->plantingGround) {
        case GridType::Soil:
            box.SetBackground(bgSoil);
            break;
        case GridType::Water:
            box.SetBackground(bgWater);
            break;
        case GridType::HardGround:
            box.SetBackground(bgHardGround);
            break;
    }
    // The copy is a real plant, so its component is switched off to keep it from acting inside the
    // box.
    plant->SetEnabled(false);
    if (MovieClip* clip = copy.GetComponent<MovieClip>())
        clip->Play(plant->previewState.empty() ? "Idle" : plant->previewState);
    if (textPrice) textPrice->SetText(GameText::Format(texts::kAlmanacPrice, std::to_string(plant->price)));
    if (textCd)
        textCd->SetText(GameText::Format(texts::kAlmanacCooldown, ShortestDecimalText(plant->plantCD)));
    if (textTags) {
        // Set both ways, because the same line is reused: a plant without tags must hide what the
        // previous one showed.
        textTags->Owner().SetActive(!plant->tags.empty());
        if (!plant->tags.empty())
            textTags->SetText(GameText::Format(texts::kAlmanacTags, GetTagString(plant->tags)));
    }
    std::vector<Equipment*> equipments;
    copy.GetComponentsInChildren(equipments, true);
    for (Equipment* equipment : equipments) equipment->SetEnabled(false);
    // `Display` has already placed the copy, so the shift starts from there: a copy at x 3.0 moves
    // to 2.2.
    if (plant->CoversCellToRight()) {
        Vec3 at = copy.GetTransform().Position();
        copy.GetTransform().SetPosition({at.x - kTwoCellShift, at.y, at.z});
    }
}

// Goes one scene down, whereas `OnClick_Close` leaves every stacked scene at once.
void PlantAlmanacScreen::OnClick_Back() {
    SceneUtil::Back();
}
void PlantAlmanacScreen::OnClick_Close() {
    SceneUtil::BackToRoot();
}

VORN_REGISTER_COMPONENT(PlantAlmanacScreen, "Game::PlantAlmanacScreen",
                        [](TypeBuilder<PlantAlmanacScreen>& t) {
                            t.Method("OnClick_Back", &PlantAlmanacScreen::OnClick_Back);
                            t.Method("OnClick_Close", &PlantAlmanacScreen::OnClick_Close);
                        });

}  // namespace vorn::game
