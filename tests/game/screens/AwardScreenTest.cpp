/*
 * Checks the award scene after a level that gives a plant and after one that gives a talent point.
 * The tests put a level record in LevelInUse before they load the scene, because the screen takes
 * its content from there. They then leave through a button's handler and step one frame before
 * they look at the new scene.
 */
#include "game/actors/plants/Plant.h"
#include "game/rules/levels/GeneralLevelAsset.h"
#include "game/rules/levels/LevelInUse.h"
#include "game/screens/ScreenSceneFixture.h"
#include "game/screens/award/AwardScreen.h"

namespace vorn::game {
namespace {

class AwardScreenTest : public test::ScreenSceneTest {
protected:
    // Resolves a level record from its content path. The caller gets a plain pointer it does not
    // own and has to check it for null.
    static GeneralLevelAsset* Record(const std::string& path) {
        DataRef<GeneralLevelAsset> ref;
        ref.SetPath(path);
        return ref.Get();
    }
};

TEST_F(AwardScreenTest, TheAwardedPlantStandsStillInItsDisplayBoxAndNextLevelGoesOn) {
    GeneralLevelAsset* first = Record("levels/day/FrontYard1.json");
    // The plant is needed as well as the record, since its template is shown a second time below.
    ASSERT_TRUE(first && first->winPlant);
    LevelInUse::Set(first);
    Load("Award");
    AwardScreen* screen = AwardScreen::Current();
    DisplayBox* box = screen->displayBox.Get();
    ASSERT_TRUE(box && box->displayingObject);
    Plant* shown = box->displayingObject->GetComponent<Plant>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->Enabled()) << "the copy only shows";
    EXPECT_EQ(box->textName->GetText(), shown->name);
    EXPECT_EQ(box->textDescription->GetText(), shown->description);
    EXPECT_FALSE(screen->imageTalentPoint->Owner().ActiveSelf());
    EXPECT_TRUE(screen->buttonNextLevel->Owner().ActiveSelf());

    // Showing the same template again keeps the copy.
    Object* copy = box->displayingObject.Get();
    box->Display(*first->winPlant.Get());
    EXPECT_EQ(box->displayingObject.Get(), copy);

    screen->OnClick_NextLevel();
    Run().StepFrames(1);
    // The button moves LevelInUse on to the next record before that level's scene is checked.
    EXPECT_EQ(LevelInUse::Get()->name, "前院 1-2");
    EXPECT_EQ(Run().ActiveScene()->Name(), "DayLawn3Rows") << "the second level's own lawn";
}

TEST_F(AwardScreenTest, ATalentPointLevelWithoutANextLevelAnnouncesThePointAndHidesNextLevel) {
    // Built in memory with neither a plant nor a next level, which is why the display box stays
    // empty and the next-level button is hidden below.
    auto record = std::make_shared<GeneralLevelAsset>();
    record->name = "前院 1-5";
    record->awardTalentPoint = true;
    LevelInUse::Set(record);
    Load("Award");
    AwardScreen* screen = AwardScreen::Current();
    EXPECT_TRUE(screen->imageTalentPoint->Owner().ActiveSelf());
    EXPECT_EQ(screen->textTitle->GetText(), "你获得一个天赋点!");
    EXPECT_EQ(screen->textName->GetText(), "天赋点");
    EXPECT_EQ(screen->textDescription->GetText(), "你可以打开天赋树强化你的植物!");
    EXPECT_FALSE(screen->buttonNextLevel->Owner().ActiveSelf());
    EXPECT_FALSE(screen->displayBox->displayingObject);

    screen->OnClick_Back();
    Run().StepFrames(1);
    EXPECT_EQ(Run().ActiveScene()->Name(), "Adventure");
}

}  // namespace
}  // namespace vorn::game
