// The spiritual marigold's products are free packets of its plants, drawn without repeats.
#include <set>

#include "game/actors/effects/DropController.h"
#include "game/actors/plants/SpiritualMarigold.h"
#include "game/battle/BattleSceneFixture.h"
#include "game/battle/seeds/FreePacketHolder.h"

namespace vorn::test {
namespace {

// BattleSceneTest supplies the scene, so this class adds no state of its own; the test only says
// what goes into the scene.
class SpiritualMarigoldTest : public BattleSceneTest {};

TEST_F(SpiritualMarigoldTest, EachProductIsAFreePacketOfAPlantFromItsListOnTheScreen) {
    game::SpiritualMarigold* marigold = nullptr;
    game::FreePacketHolder* holder = nullptr;
    // The lambda captures both pointers by reference and fills them while the scene is built, so
    // they are null until BuildScene has run.
    addToScene = [&] {
        holder = Object::Create("Screen")->AddComponent<game::FreePacketHolder>();
        marigold = Object::Create("Marigold")->AddComponent<game::SpiritualMarigold>();
        marigold->sun.SetPath("templates/ui/TestPacket.json");
        marigold->plants.emplace_back().SetPath("templates/plants/Cheap.json");
        marigold->plants.emplace_back().SetPath("templates/plants/Slow.json");
    };
    BuildScene(0);
    // The set keeps each plant path once, so two draws of the same plant would leave one entry and
    // fail the size check. Two draws are enough because the list holds exactly two plants.
    std::set<std::string> drawn;
    for (int i = 0; i < 2; ++i) {
        Object* product = marigold->ProduceSun();
        ASSERT_NE(product, nullptr);
        auto* packet = product->GetComponent<game::SeedPacket>();
        ASSERT_NE(packet, nullptr);
        EXPECT_TRUE(packet->isFree());
        EXPECT_EQ(product->ParentObject(), &holder->Owner());
        EXPECT_FLOAT_EQ(product->GetComponent<game::DropController>()->lifeAfterDrop, 999);
        drawn.insert(packet->plant.Path());
    }
    EXPECT_EQ(drawn.size(), 2u) << "both plants once before a repeat";
}

}  // namespace
}  // namespace vorn::test
