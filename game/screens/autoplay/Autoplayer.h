#pragma once
// The autoplayer: plays a level through pointer presses a player could make, deciding each
// frame from what the screen shows (zombies on the lawn, sun lying, its packets' readiness and
// price, its own plants, the counter). It never reads the schedule or the random generator.
// One plain strategy: collect sun a second after it lands; fill the chooser's bank by kind
// (producers, shooters, walls, the rest); build producers early; defend the threatened rows,
// shooters at the back and walls before them; replace what was eaten. At least 0.3 s of game
// time passes between two actions.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/ScriptedRun.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

class SeedPacket;
class Sun;

// What a packet's plant is for, as a player reads it off the card.
enum class PacketRole { Producer, Shooter, Wall, Other };

class Autoplayer final : public RunDriver {
public:
    static constexpr int kActionGap = 18;      // frames between two actions (0.3 s)
    static constexpr int kSunRestFrames = 60;  // a sun lies this long before it is taken
    static constexpr int kMaxProducers = 8;

    void BeforeFrame(int64_t frame) override;
    bool Done() const override { return m_Done; }

    static PacketRole RoleOf(const SeedPacket& packet);

private:
    struct LyingSun {
        Ref<Sun> sun;
        Vec2 at;
        int64_t stillSince = 0;
    };

    void Click(Vec2 world);
    void WatchSun(int64_t frame);
    bool TakeSun(int64_t frame);
    bool Choose();
    bool Battle();
    bool Plant(SeedPacket& packet, Vec2i cell);
    SeedPacket* Ready(PacketRole role) const;
    void Finish(bool won);

    int64_t m_Frame = 0;
    int64_t m_NextAction = 0;
    bool m_Done = false;
    bool m_BattleSeen = false;
    // The press waiting for its release next frame.
    bool m_Pressed = false;
    Vec2 m_PressAt;
    // The cell the armed packet goes to next.
    bool m_Armed = false;
    Vec2i m_ArmedCell;
    int m_SunGathered = 0;
    int m_Planted = 0;
    std::vector<LyingSun> m_Suns;
    std::vector<const SeedPacket*> m_PressedPackets;  // in the chooser
    std::vector<Ref<Object>> m_Mowers;
};

}  // namespace vorn::game
