/*
 * Checks when the pointer counts as being over the user interface: an active element that accepts
 * raycasts lies under it. Positions are given on the canvas and converted to screen points before
 * they are injected.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/lawn/PointerUtil.h"
#include "support/UiFixture.h"

namespace vorn::test {
namespace {

using game::PointerUtil;

class PointerUtilTest : public UiTest {
protected:
    void PointAt(Vec2 canvasPos) {
        // The move is only injected here; the frame after it lets the input be processed before a
        // test asks.
        Input::InjectPointerMove(Screen(canvasPos));
        Frames(1);
    }
};

TEST_F(PointerUtilTest, TrueOnlyOverAUserInterfaceElementThatTakesHits) {
    Image* bank = Box("SeedBank", {-600, 400}, {500, 150});
    Image* label = Box("Label", {300, 400}, {200, 80});
    label->raycastTarget = false;
    ui->LayoutAll();
    PointAt({-600, 400});
    EXPECT_TRUE(PointerUtil::IsPointerOverUI());
    PointAt({0, 0});
    EXPECT_FALSE(PointerUtil::IsPointerOverUI()) << "the lawn";
    PointAt({300, 400});
    EXPECT_FALSE(PointerUtil::IsPointerOverUI()) << "an element that lets clicks through";
    // The same point gave true above, so only the deactivation can change the answer.
    bank->Owner().SetActive(false);
    PointAt({-600, 400});
    EXPECT_FALSE(PointerUtil::IsPointerOverUI()) << "a hidden element";
}

}  // namespace
}  // namespace vorn::test
