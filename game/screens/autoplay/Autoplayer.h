#pragma once
// The autoplayer: plays a level through pointer presses a player could make, deciding each
// frame from what the screen shows (zombies on the lawn and in the preview, sun lying, its
// packets' readiness and price, its own plants, the counter). It never reads the schedule or
// the random generator. One plain strategy for every level and deck, in this order:
//   collect sun a second after it lands;
//   instant plants on crowds (a blast on three zombies or more, or on the zombie next to the house);
//   replace what was eaten, where it stood;
//   defend the threatened rows, nearest zombie first: shooters at the back, a wall before them;
//   a row where zombies stand still at a wall and no shooter fires gets a shooter anywhere behind
//   the wall, and when no cell is free, a producer of that row is dug up for one;
//   producers early (fewer the more kinds of zombie the preview showed), then spare shooters.
// At least 0.3 s of game time passes between two actions.
//
// The chooser: the packets `--deck` names, in its order; else (and to fill a bank the chooser
// wants full) one packet of each role — producer, shooter, wall, instant — then the rest by
// role in that order and the others last, each in the chooser's order.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/ScriptedRun.h"
#include "game/rules/Vec2i.h"
#include "game/screens/autoplay/LawnReading.h"

namespace vorn::game {

class LawnMower;
class SeedPacket;
class Sun;

class Autoplayer final : public RunDriver {
public:
    static constexpr int kActionGap = 18;      // frames between two actions (0.3 s)
    static constexpr int kLookGap = 6;         // frames between two looks that found nothing to do
    static constexpr int kSunRestFrames = 60;  // a sun lies this long before it is taken
    static constexpr int kMaxProducers = 8;
    static constexpr int kStallFrames = 300;  // a zombie still this long at a wall is held there

    // `deck`: packet names to choose, comma-separated; empty for the chooser rule.
    explicit Autoplayer(const std::string& deck = {});

    void BeforeFrame(int64_t frame) override;
    bool Done() const override { return m_Done; }

private:
    struct LyingSun {
        Ref<Sun> sun;
        Vec2 at;
        int64_t stillSince = 0;
    };
    struct Placed {
        Vec2i cell;
        PacketRole role;
        bool seen = false;  // it stands there (the press was taken)
        bool lost = false;  // it stood there and was eaten
    };
    struct RowWatch {
        float nearestX = 1e9f;
        int64_t stillSince = 0;
    };

    // False, pressing nothing, when the point is off the picture.
    bool Click(Vec2 world);
    void WatchSun(int64_t frame);
    bool TakeSun(int64_t frame);
    bool Choose();
    std::vector<SeedPacket*> Wishes() const;
    bool Battle();
    bool Instant(const LawnReading& lawn);
    bool Replace(const LawnReading& lawn);
    bool Defend(const LawnReading& lawn);
    bool Unstall(const LawnReading& lawn, int row);
    bool Plant(SeedPacket& packet, Vec2i cell);
    bool Shovel(Vec2i cell);
    void WatchRows(const LawnReading& lawn);
    void NoteLosses(const LawnReading& lawn);
    SeedPacket* Ready(PacketRole role) const;
    // The dearest price on the bank's packets of the role (0 for none).
    int Price(PacketRole role) const;
    // Buying it leaves the sun kept for a shooter a threatened row waits for.
    bool Affords(const SeedPacket& packet) const;
    // The bank or belt holds a packet of the role, ready or not.
    bool Holds(PacketRole role) const;
    std::span<const int> ShooterColumns() const;
    void Finish(bool won);

    std::vector<std::string> m_Deck;
    int64_t m_Frame = 0;
    int64_t m_NextAction = 0;
    bool m_Done = false;
    // The press waiting for its release next frame.
    bool m_Pressed = false;
    Vec2 m_PressAt;
    // The cell the armed packet (or the picked-up shovel) goes to next.
    enum class Armed { None, Packet, Shovel } m_Armed = Armed::None;
    Vec2i m_ArmedCell;
    PacketRole m_ArmedRole = PacketRole::Other;
    int m_Reserve = 0;  // sun kept for a shooter this decision
    int m_SunGathered = 0;
    int m_Lost = 0;
    int m_PreviewKinds = 0;
    Vec2 m_ChooserAt;
    int64_t m_ChooserStillSince = 0;
    std::vector<LyingSun> m_Suns;
    std::vector<const SeedPacket*> m_PressedPackets;  // in the chooser
    std::vector<Placed> m_Placed;
    std::vector<RowWatch> m_RowWatch;
    std::vector<Ref<LawnMower>> m_Mowers;  // standing when the battle began
    bool m_MowersCounted = false;
};

}  // namespace vorn::game
