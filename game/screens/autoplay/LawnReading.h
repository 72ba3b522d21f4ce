#pragma once
// What the autoplayer sees of the battle, read once per decision: the zombies on the lawn by row
// and cell, those standing in the preview, and the player's own plants by what they are for.
#include <vector>

#include "engine/core/Core.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

class GridSystem;
class Plant;
class SeedPacket;

// What a packet's plant is for, as a player reads it off the card.
enum class PacketRole { Producer, Shooter, Wall, Instant, Other };

PacketRole RoleOfPlant(const Object& plant);
// A player sees and presses only what the picture shows (a chooser still sliding in is below it).
bool OnScreen(Vec2 world);
PacketRole RoleOf(const SeedPacket& packet);

struct ZombieSeen {
    Vec2 at;
    Vec2i cell;  // the column may lie right of the lawn
};

struct RowSeen {
    int zombies = 0;
    float nearestX = 1e9f;
    int nearestColumn = 1 << 20;
};

class LawnReading {
public:
    // Zombies of the zombie camp in the picture, by row, and the player's plants by row and role.
    void Read(GridSystem& grid);
    // The kinds standing in the preview (the street before the battle): one each.
    static int PreviewKinds();

    const std::vector<ZombieSeen>& Zombies() const { return m_Zombies; }
    const RowSeen& Row(int row) const { return m_Rows[static_cast<size_t>(row)]; }
    int Rows() const { return static_cast<int>(m_Rows.size()); }
    // The player's plants of a role in a row.
    int Count(int row, PacketRole role) const;
    int Count(PacketRole role) const;
    // Zombies within `reach` cells of `cell` (reach −1: the whole row).
    int ZombiesNear(Vec2i cell, int reach) const;
    bool ZombieIn(Vec2i cell) const { return ZombiesNear(cell, 0) > 0; }
    bool Free(Vec2i cell) const;

private:
    static constexpr size_t kRoles = static_cast<size_t>(PacketRole::Other) + 1;
    GridSystem* m_Grid = nullptr;
    std::vector<ZombieSeen> m_Zombies;
    std::vector<RowSeen> m_Rows;
    std::vector<int> m_Plants;  // by row, then role
};

}  // namespace vorn::game
