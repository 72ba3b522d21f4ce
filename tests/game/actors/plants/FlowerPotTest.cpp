// The pot raises the plant it carries, rests while carrying, and takes its load along when it dies.
#include <gtest/gtest.h>

#include "PlantingFixture.h"
#include "engine/anim/MovieClip.h"
#include "game/actors/plants/FlowerPot.h"
#include "game/actors/plants/Pumpkin.h"

namespace vorn::test {
namespace {

using game::FlowerPot;
using game::Plant;

// A plant that differs from the base class only in its answer to IsBomb, which is what the dying
// pot asks about.
class Bomb : public Plant {
    VORN_COMPONENT(Bomb, Plant)
public:
    bool IsBomb() const override { return true; }
};
VORN_REGISTER_COMPONENT_PLAIN(Bomb, "Test::Bomb");

class FlowerPotTest : public PlantingTest {
protected:
    static constexpr Vec2i kCell{4, kHard};
    FlowerPot* Pot() {
        Object* source = AssetCache::Of(*runtime).Template("templates/plants/FlowerPot.json");
        // Placed straight on the cell's base point; the frame after it lets the pot start before
        // anything is planted on it.
        Object* pot = Instantiate(*source, Vec3(Base(kCell.x, kCell.y), 0));
        Frames(1);
        return pot->GetComponent<FlowerPot>();
    }
    // Measured from the cell's base, so 0 means standing on the ground and kRaise sitting in the
    // pot.
    float Height(const Plant& plant) const {
        return plant.GetTransform().Position().y - Base(kCell.x, kCell.y).y;
    }
};

TEST_F(FlowerPotTest, APlantOfItsCampSitsInThePotAndThePotRestsMeanwhile) {
    FlowerPot* pot = Pot();
    ASSERT_TRUE(pot->movieClip()->IsPlaying());
    // Planted before the real load, so the pot must pass it over: it is not raised and does not
    // count as carried.
    Plant* overlapping = Put(kCell, "咖啡豆", [](Plant& p) {
        p.canOverlap = true;
        p.type = game::PlantType::Consumable;
    });
    Plant* carried = Put(kCell, "石花");
    Frames(1);
    EXPECT_FLOAT_EQ(Height(*carried), FlowerPot::kRaise);
    EXPECT_FLOAT_EQ(Height(*overlapping), 0) << "a plant that overlaps is not in the pot";
    // Were the raise added again on each frame, the height would have grown by now.
    Frames(10);
    EXPECT_FLOAT_EQ(Height(*carried), FlowerPot::kRaise) << "raised once";
    EXPECT_FALSE(pot->movieClip()->IsPlaying());
    // With the load gone the pot must notice it is empty and play its clip again.
    Destroy(&carried->Owner());
    Frames(2);
    EXPECT_TRUE(pot->movieClip()->IsPlaying());
}

TEST_F(FlowerPotTest, WhenThePotDiesThePlantAndItsShellGoButABombStays) {
    FlowerPot* pot = Pot();
    Ref<Plant> carried(Put(kCell, "石花"));
    Ref<Plant> shell(Put<game::Pumpkin>(kCell, "金瓜壳"));
    pot->hp(0);
    Frames(2);
    EXPECT_FALSE(carried);
    EXPECT_FALSE(shell);

    // The same cell is used again. The bomb meets the same death as the plant and shell before it,
    // and must outlive the pot.
    FlowerPot* second = Pot();
    Ref<Plant> bomb(Put<Bomb>(kCell, "樱桃"));
    second->hp(0);
    Frames(2);
    EXPECT_TRUE(bomb);
}

}  // namespace
}  // namespace vorn::test
