#include "game/screens/autoplay/Autoplayer.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/Jalapeno.h"
#include "game/battle/BattleContext.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/LawnMower.h"
#include "game/battle/PlantController.h"
#include "game/battle/ShovelOffController.h"
#include "game/battle/seeds/ConveyorBelt.h"
#include "game/battle/seeds/SeedBank.h"
#include "game/battle/seeds/SeedChooser.h"
#include "game/battle/seeds/ShovelBank.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/dialogs/EnsureDialog.h"

namespace vorn::game {

namespace {

// Where a press hits it: the middle of a screen element's rectangle, else its position.
Vec2 WorldOf(const Component& c) {
    if (const RectTransform* rect = c.Owner().GetComponent<RectTransform>()) {
        Vec2 corners[4];
        rect->WorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    return c.Owner().GetTransform().Position().xy();
}

// The columns each role is planted in, best first.
constexpr std::array<int, 2> kProducerColumns{0, 1};
// Shooters stand before the producers; without producers as far back as they can, for more shots.
constexpr std::array<int, 4> kShooterColumns{2, 3, 1, 4};
constexpr std::array<int, 4> kLoneShooterColumns{0, 1, 2, 3};
// A blast on this many zombies is worth its packet; one next to the house always is.
constexpr int kCrowd = 3;
constexpr int kHouseColumns = 2;

std::vector<std::string> SplitDeck(const std::string& deck) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < deck.size()) {
        size_t end = std::min(deck.find(',', start), deck.size());
        if (end > start) names.push_back(deck.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace

Autoplayer::Autoplayer(const std::string& deck) : m_Deck(SplitDeck(deck)) {}

bool Autoplayer::Click(Vec2 world) {
    if (!OnScreen(world)) return false;
    ScriptedInputEvent down;
    down.kind = ScriptedInputEvent::Kind::PointerDown;
    down.world = true;
    down.position = world;
    ScriptedInput::Deliver(down);
    m_Pressed = true;
    m_PressAt = world;
    m_NextAction = m_Frame + kActionGap;
    return true;
}

void Autoplayer::BeforeFrame(int64_t frame) {
    m_Frame = frame;
    if (m_Pressed) {
        ScriptedInputEvent up;
        up.kind = ScriptedInputEvent::Kind::PointerUp;
        up.world = true;
        up.position = m_PressAt;
        ScriptedInput::Deliver(up);
        m_Pressed = false;
    }
    auto* course = dynamic_cast<GeneralGameController*>(GameController::Current());
    if (!course || m_Done) return;
    BattleState state = course->State();
    if (state == BattleState::Won || state == BattleState::Lost) {
        Finish(state == BattleState::Won);
        return;
    }
    if (state == BattleState::Battling && !std::exchange(m_MowersCounted, true))
        for (LawnMower* mower : Runtime::Current().FindObjectsOfType<LawnMower>(true))
            m_Mowers.push_back(Ref<LawnMower>(mower));
    if (state == BattleState::Battling) WatchSun(frame);
    // A press on a panel still sliding in would miss: the chooser is pressed once it stands.
    if (SeedChooser* chooser = SeedChooser::Current(); chooser && state == BattleState::Choosing) {
        Vec2 at = WorldOf(*chooser);
        if (at != m_ChooserAt) m_ChooserStillSince = frame;
        m_ChooserAt = at;
        if (frame - m_ChooserStillSince < 2) return;
    }
    if (frame < m_NextAction) return;
    if (state == BattleState::Choosing)
        Choose();
    else if (state == BattleState::Battling && !Battle())
        m_NextAction = frame + kLookGap;
}

void Autoplayer::WatchSun(int64_t frame) {
    // Forget what was collected or is gone, then note where each pickup lies and since when.
    std::erase_if(m_Suns, [](const LyingSun& s) { return !s.sun || s.sun->collected(); });
    Runtime::Current().Instances().ForEach(InstanceRegistry::KindId<Sun>(), [&](Component& c) {
        auto& sun = static_cast<Sun&>(c);
        if (sun.collected() || !sun.Owner().ActiveInHierarchy()) return;
        Vec2 at = WorldOf(sun);
        auto known = std::find_if(m_Suns.begin(), m_Suns.end(),
                                  [&](const LyingSun& s) { return s.sun.Get() == &sun; });
        if (known == m_Suns.end()) {
            m_Suns.push_back({Ref<Sun>(&sun), at, frame});
        } else if (known->at != at) {
            known->at = at;
            known->stillSince = frame;
        }
    });
}

bool Autoplayer::TakeSun(int64_t frame) {
    for (const LyingSun& s : m_Suns) {
        if (frame - s.stillSince < kSunRestFrames) continue;
        if (!Click(s.at)) continue;
        m_SunGathered += s.sun->price;
        return true;
    }
    return false;
}

std::vector<SeedPacket*> Autoplayer::Wishes() const {
    SeedChooser* chooser = SeedChooser::Current();
    std::vector<SeedPacket*> wishes;
    auto wish = [&](SeedPacket* packet) {
        if (std::find(wishes.begin(), wishes.end(), packet) == wishes.end()) wishes.push_back(packet);
    };
    for (const std::string& name : m_Deck)
        for (const Ref<SeedPacket>& packet : chooser->Packets())
            if (packet && packet->Owner().Name() == name) wish(packet.Get());
    constexpr PacketRole kRoles[] = {PacketRole::Producer, PacketRole::Shooter, PacketRole::Wall,
                                     PacketRole::Instant, PacketRole::Other};
    // One of each kept role first, so a bank of eight from many packets is never all walls.
    for (size_t round = 0; round < 2; ++round)
        for (PacketRole role : kRoles) {
            if (round == 0 && role == PacketRole::Other) continue;
            for (const Ref<SeedPacket>& packet : chooser->Packets()) {
                if (!packet || RoleOf(*packet) != role) continue;
                bool taken = std::find(wishes.begin(), wishes.end(), packet.Get()) != wishes.end();
                if (round == 0 && taken) break;
                wish(packet.Get());
                if (round == 0) break;
            }
        }
    return wishes;
}

bool Autoplayer::Choose() {
    if (auto* dialog = EnsureDialog::Current(); dialog && dialog->Owner().ActiveInHierarchy()) {
        return dialog->textPositive && Click(WorldOf(*dialog->textPositive));
    }
    SeedChooser* chooser = SeedChooser::Current();
    SeedBank* bank = SeedBank::Current();
    if (!chooser || !bank || bank->Flying()) return false;
    m_PreviewKinds = std::max(m_PreviewKinds, LawnReading::PreviewKinds());
    for (const std::string& name : m_Deck) {
        const auto& packets = chooser->Packets();
        if (std::none_of(packets.begin(), packets.end(),
                         [&](const Ref<SeedPacket>& p) { return p && p->Owner().Name() == name; })) {
            Log::Error("autoplay: --deck names '" + name + "', which the chooser does not show");
            m_Done = true;
            return false;
        }
    }
    if (chooser->CanStart()) return chooser->startButton && Click(WorldOf(*chooser->startButton));
    // A packet that did not go into the bank when pressed is not pressed again.
    auto offered = [&](const SeedPacket& packet) {
        // As the chooser counts what it offers: a packet on a hidden page is offered too.
        const Button* button = packet.GetComponent<Button>();
        return !packet.inSeedBank && packet.Owner().ActiveSelf() && !packet.disabled() &&
               (!button || button->Interactable()) &&
               std::find(m_PressedPackets.begin(), m_PressedPackets.end(), &packet) == m_PressedPackets.end();
    };
    // Pages show one at a time: a packet on the page shown is pressed, else the tab of its page.
    RadioGroup* tabs = chooser->activeGroupSelector();
    size_t shown = tabs ? static_cast<size_t>(std::max(tabs->selectedIndex(), 0)) : 0;
    std::vector<Button*> tabButtons;
    if (tabs) tabButtons = tabs->Owner().GetComponentsInChildren<Button>();
    // The page a packet is on; one past the pages for a packet on none (always shown).
    auto pageOf = [&](const SeedPacket& packet) {
        for (const Transform* t = &packet.Owner().GetTransform(); t; t = t->Parent())
            for (size_t page = 0; page < chooser->packetGroups.size(); ++page)
                if (const RectTransform* group = chooser->packetGroups[page].Get();
                    group && &group->Owner().GetTransform() == t)
                    return page;
        return chooser->packetGroups.size();
    };
    for (SeedPacket* packet : Wishes()) {
        if (!offered(*packet)) continue;
        size_t page = pageOf(*packet);
        if (page == shown || page == chooser->packetGroups.size()) {
            if (!Click(WorldOf(*packet))) return false;
            m_PressedPackets.push_back(packet);
            return true;
        }
        if (page < tabButtons.size()) return Click(WorldOf(*tabButtons[page]));
    }
    return false;
}

SeedPacket* Autoplayer::Ready(PacketRole role) const {
    auto fits = [&](SeedPacket* packet) {
        return packet && packet->Interactable() && RoleOf(*packet) == role;
    };
    if (SeedBank* bank = SeedBank::Current(); bank && bank->Owner().ActiveInHierarchy())
        for (int i = 0; i < bank->packetCount(); ++i)
            if (SeedPacket* packet = bank->Item(i); fits(packet)) return packet;
    if (ConveyorBelt* belt = ConveyorBelt::Current(); belt && belt->Owner().ActiveInHierarchy())
        for (int i = 0; i < belt->packetCount(); ++i)
            if (SeedPacket* packet = belt->Item(i); fits(packet)) return packet;
    return nullptr;
}

int Autoplayer::Price(PacketRole role) const {
    int price = 0;
    auto look = [&](auto* packets) {
        if (!packets || !packets->Owner().ActiveInHierarchy()) return;
        for (int i = 0; i < packets->packetCount(); ++i)
            if (SeedPacket* packet = packets->Item(i); packet && RoleOf(*packet) == role)
                price = std::max(price, packet->price());
    };
    look(SeedBank::Current());
    return price;
}

bool Autoplayer::Affords(const SeedPacket& packet) const {
    if (m_Reserve <= 0) return true;
    const BattleContext* counter = BattleContext::Current();
    return !counter || counter->SunValue() - packet.price() >= m_Reserve;
}

bool Autoplayer::Holds(PacketRole role) const {
    auto holds = [role](auto* packets) {
        if (!packets || !packets->Owner().ActiveInHierarchy()) return false;
        for (int i = 0; i < packets->packetCount(); ++i)
            if (SeedPacket* packet = packets->Item(i); packet && RoleOf(*packet) == role) return true;
        return false;
    };
    return holds(SeedBank::Current()) || holds(ConveyorBelt::Current());
}

std::span<const int> Autoplayer::ShooterColumns() const {
    if (Holds(PacketRole::Producer)) return kShooterColumns;
    return kLoneShooterColumns;
}

bool Autoplayer::Plant(SeedPacket& packet, Vec2i cell) {
    if (!Click(WorldOf(packet))) return false;
    m_Armed = Armed::Packet;
    m_ArmedCell = cell;
    m_ArmedRole = RoleOf(packet);
    return true;
}

bool Autoplayer::Shovel(Vec2i cell) {
    ShovelBank* shovel = ShovelBank::Current();
    if (!shovel || !shovel->Owner().ActiveInHierarchy()) return false;
    if (!Click(WorldOf(*shovel))) return false;
    m_Armed = Armed::Shovel;
    m_ArmedCell = cell;
    return true;
}

bool Autoplayer::Battle() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return false;
    if (m_Armed != Armed::None) {
        Armed armed = std::exchange(m_Armed, Armed::None);
        // The packet is armed exactly while the planting system listens for the lawn press; the
        // shovel while its icon is out of the bank.
        PlantController* planting = PlantController::Current();
        if (armed == Armed::Packet && planting && planting->Enabled() &&
            Click(grid->GetCenterPosition(m_ArmedCell))) {
            std::erase_if(m_Placed, [&](const Placed& p) { return p.cell == m_ArmedCell; });
            if (m_ArmedRole != PacketRole::Instant) m_Placed.push_back({m_ArmedCell, m_ArmedRole});
            return true;
        }
        if (armed == Armed::Shovel && ShovelBank::ShovelPicked() &&
            Click(grid->GetCenterPosition(m_ArmedCell))) {
            std::erase_if(m_Placed, [&](const Placed& p) { return p.cell == m_ArmedCell; });
            return true;
        }
    }
    if (TakeSun(m_Frame)) return true;
    LawnReading lawn;
    lawn.Read(*grid);
    NoteLosses(lawn);
    WatchRows(lawn);
    m_Reserve = 0;
    if (Instant(lawn) || Defend(lawn) || Replace(lawn)) return true;

    if (SeedPacket* producer = Ready(PacketRole::Producer); producer && Affords(*producer)) {
        // A longer line-up in the preview leaves less time to grow an economy.
        int most = std::max(4, kMaxProducers - m_PreviewKinds / 2);
        const int rows = lawn.Rows();
        if (lawn.Count(PacketRole::Producer) < most)
            for (int x : kProducerColumns)
                for (int r = 0; r < rows; ++r)
                    if (Vec2i cell{x, (r + rows / 2) % rows}; lawn.Free(cell)) return Plant(*producer, cell);
    }
    // Spare sun: a shooter in every row, then a second. Without an income of its own the sun is
    // kept for the rows the zombies come in.
    if (SeedPacket* shooter = Ready(PacketRole::Shooter); shooter && Holds(PacketRole::Producer))
        for (int want = 1; want <= 2; ++want)
            for (int i = 0; i < lawn.Rows(); ++i)
                if (int r = (i + lawn.Rows() / 2) % lawn.Rows(); lawn.Count(r, PacketRole::Shooter) < want)
                    for (int x : ShooterColumns())
                        if (lawn.Free({x, r})) return Plant(*shooter, {x, r});
    return false;
}

void Autoplayer::NoteLosses(const LawnReading& lawn) {
    // A plant that stood and is gone was eaten (what was dug up left the list when it was).
    for (Placed& p : m_Placed) {
        bool standing = !lawn.Free(p.cell);
        if (standing) p.seen = true;
        if (p.seen && !standing) {
            ++m_Lost;
            p.seen = false;
            p.lost = true;
        }
    }
}

void Autoplayer::WatchRows(const LawnReading& lawn) {
    m_RowWatch.resize(static_cast<size_t>(lawn.Rows()));
    for (int r = 0; r < lawn.Rows(); ++r) {
        RowWatch& watch = m_RowWatch[static_cast<size_t>(r)];
        float x = lawn.Row(r).nearestX;
        // Moved (or a new nearest zombie): the clock starts again.
        if (std::abs(x - watch.nearestX) > 0.05f) {
            watch.nearestX = x;
            watch.stillSince = m_Frame;
        }
    }
}

bool Autoplayer::Instant(const LawnReading& lawn) {
    SeedPacket* instant = Ready(PacketRole::Instant);
    if (!instant) return false;
    const Object* plant = instant->plant.Get();
    // A row blast counts the row; a bomb the cells round it; a crush or a mine its own cell.
    int reach = !plant ? 0 : plant->GetComponent<Jalapeno>() ? -1 : plant->GetComponent<Bomb>() ? 1 : 0;
    GridSystem* grid = GridSystem::Current();
    Vec2i best{};
    int bestHits = 0;
    bool bestUrgent = false;
    for (const ZombieSeen& z : lawn.Zombies()) {
        // The free cell on the zombie or just before it (a mine needs the zombie to walk onto it).
        for (int dx : {0, -1}) {
            Vec2i cell{z.cell.x + dx, z.cell.y};
            if (cell.x < 0 || cell.x >= grid->Columns() || !lawn.Free(cell)) continue;
            int hits = lawn.ZombiesNear(cell, reach);
            bool urgent = lawn.Row(cell.y).nearestColumn < kHouseColumns;
            if (hits > bestHits || (urgent && !bestUrgent)) {
                best = cell;
                bestHits = hits;
                bestUrgent = urgent;
            }
            break;
        }
    }
    if (bestHits >= kCrowd || (bestHits > 0 && bestUrgent)) return Plant(*instant, best);
    return false;
}

bool Autoplayer::Replace(const LawnReading& lawn) {
    for (const Placed& p : m_Placed) {
        // Only what stood there: a press that was refused is not a loss to make good.
        if (!p.lost || !lawn.Free(p.cell) || lawn.ZombieIn(p.cell)) continue;
        if (p.role == PacketRole::Producer && lawn.Row(p.cell.y).zombies > 0) continue;
        if (SeedPacket* packet = Ready(p.role); packet && Affords(*packet)) return Plant(*packet, p.cell);
    }
    return false;
}

bool Autoplayer::Defend(const LawnReading& lawn) {
    std::vector<int> order;
    for (int r = 0; r < lawn.Rows(); ++r)
        if (lawn.Row(r).zombies > 0) order.push_back(r);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return lawn.Row(a).nearestX < lawn.Row(b).nearestX; });
    SeedPacket* shooter = Ready(PacketRole::Shooter);
    SeedPacket* wall = Ready(PacketRole::Wall);
    const bool shooters = Holds(PacketRole::Shooter);
    GridSystem* grid = GridSystem::Current();
    for (int row : order) {
        const RowSeen& seen = lawn.Row(row);
        const int standing = lawn.Count(row, PacketRole::Shooter);
        if (m_Frame - m_RowWatch[static_cast<size_t>(row)].stillSince >= kStallFrames && standing == 0 &&
            Unstall(lawn, row))
            return true;
        if (standing < std::min(3, seen.zombies + 1)) {
            if (shooter)
                for (int x : ShooterColumns())
                    if (x < seen.nearestColumn && lawn.Free({x, row})) return Plant(*shooter, {x, row});
            // A row nothing shoots in waits for its shooter: what else is bought leaves its price.
            if (!shooter && shooters && standing == 0)
                m_Reserve = std::max(m_Reserve, Price(PacketRole::Shooter));
        }
        // A wall one cell before the nearest zombie, no nearer the house than column 4, if the row
        // has none standing in that zombie's way and a shooter behind it (or no shooter to wait for).
        if (wall && Affords(*wall) && lawn.Count(row, PacketRole::Wall) == 0 && (standing > 0 || !shooters)) {
            int column = std::clamp(seen.nearestColumn - 1, 4, grid->Columns() - 1);
            for (int x = column; x >= 2; --x)
                if (lawn.Free({x, row})) return Plant(*wall, {x, row});
        }
    }
    return false;
}

bool Autoplayer::Unstall(const LawnReading& lawn, int row) {
    // Zombies held at a wall that nothing shoots: a shooter anywhere behind them, else one in
    // place of a producer of the row.
    SeedPacket* shooter = Ready(PacketRole::Shooter);
    if (!shooter) return false;
    int front = lawn.Row(row).nearestColumn;
    for (int x = std::min(front - 1, GridSystem::Current()->Columns() - 1); x >= 0; --x)
        if (lawn.Free({x, row})) return Plant(*shooter, {x, row});
    for (int x : kProducerColumns) {
        Vec2i cell{x, row};
        if (x >= front || lawn.Free(cell)) continue;
        auto mine = std::find_if(m_Placed.begin(), m_Placed.end(), [&](const Placed& p) {
            return p.cell == cell && p.role == PacketRole::Producer;
        });
        if (mine != m_Placed.end()) return Shovel(cell);
    }
    return false;
}

void Autoplayer::Finish(bool won) {
    m_Done = true;
    // A mower that ran is gone from the lawn or still on its way off it.
    int mowers = 0;
    for (const Ref<LawnMower>& mower : m_Mowers)
        if (!mower || mower->trigged()) ++mowers;
    if (GridSystem* grid = GridSystem::Current()) {
        LawnReading lawn;
        lawn.Read(*grid);
        NoteLosses(lawn);
    }
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", static_cast<double>(m_Frame) / 60.0);
    Log::Event("autoplay", std::string(won ? "won" : "lost") + " time=" + time +
                               " mowers=" + std::to_string(mowers) + " sun=" + std::to_string(m_SunGathered) +
                               " plants_lost=" + std::to_string(m_Lost));
}

namespace {

// A profile of its own, owning what a player arriving at the level in use owns: its adventure
// reached the level, no talents, nothing bought. The command line gives the run a fresh data folder.
std::unique_ptr<RunDriver> MakeAutoplayer(const std::string& deck) {
    constexpr const char* kProfile = "autoplay";
    if (!PlayerManager::ContainPlayer(kProfile)) PlayerManager::CreatePlayer(kProfile);
    PlayerManager::SetCurrentPlayerName(kProfile);
    const LevelAsset* level = GameController::UsingLevel();
    if (Player* player = PlayerManager::CurrentPlayer(); player && level) {
        player->adventureLevel = std::clamp(level->id, 0, Player::kAdventureLevels);
        PlayerManager::SaveCurrentPlayer();
    }
    return std::make_unique<Autoplayer>(deck);
}

const bool s_Installed = (ScriptedRun::SetAutoplayer(MakeAutoplayer), true);

}  // namespace

}  // namespace vorn::game
