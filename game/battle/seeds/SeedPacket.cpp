/*
 * Runs the life of a plant card, from its setup to the planting. Start takes price and cooldown
 * from the plant template, then Update counts the cooldown down during battle and decides whether
 * the button can be pressed. A click goes to the one handler shared by all packets, while a drag
 * selects the packet, shows the plant's image and on release asks PlantController to plant. Plant
 * creates the plant, restarts the cooldown and takes the sun. Shade and button follow coolTime,
 * m_Price and the sun total, so those must be current before either is refreshed.
 */
#include "game/battle/seeds/SeedPacket.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/Plant.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/PlantController.h"
#include "game/battle/seeds/DrugPlantViewer.h"
#include "game/battle/seeds/PacketSelectRect.h"
#include "game/battle/seeds/PacketTooltip.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/lawn/FxProvider.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/RuntimeModule.h"
#include "game/rules/profiles/PlayerManager.h"

namespace vorn::game {

namespace {
// Kept by the runtime: it outlives scenes, and a new runtime starts afresh.
struct SeedPacketClicks : EngineModule {
    SeedPacket::ClickHandler onSomeoneClick;
};
// Hands out a reference to the stored handler, so the setter below replaces the very one that
// OnClick and Update read.
SeedPacket::ClickHandler& OnSomeoneClickSlot() {
    return RuntimeModule<SeedPacketClicks>()->onSomeoneClick;
}
const game::Plant* PlantOf(const TemplateRef& ref) {
    const Object* source = ref.Get();
    return source ? source->GetComponent<game::Plant>() : nullptr;
}
}  // namespace

const SeedPacket::ClickHandler& SeedPacket::OnSomeoneClick() {
    return OnSomeoneClickSlot();
}

void SeedPacket::SetOnSomeoneClick(ClickHandler handler) {
    OnSomeoneClickSlot() = std::move(handler);
}

bool SeedPacket::AnyDragging() {
    const DrugPlantViewer* viewer = DrugPlantViewer::Current();
    return viewer && viewer->druggingPlant();
}

void SeedPacket::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("plant", plant);
    v.Field("unlockLevel", unlockLevel);
    v.Field("itemName", itemName);
    v.Field("imageIco", imageIco);
    v.Field("textPrice", textPrice);
    v.Field("imageCdMask", imageCdMask);
    v.Field("imageState", imageState);
    v.Field("imageDisabled", imageDisabled);
    v.Field("plantCD", plantCD);
}

void SeedPacket::Start() {
    // The qualified name is needed: inside this class, plain Plant means the planting method.
    if (const game::Plant* info = PlantOf(plant)) {
        // The template's cooldown replaces the authored one, except that an authored −1 is kept as
        // the mark of no cooldown.
        if (plantCD != -1) plantCD = info->plantCD;
        price(info->price);
        // A card laid out without its icon shows the plant's own.
        if (Image* icon = imageIco.Get(); icon && icon->sprite.Empty()) icon->sprite = info->ico;
    }
    // A slot assigned before Start is kept; otherwise the parent at this moment counts as the
    // slot.
    if (!slotInSeedChooser) slotInSeedChooser = Owner().ParentObject();
    m_Button = GetComponent<Button>();
    InitializeCd();
    ShowShade();
}

// Without a level, or in one that hides the seed bank, neither the starting cooldown nor the
// talents are applied. Otherwise a plantCD of 30 starts the packet cooling for 30, while 7.5 is
// not above kReadyCooldown and leaves it ready.
void SeedPacket::InitializeCd() {
    const GeneralLevelAsset* level = GeneralGameController::UsingLevel();
    if (!level || !level->showSeedBank) return;
    if (plantCD > kReadyCooldown) coolTime(plantCD);
    Talent_ChangeCd();
}

// Scales the values already held, so it belongs after plantCD and coolTime are set, and a second
// call would reduce them again. With a cooldown of 30 and reductions of 0.1 and 0.5, later
// cooldowns last 27 and the first one 15.
void SeedPacket::Talent_ChangeCd() {
    const Player* player = PlayerManager::CurrentPlayer();
    if (!player) return;
    const TalentTree& talents = player->talantTree;
    // −1 stays the mark of a packet without cooldown.
    if (plantCD != -1) plantCD = plantCD * (1 - talents.cooldownReduction);
    coolTime(coolTime() * (1 - talents.initialCooldownReduction));
}

void SeedPacket::Update() {
    if (!inSeedBank || isFree()) return;
    GeneralGameController* controller = GeneralGameController::Current();
    // Outside battle, or while the controller is inactive, the cooldown stands still and the
    // button keeps its last state.
    if (GeneralGameController::IsBattling() && controller && controller->IsActiveAndEnabled()) {
        // The setter clamps at 0, so a long frame can't leave a negative cooldown.
        coolTime(coolTime() - Time::DeltaTime());
        ShowShade();
        SetInteractable(coolTime() <= 0 && Sun::Value() >= m_Price);
    }
    // Must come after the battle check, which could otherwise switch the button on although no
    // handler would take the click.
    if (!OnSomeoneClickSlot()) SetInteractable(false);
}

void SeedPacket::ShowShade() {
    Image* shade = imageCdMask.Get();
    if (!shade) return;
    // The fill is the share of the cooldown still left: 15 of 30 gives 0.5. Testing plantCD > 0
    // keeps both 0 and the −1 mark out of the division.
    shade->SetFillAmount(inSeedBank && plantCD > 0 ? coolTime() / plantCD : 0);
}

// Touches only icon and price; plantCD is read from the template in Start. A packet whose plant
// doesn't resolve gets an empty icon and price 0.
void SeedPacket::Refresh() {
    if (const game::Plant* info = PlantOf(plant)) {
        ico(info->ico);
        price(info->price);
        return;
    }
    ico(PictureRef{});
    price(0);
}

// The number is kept apart from the label, so a packet without a label still knows its cost.
void SeedPacket::price(int value) {
    m_Price = value;
    if (Text* text = textPrice.Get()) text->SetText(std::to_string(value));
}

PictureRef SeedPacket::ico() const {
    const Image* icon = imageIco.Get();
    return icon ? icon->sprite : PictureRef{};
}

void SeedPacket::ico(const PictureRef& picture) {
    if (Image* icon = imageIco.Get()) icon->sprite = picture;
}

// Where a price label exists, its switch is the answer; m_IsFree is read only without one.
bool SeedPacket::isFree() const {
    const Text* text = textPrice.Get();
    return text ? !text->Enabled() : m_IsFree;
}

void SeedPacket::isFree(bool value) {
    m_IsFree = value;
    if (Text* text = textPrice.Get()) text->SetEnabled(!value);
}

PictureRef SeedPacket::stateIco() const {
    const Image* state = imageState.Get();
    return state ? state->sprite : PictureRef{};
}

// An empty picture hides the image as well, so no blank badge is drawn.
void SeedPacket::stateIco(const PictureRef& picture) {
    Image* state = imageState.Get();
    if (!state) return;
    state->SetEnabled(!picture.Empty());
    state->sprite = picture;
}

void SeedPacket::SetDisabled(bool value) {
    SetEnabled(!value);
    SetInteractable(!value);
    if (Text* text = textPrice.Get()) text->SetEnabled(!value);
    if (Image* cover = imageDisabled.Get()) cover->SetEnabled(value);
}

// Looks the button up when Start hasn't cached it yet. A packet with no button counts as
// interactable while it is active and enabled.
bool SeedPacket::Interactable() const {
    const Button* button = m_Button ? m_Button.Get() : GetComponent<Button>();
    return button ? button->IsInteractable() : IsActiveAndEnabled();
}

void SeedPacket::SetInteractable(bool value) {
    if (!m_Button) m_Button = GetComponent<Button>();
    if (Button* button = m_Button.Get()) button->SetInteractable(value);
}

void SeedPacket::OnClick() {
    if (disabled()) return;
    // A copy: the handler may install another one while it runs.
    ClickHandler handler = OnSomeoneClickSlot();
    if (handler) handler(*this);
    // Runs after the handler and puts the shovel back, so the shovel and a packet are not held
    // together after a click.
    if (ShovelBank::Current()) ShovelBank::SetShovelPicked(false);
}

void SeedPacket::OnBeginDrag(PointerEventData& /*data*/) {
    DrugPlantViewer* viewer = DrugPlantViewer::Current();
    // Refuses a second drag while the viewer already shows a plant, so one pointer image exists at
    // a time.
    if (!GeneralGameController::IsBattling() || !Interactable() || !viewer || viewer->druggingPlant()) return;
    // The drag selects the packet just as planting needs it: OnEndDrag passes no packet along and
    // relies on this selection.
    if (PacketSelectRect* selection = PacketSelectRect::Current()) selection->SetSelectedPacket(this);
    DrugPlantViewer::SetIsEnabled(true);
    viewer->SetDruggingPlant(plant.Get());
    if (ShovelBank::IsEnabled()) ShovelBank::SetShovelPicked(false);
    Log::Event("packet.drag", Owner().Name());
}

void SeedPacket::OnDrag(PointerEventData& data) {
    // Checked again on each move, since the battle can end or the sun be spent during the drag;
    // the image then stops following.
    if (!GeneralGameController::IsBattling() || !Interactable()) return;
    if (DrugPlantViewer* viewer = DrugPlantViewer::Current()) viewer->SetDruggingPosition(data.worldPosition);
}

void SeedPacket::OnEndDrag(PointerEventData& /*data*/) {
    DrugPlantViewer* viewer = DrugPlantViewer::Current();
    bool mayPlant = GeneralGameController::IsBattling() && Interactable();
    // The image goes whatever happened meanwhile, so none is left hanging on the screen.
    if (viewer) {
        viewer->SetDruggingPlant(nullptr);
        DrugPlantViewer::SetIsEnabled(false);
    }
    if (!mayPlant) return;
    if (PlantController* planting = PlantController::Current()) planting->PlantSelectedPacket();
}

void SeedPacket::OnPointerEnter(PointerEventData& /*data*/) {
    if (PacketTooltip* tooltip = PacketTooltip::Current()) tooltip->Show(*this);
}

void SeedPacket::OnPointerExit(PointerEventData& /*data*/) {
    if (PacketTooltip* tooltip = PacketTooltip::Current()) tooltip->Hide(*this);
}

// Returns null before anything is created or paid when there is no grid or the plant doesn't
// resolve. The cell itself isn't checked here, because the caller has already had it accepted.
Object* SeedPacket::Plant(Vec2i gridIndex) {
    GridSystem* grid = GridSystem::Current();
    Object* source = plant.Get();
    if (!grid || !source) return nullptr;
    const VornGrid* cell = grid->Cell(gridIndex);
    Vec2 at = grid->GetBasePosition(gridIndex);
    Object* planted = Instantiate(*source, Vec3(at, 0), 0.0f);
    // A plantCD of −1 becomes 0, which leaves the packet ready at once; 7.5 starts a wait of 7.5.
    coolTime(std::max(plantCD, 0.0f));
    if (!isFree()) Sun::SetValue(Sun::Value() - m_Price);
    // A cell that can't be found gets the dirt effect; only a known water cell splashes.
    if (FxProvider* fx = FxProvider::Current())
        fx->CreateFx(cell && cell->type == GridType::Water ? "WaterDrop" : "Dirt", at);
    Log::Event("plant.planted", source->Name() + " cell=" + std::to_string(gridIndex.x) + "," +
                                    std::to_string(gridIndex.y) + " sun=" + std::to_string(Sun::Value()));
    if (PacketSelectRect* selection = PacketSelectRect::Current()) selection->SetSelectedPacket(nullptr);
    // Comes last because the log, the selection and isFree still use this packet and its owner.
    if (isFree()) Destroy(&Owner());
    return planted;
}

VORN_REGISTER_COMPONENT(SeedPacket, "Game::SeedPacket",
                        [](TypeBuilder<SeedPacket>& t) { t.Method("OnClick", &SeedPacket::OnClick); });

}  // namespace vorn::game
