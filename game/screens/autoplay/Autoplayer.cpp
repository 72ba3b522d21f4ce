#include "game/screens/autoplay/Autoplayer.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/pickups/Sun.h"
#include "game/actors/plants/FlowerPot.h"
#include "game/actors/plants/Imitater.h"
#include "game/actors/plants/Lilypad.h"
#include "game/actors/plants/PlantCell.h"
#include "game/actors/plants/Pumpkin.h"
#include "game/actors/plants/Shooter.h"
#include "game/actors/plants/SunProducer.h"
#include "game/actors/plants/Torchwood.h"
#include "game/actors/zombies/Zombie.h"
#include "game/battle/GeneralGameController.h"
#include "game/battle/LawnMower.h"
#include "game/battle/PlantController.h"
#include "game/battle/seeds/ConveyorBelt.h"
#include "game/battle/seeds/SeedBank.h"
#include "game/battle/seeds/SeedChooser.h"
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
constexpr std::array<int, 3> kShooterColumns{2, 3, 1};

struct RowThreat {
    int zombies = 0;
    float nearestX = 1e9f;
};

}  // namespace

PacketRole Autoplayer::RoleOf(const SeedPacket& packet) {
    const Object* plant = packet.plant.Get();
    if (!plant) return PacketRole::Other;
    if (plant->GetComponent<SunProducer>()) return PacketRole::Producer;
    if (plant->GetComponent<Shooter>()) return PacketRole::Shooter;
    if (plant->GetComponent<Torchwood>() || plant->GetComponent<Pumpkin>() ||
        plant->GetComponent<FlowerPot>() || plant->GetComponent<Lilypad>() || plant->GetComponent<Imitater>())
        return PacketRole::Other;
    if (plant->GetComponent<game::Plant>()) return PacketRole::Wall;
    return PacketRole::Other;
}

void Autoplayer::Click(Vec2 world) {
    ScriptedInputEvent down;
    down.kind = ScriptedInputEvent::Kind::PointerDown;
    down.world = true;
    down.position = world;
    ScriptedInput::Deliver(down);
    m_Pressed = true;
    m_PressAt = world;
    m_NextAction = m_Frame + kActionGap;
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
    if (state == BattleState::Battling && !m_BattleSeen) {
        // Noted while all stand: a mower that has run drives off the lawn and is destroyed.
        m_BattleSeen = true;
        for (LawnMower* mower : Runtime::Current().FindObjectsOfType<LawnMower>(true))
            m_Mowers.emplace_back(&mower->Owner());
    }
    if (state == BattleState::Battling) WatchSun(frame);
    if (frame < m_NextAction) return;
    if (state == BattleState::Choosing)
        Choose();
    else if (state == BattleState::Battling)
        Battle();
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
        m_SunGathered += s.sun->price;
        Click(s.at);
        return true;
    }
    return false;
}

bool Autoplayer::Choose() {
    if (auto* dialog = EnsureDialog::Current(); dialog && dialog->Owner().ActiveInHierarchy()) {
        if (dialog->textPositive) Click(WorldOf(*dialog->textPositive));
        return true;
    }
    SeedChooser* chooser = SeedChooser::Current();
    SeedBank* bank = SeedBank::Current();
    if (!chooser || !bank || bank->Flying()) return false;
    if (chooser->CanStart()) {
        if (chooser->startButton) Click(WorldOf(*chooser->startButton));
        return true;
    }
    // Producers first, then shooters, walls and the rest, each in the chooser's order; a packet
    // that did not go into the bank when pressed is not pressed again.
    auto offered = [&](const SeedPacket& packet) {
        // As the chooser counts what it offers: a packet on a hidden page is offered too.
        const Button* button = packet.GetComponent<Button>();
        return !packet.inSeedBank && packet.Owner().ActiveSelf() && !packet.disabled() &&
               (!button || button->Interactable()) &&
               std::find(m_PressedPackets.begin(), m_PressedPackets.end(), &packet) == m_PressedPackets.end();
    };
    // Pages show one at a time: a packet on the page shown is pressed, else the tab of a page
    // that offers one.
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
    for (PacketRole role : {PacketRole::Producer, PacketRole::Shooter, PacketRole::Wall, PacketRole::Other}) {
        for (const Ref<SeedPacket>& packet : chooser->Packets()) {
            if (!packet || !offered(*packet) || RoleOf(*packet) != role) continue;
            size_t page = pageOf(*packet);
            if (page == shown || page == chooser->packetGroups.size()) {
                m_PressedPackets.push_back(packet.Get());
                Click(WorldOf(*packet));
                return true;
            }
            if (page < tabButtons.size()) {
                Click(WorldOf(*tabButtons[page]));
                return true;
            }
        }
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

bool Autoplayer::Plant(SeedPacket& packet, Vec2i cell) {
    Click(WorldOf(packet));
    m_Armed = true;
    m_ArmedCell = cell;
    return true;
}

bool Autoplayer::Battle() {
    GridSystem* grid = GridSystem::Current();
    if (!grid) return false;
    if (m_Armed) {
        m_Armed = false;
        // The packet is armed exactly while the planting system listens for the lawn press.
        PlantController* planting = PlantController::Current();
        if (planting && planting->Enabled()) {
            Click(grid->GetCenterPosition(m_ArmedCell));
            ++m_Planted;
            return true;
        }
    }
    if (TakeSun(m_Frame)) return true;

    // What stands where: threats by row, and the player's own plants by role.
    const int rows = grid->Rows();
    std::vector<RowThreat> threat(static_cast<size_t>(rows));
    Runtime::Current().Instances().ForEach(InstanceRegistry::KindId<Zombie>(), [&](Component& c) {
        auto& zombie = static_cast<Zombie&>(c);
        if (!zombie.isAlive() || zombie.camp != Camp::ZOMBIE || !zombie.Owner().ActiveInHierarchy()) return;
        float x = WorldOf(zombie).x;
        int row = zombie.GetRow();
        if (x > grid->right() + 0.5f || !grid->ContainsRow(row)) return;
        RowThreat& t = threat[static_cast<size_t>(row)];
        ++t.zombies;
        t.nearestX = std::min(t.nearestX, x);
    });
    auto free = [&](Vec2i cell) {
        const VornGrid* c = grid->Cell(cell);
        return c && c->isEmpty();
    };
    auto count = [&](int row, auto has) {
        int n = 0;
        for (int x = 0; x < grid->Columns(); ++x)
            if (const VornGrid* c = grid->Cell(Vec2i{x, row}))
                for (game::Plant* plant : PlantsIn(*c))
                    if (has(*plant)) ++n;
        return n;
    };
    auto isShooter = [](game::Plant& p) { return p.GetComponent<Shooter>() != nullptr; };
    auto isProducer = [](game::Plant& p) { return p.GetComponent<SunProducer>() != nullptr; };
    auto isWall = [&](game::Plant& p) { return !isShooter(p) && !isProducer(p); };

    // Threatened rows, the nearest zombie first.
    std::vector<int> order;
    for (int r = 0; r < rows; ++r)
        if (threat[static_cast<size_t>(r)].zombies > 0) order.push_back(r);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return threat[static_cast<size_t>(a)].nearestX < threat[static_cast<size_t>(b)].nearestX;
    });
    SeedPacket* shooter = Ready(PacketRole::Shooter);
    SeedPacket* wall = Ready(PacketRole::Wall);
    for (int row : order) {
        const RowThreat& t = threat[static_cast<size_t>(row)];
        if (shooter && count(row, isShooter) < std::min(3, t.zombies + 1))
            for (int x : kShooterColumns)
                if (free({x, row})) return Plant(*shooter, {x, row});
        // A wall one cell before the nearest zombie, no nearer the house than column 4, if the row
        // has none standing in that zombie's way.
        if (wall && count(row, isWall) == 0) {
            int column = std::clamp(grid->GetGridIndex(Vec2{t.nearestX, grid->GetBaseY(row)}).x - 1, 4,
                                    grid->Columns() - 1);
            for (int x = column; x >= 2; --x)
                if (free({x, row})) return Plant(*wall, {x, row});
        }
    }
    if (SeedPacket* producer = Ready(PacketRole::Producer)) {
        int producers = 0;
        for (int r = 0; r < rows; ++r) producers += count(r, isProducer);
        if (producers < kMaxProducers)
            for (int x : kProducerColumns)
                for (int r = 0; r < rows; ++r)
                    if (free({x, (r + rows / 2) % rows})) return Plant(*producer, {x, (r + rows / 2) % rows});
    }
    // Spare sun: a shooter in every row, then a second.
    if (shooter)
        for (int want = 1; want <= 2; ++want)
            for (int r = 0; r < rows; ++r)
                if (count(r, isShooter) < want)
                    for (int x : kShooterColumns)
                        if (free({x, r})) return Plant(*shooter, {x, r});
    return false;
}

void Autoplayer::Finish(bool won) {
    m_Done = true;
    int mowers = 0;
    for (const Ref<Object>& owner : m_Mowers) {
        const LawnMower* mower = owner ? owner->GetComponent<LawnMower>() : nullptr;
        if (!mower || mower->trigged()) ++mowers;
    }
    int standing = 0;
    if (GridSystem* grid = GridSystem::Current())
        for (int y = 0; y < grid->Rows(); ++y)
            for (int x = 0; x < grid->Columns(); ++x)
                if (const VornGrid* c = grid->Cell(Vec2i{x, y})) standing += c->plantCount();
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", static_cast<double>(m_Frame) / 60.0);
    Log::Event("autoplay", std::string(won ? "won" : "lost") + " time=" + time +
                               " mowers=" + std::to_string(mowers) + " sun=" + std::to_string(m_SunGathered) +
                               " plants_lost=" + std::to_string(std::max(0, m_Planted - standing)));
}

namespace {

// A profile of its own, owning what a player arriving at the level in use owns: its adventure
// reached the level, no talents, nothing bought. The command line gives the run a fresh data folder.
std::unique_ptr<RunDriver> MakeAutoplayer() {
    constexpr const char* kProfile = "autoplay";
    if (!PlayerManager::ContainPlayer(kProfile)) PlayerManager::CreatePlayer(kProfile);
    PlayerManager::SetCurrentPlayerName(kProfile);
    const LevelAsset* level = GameController::UsingLevel();
    if (Player* player = PlayerManager::CurrentPlayer(); player && level) {
        player->adventureLevel = std::clamp(level->id, 0, Player::kAdventureLevels);
        PlayerManager::SaveCurrentPlayer();
    }
    return std::make_unique<Autoplayer>();
}

const bool s_Installed = (ScriptedRun::SetAutoplayer(MakeAutoplayer), true);

}  // namespace

}  // namespace vorn::game
