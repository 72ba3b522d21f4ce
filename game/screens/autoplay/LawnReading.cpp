/*
 * Takes a snapshot of the battle for the autoplayer's decisions and sorts plants into roles by the
 * components they carry. Read rebuilds the zombie list, the per-row summaries and the plant counts
 * together, and the counting queries then answer from those tables without touching the scene.
 * Free is different: it asks the grid kept by Read, so Read has to come first and that grid must
 * outlive the queries.
 */
#include "game/screens/autoplay/LawnReading.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/plants/Bomb.h"
#include "game/actors/plants/FlowerPot.h"
#include "game/actors/plants/Imitater.h"
#include "game/actors/plants/Lilypad.h"
#include "game/actors/plants/Pitcher.h"
#include "game/actors/plants/PlantCell.h"
#include "game/actors/plants/PotatoMine.h"
#include "game/actors/plants/Pumpkin.h"
#include "game/actors/plants/Shooter.h"
#include "game/actors/plants/SpikeMine.h"
#include "game/actors/plants/Squash.h"
#include "game/actors/plants/SunProducer.h"
#include "game/actors/plants/Torchwood.h"
#include "game/actors/zombies/Zombie.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/lawn/GridSystem.h"

namespace vorn::game {

// The right and bottom edges are exclusive: with area.x 0 and area.w 800, x 799.5 is inside and
// 800 is not. Without a render module there is no picture to test against, so every point passes.
bool OnScreen(Vec2 world) {
    Vec2 at = Input::WorldToScreen(world);
    RenderModule* render = Runtime::Current().GetModule<RenderModule>();
    if (!render) return true;
    SDL_Rect area = render->Picture();
    return at.x >= static_cast<float>(area.x) && at.y >= static_cast<float>(area.y) &&
           at.x < static_cast<float>(area.x + area.w) && at.y < static_cast<float>(area.y + area.h);
}

// The first match wins, so the order of the tests decides for plants with several components. One
// with both PotatoMine and SpikeMine fails the Instant test and ends as Other. Wall is what
// remains: a Plant that matched nothing before.
PacketRole RoleOfPlant(const Object& plant) {
    if (plant.GetComponent<SunProducer>()) return PacketRole::Producer;
    if (plant.GetComponent<Shooter>() || plant.GetComponent<Pitcher>()) return PacketRole::Shooter;
    // Once: a blast, a crush or a mine that goes off under the first zombie.
    if (plant.GetComponent<Bomb>() || plant.GetComponent<Squash>() ||
        (plant.GetComponent<PotatoMine>() && !plant.GetComponent<SpikeMine>()))
        return PacketRole::Instant;
    if (plant.GetComponent<Torchwood>() || plant.GetComponent<Pumpkin>() || plant.GetComponent<FlowerPot>() ||
        plant.GetComponent<Lilypad>() || plant.GetComponent<Imitater>() || plant.GetComponent<SpikeMine>())
        return PacketRole::Other;
    return plant.GetComponent<Plant>() ? PacketRole::Wall : PacketRole::Other;
}

PacketRole RoleOf(const SeedPacket& packet) {
    const Object* plant = packet.plant.Get();
    return plant ? RoleOfPlant(*plant) : PacketRole::Other;
}

void LawnReading::Read(GridSystem& grid) {
    m_Grid = &grid;
    m_Zombies.clear();
    // A row without zombies keeps the RowSeen defaults, whose huge nearestX and nearestColumn make
    // it compare as farther than any lawn column.
    m_Rows.assign(static_cast<size_t>(grid.Rows()), RowSeen{});
    // One flat table, indexed row * kRoles + role: with five roles, walls (2) of row 2 are at 2 *
    // 5 + 2 = 12.
    m_Plants.assign(static_cast<size_t>(grid.Rows()) * kRoles, 0);
    // Each occupied slot adds one, so a cell with plants in two slots counts twice.
    for (int y = 0; y < grid.Rows(); ++y)
        for (int x = 0; x < grid.Columns(); ++x)
            if (const VornGrid* cell = grid.Cell(Vec2i{x, y}))
                for (int slot = 0; slot < kPlantTypeCount; ++slot)
                    if (Plant* plant = PlantIn(*cell, static_cast<PlantType>(slot)); plant)
                        ++m_Plants[static_cast<size_t>(y) * kRoles +
                                   static_cast<size_t>(RoleOfPlant(plant->Owner()))];
    Runtime::Current().Instances().ForEach(InstanceRegistry::KindId<Zombie>(), [&](Component& c) {
        auto& zombie = static_cast<Zombie&>(c);
        if (!zombie.isAlive() || zombie.camp != Camp::ZOMBIE || !zombie.Owner().ActiveInHierarchy()) return;
        Vec2 at = zombie.Owner().GetTransform().Position().xy();
        int row = zombie.GetRow();
        // As soon as it walks into the picture.
        if (!grid.ContainsRow(row) || !OnScreen(at)) return;
        // The row's base height replaces the zombie's own y, so the lookup gets a point on the row
        // that GetRow gave.
        int column = grid.GetGridIndex(Vec2{at.x, grid.GetBaseY(row)}).x;
        m_Zombies.push_back({at, {column, row}});
        RowSeen& seen = m_Rows[static_cast<size_t>(row)];
        ++seen.zombies;
        if (at.x < seen.nearestX) {
            seen.nearestX = at.x;
            seen.nearestColumn = column;
        }
    });
}

int LawnReading::PreviewKinds() {
    // Before the battle the only zombies standing are the preview's, off the lawn to the right.
    int kinds = 0;
    Runtime::Current().Instances().ForEach(InstanceRegistry::KindId<Zombie>(), [&](Component& c) {
        auto& zombie = static_cast<Zombie&>(c);
        if (zombie.camp == Camp::ZOMBIE && zombie.Owner().ActiveInHierarchy()) ++kinds;
    });
    return kinds;
}

int LawnReading::Count(int row, PacketRole role) const {
    return m_Plants[static_cast<size_t>(row) * kRoles + static_cast<size_t>(role)];
}

int LawnReading::Count(PacketRole role) const {
    int n = 0;
    for (int r = 0; r < Rows(); ++r) n += Count(r, role);
    return n;
}

// Distance is taken per axis, so reach 1 round column 4, row 2 covers columns 3 to 5 of rows 1 to
// 3, diagonals included.
int LawnReading::ZombiesNear(Vec2i cell, int reach) const {
    return static_cast<int>(std::count_if(m_Zombies.begin(), m_Zombies.end(), [&](const ZombieSeen& z) {
        if (reach < 0) return z.cell.y == cell.y;
        return std::abs(z.cell.y - cell.y) <= reach && std::abs(z.cell.x - cell.x) <= reach;
    }));
}

bool LawnReading::Free(Vec2i cell) const {
    const VornGrid* c = m_Grid->Cell(cell);
    return c && c->isEmpty();
}

}  // namespace vorn::game
