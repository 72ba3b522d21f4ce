/*
 * Ties a creature to the lawn grid from planting to death. Before planting, CanPlant runs on the
 * template and tests the cell's slots, obstacle and ground. Once placed, Start claims the slot and
 * applies the player's talents, and Update removes the plant after it dies. Damage looks up the
 * same slots, so a hit may be handed to a neighbour in the cell before the plant takes it itself.
 */
#include "game/actors/plants/Plant.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/platform/FloatText.h"
#include "game/actors/creatures/IDamageHolder.h"
#include "game/actors/plants/PlantCell.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/MessageView.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

VORN_REGISTER_COMPONENT_PLAIN(Plant, "Game::Plant");

namespace {

// Returns false so that a check can show its reason and refuse in one statement.
bool Refuse(const std::string& message) {
    MessageView::ShowRefusal(message);
    return false;
}

// Accepts null, so callers can pass the result of a slot lookup directly.
bool SameCampAlive(const Plant* other, Camp camp) {
    return other && other->isAlive() && other->camp == camp;
}

}  // namespace

void Plant::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("tags", tags);
    v.Field("price", price);
    v.Field("plantCD", plantCD);
    v.Field("ico", ico);
    v.Field("type", type);
    v.Field("plantingGround", plantingGround);
    v.Field("basePlant", basePlant);
    v.Field("canOverlap", canOverlap);
    v.Field("idleWhileDragging", idleWhileDragging);
    v.Field("getHitObject", getHitObject);
    v.Field("needToTakeRoot", needToTakeRoot);
}

void Plant::Start() {
    Super::Start();
    if (!canOverlap)
        if (VornGrid* cell = MyCell()) cell->Set(type, this);
    // Talents belong to the player, so plants fighting for another camp keep their base values.
    if (camp != Camp::PLANT) return;
    if (const Player* player = PlayerManager::CurrentPlayer()) {
        TalentPlantTarget target{attribute, maxHp, tags, TalentSpawnInterval()};
        // Kept from before the talents are applied, so that the log can show both values.
        float baseHp = maxHp;
        if (player->talantTree.ChangePlantAttribute(target)) {
            // Health is filled up to the new maximum; otherwise the plant would start with the
            // amount from before the talents.
            hp(maxHp);
            Log::Event("plant.talents", Owner().Name() + " hp=" + ShortestDecimalText(maxHp) +
                                            " base=" + ShortestDecimalText(baseHp));
        }
    }
}

void Plant::Update() {
    Super::Update();
    // The flag makes sure the removal is requested once, even if Update runs again on the dead
    // plant.
    if (!isAlive() && !m_SelfDestroyed) {
        m_SelfDestroyed = true;
        Destroy(&Owner());
    }
}

void Plant::SortLayer() {
    if (GridSystem* grid = GridSystem::Current()) {
        grid->SortPlantLayer(*this);
        SortEquipment();
    }
}

bool Plant::HaveTag(PlantTag tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

VornGrid* Plant::MyCell() const {
    GridSystem* grid = GridSystem::Current();
    return grid ? grid->Cell(GetTransform().Position().xy()) : nullptr;
}

std::string Plant::ObstacleRefusal(const Object& obstacle) {
    if (obstacle.Tag() == "Untagged" || obstacle.Tag().empty()) return GameText::Get(texts::kPlantNotHere);
    return GameText::Format(texts::kPlantNotOnObstacle, obstacle.Tag());
}

bool Plant::CanPlant(VornGrid& cell) {
    return BaseCanPlant(cell);
}

bool Plant::BaseCanPlant(VornGrid& cell) {
    // An upgrade depends on its base plant alone: ground, obstacle and overlap are not looked at,
    // as the base already stands there. A true answer has already removed the base, so this is no
    // harmless question to ask twice.
    if (!basePlant.empty()) {
        Plant* base = PlantIn(cell, PlantType::Normal);
        if (!base || base->name != basePlant)
            return Refuse(GameText::Format(texts::kPlantOnlyOnBase, name, basePlant));
        // Replaced during the check itself: the upgrade takes the base plant's slot.
        cell.Set(PlantType::Normal, nullptr);
        Destroy(&base->Owner());
        return true;
    }
    // Only the slot of this plant's own type has to be free, which is how a shell, a pad and a
    // normal plant can share a cell.
    if (cell[type]) return Refuse(GameText::Get(texts::kPlantOverlap));
    if (Object* obstacle = cell.obstacle.Get()) return Refuse(ObstacleRefusal(*obstacle));
    const GridType ground = plantingGround, terrain = cell.type;
    VornObject* pallet = cell[PlantType::Pallet];
    // Plants for water or hard ground need the bare surface, so soil and any pallet both refuse
    // them.
    if ((ground == GridType::Water || ground == GridType::HardGround) &&
        (terrain == GridType::Soil || pallet)) {
        std::string groundName =
            GameText::Get(ground == GridType::Water ? texts::kPlantGroundWater : texts::kPlantGroundHard);
        return Refuse(GameText::Format(texts::kPlantOnlyOnGround, name, groundName));
    }
    if (terrain == GridType::Water && ground != GridType::Water && !pallet)
        return Refuse(GameText::Get(texts::kPlantNeedLilypad));
    if (terrain == GridType::HardGround && ground != GridType::HardGround) {
        Vec2 offset = pallet ? pallet->GetTransform().Position().xy() - cell.basePosition() : Vec2{};
        // The pallet must stand on the cell's base position to within 0.00001 units, as the
        // squared distance is compared. One shifted by 0.001 gives 0.000001 and is refused.
        bool potOnBase = pallet && offset.x * offset.x + offset.y * offset.y < 1e-10f;
        if (!potOnBase) return Refuse(GameText::Get(texts::kPlantNeedFlowerPot));
    }
    // Such a plant may use a pallet only where the terrain already suits it; a soil plant on a pad
    // over water is refused here.
    if (needToTakeRoot && ground != terrain && pallet)
        return Refuse(GameText::Format(texts::kPlantTakeRoot, name));
    // The first column has no left neighbour. In the others, a wide plant there reaches into this
    // cell although the cell's own slot is empty.
    if (cell.index.x > 0) {
        if (GridSystem* grid = GridSystem::Current())
            if (VornGrid* left = grid->Cell(cell.index.x - 1, cell.index.y)) {
                Plant* wide = PlantIn(*left, PlantType::Normal);
                if (wide && wide->CoversCellToRight()) return Refuse(GameText::Get(texts::kPlantOverlap));
            }
    }
    return true;
}

void Plant::OnGetDamage(Damage damage, IDamageHolder* damageHolder) {
    const Vec2 from = damageHolder ? damageHolder->GetDamagePosition() : Vec2{};
    // A hit is passed on only when its source has a position; one at exactly (0, 0) counts as
    // having none. Armour is not among the passing types, so a hit handed to the shell stays
    // there.
    bool passable = m_TransferDamage && (type == PlantType::Normal || type == PlantType::Pallet) &&
                    damageHolder && (from.x != 0 || from.y != 0);
    if (VornGrid* cell = passable ? MyCell() : nullptr) {
        Plant* shell = PlantIn(*cell, PlantType::Armor);
        // The shell comes first and covers the pad as well as the normal plant, but a hit whose
        // damage position has y above 0 goes past it.
        if (shell != this && SameCampAlive(shell, camp) && from.y <= 0) {
            shell->OnGetDamage(damage, damageHolder);
            return;
        }
        // Only a pad hands hits upwards. The carried plant runs this method too, but as a normal
        // plant it has nobody further to pass to, so the chain ends.
        Plant* carried = type == PlantType::Pallet ? PlantIn(*cell, PlantType::Normal) : nullptr;
        if (carried != this && SameCampAlive(carried, camp)) {
            carried->OnGetDamage(damage, damageHolder);
            return;
        }
    }
    if (Object* hitObject = getHitObject.Get()) {
        auto* attacker = dynamic_cast<Creature*>(damageHolder);
        // The hit effect appears only for a zombie's attack, half a unit above the plant, and only
        // on the plant that really takes the hit.
        if (attacker && attacker->IsZombie())
            Instantiate(*hitObject, Vec3(GetTransform().Position().xy() + Vec2{0, 0.5f}, 0));
    }
    Super::OnGetDamage(damage, damageHolder);
}

void Plant::OnGetDamageWithoutTransfer(Damage damage, IDamageHolder* damageHolder) {
    // The flag is down for this one call and put back afterwards, so later hits are passed on
    // again.
    m_TransferDamage = false;
    OnGetDamage(damage, damageHolder);
    m_TransferDamage = true;
}

}  // namespace vorn::game
