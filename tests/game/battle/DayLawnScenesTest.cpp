// The shipped day lawns, the full one and the short ones of the first levels: each sown row has
// its one mower, and the preview zombies stand on the street beside the sown rows.
#include <gtest/gtest.h>

#include <set>

#include "game/battle/GeneralGameController.h"
#include "game/battle/LawnMower.h"
#include "game/lawn/GridSystem.h"
#include "game/rules/levels/LevelInUse.h"
#include "game/screens/ScreenSceneFixture.h"

namespace vorn::game {
namespace {

class DayLawnScenesTest : public test::ScreenSceneTest {};

TEST_F(DayLawnScenesTest, EverySownRowHasOneMowerAndThePreviewStandsBesideTheSownRows) {
    struct Lawn {
        const char* scene;
        int rows;
    };
    for (Lawn lawn : {Lawn{"DayLawn", 5}, Lawn{"DayLawn3Rows", 3}, Lawn{"DayLawn1Row", 1}}) {
        SCOPED_TRACE(lawn.scene);
        auto level = std::make_shared<GeneralLevelAsset>();
        level->name = "测试草坪";
        level->scene = lawn.scene;
        LevelInUse::Set(level);
        Load(lawn.scene);
        GridSystem* grid = GridSystem::Current();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Rows(), lawn.rows);

        std::set<int> mowed;
        std::vector<LawnMower*> mowers = Run().FindObjectsOfType<LawnMower>(true);
        for (LawnMower* mower : mowers) {
            const int row = mower->GetRow();
            EXPECT_TRUE(grid->ContainsRow(row)) << mower->Owner().Name();
            EXPECT_NEAR(mower->GetTransform().Position().y, grid->GetBaseY(row), 0.8f)
                << mower->Owner().Name();
            mowed.insert(row);
        }
        EXPECT_EQ(mowers.size(), static_cast<size_t>(lawn.rows));
        EXPECT_EQ(mowed.size(), static_cast<size_t>(lawn.rows)) << "one mower a row";

        const GeneralGameController* course = GeneralGameController::Current();
        ASSERT_NE(course, nullptr);
        // Feet between a little above the first sown row's ground line and a little below the
        // last one's, not out on the street beside the bare rows.
        const float top = grid->GetBaseY(0) + 1.2f, bottom = grid->GetBaseY(lawn.rows - 1) - 0.8f;
        for (Vec2 at : course->previewZombiePositions) {
            EXPECT_GT(at.x, grid->right() + 4) << "on the street";
            EXPECT_LE(at.y, top);
            EXPECT_GE(at.y, bottom);
        }
    }
}

}  // namespace
}  // namespace vorn::game
