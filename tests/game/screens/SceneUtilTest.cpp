#include "engine/anim/Animator.h"
#include "game/screens/SceneUtil.h"
#include "support/CoreFixture.h"

namespace vorn::game {
namespace {

// Each scene holds two roots named after it; "Home" (standing in for the main screen, whose
// shipped scene file would take the name "Main"; "Guide" likewise stands in for the almanac)
// also holds one that starts hidden.
class SceneUtilTest : public test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        runtime->AddSceneBuilder({[](const std::string& name) { return name != "Missing"; },
                                  [](Scene&, const std::string& name) {
                                      Object::Create(name + "/A");
                                      Object::Create(name + "/B");
                                      if (name == "Home") Object::Create("Home/Hidden")->SetActive(false);
                                  }});
        ASSERT_TRUE(runtime->LoadSceneNow("Home", false));
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        CoreTest::TearDown();
    }
    // Top-level objects by name, hidden ones included.
    Object* Root(const std::string& name) {
        for (auto& s : runtime->Scenes())
            if (Object* o = s->FindRoot(name)) return o;
        return nullptr;
    }
    bool Active(const std::string& name) {
        Object* o = Root(name);
        return o && o->ActiveSelf();
    }
    std::string ActiveScene() { return runtime->ActiveScene()->Name(); }
    std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (auto& s : runtime->Scenes()) names.push_back(s->Name());
        return names;
    }
};

TEST_F(SceneUtilTest, ScenesOnTopHideTheOnesBelowAndBackToRootShowsTheFirstAgain) {
    SceneUtil::OpenScene("Guide");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Guide");
    EXPECT_FALSE(Active("Home/A"));
    EXPECT_FALSE(Active("Home/B"));
    EXPECT_TRUE(Active("Guide/A"));

    SceneUtil::OpenScene("Guide_Plants");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Guide_Plants");
    EXPECT_FALSE(Active("Guide/A"));
    ASSERT_EQ(SceneUtil::HistoryList().size(), 2u);
    EXPECT_EQ(SceneUtil::HistoryList()[0].sceneName, "Home");
    EXPECT_EQ(SceneUtil::HistoryList()[1].sceneName, "Guide");
    // The second entry hid the almanac's objects only: the main screen's were hidden already.
    EXPECT_EQ(SceneUtil::HistoryList()[1].rootObjects.size(), 2u);

    SceneUtil::BackToRoot();
    Frames(1);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Home"}));
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_TRUE(Active("Home/A"));
    EXPECT_TRUE(Active("Home/B"));
    EXPECT_FALSE(Active("Home/Hidden"));  // it was hidden before, so it stays hidden
    EXPECT_TRUE(SceneUtil::HistoryList().empty());
}

TEST_F(SceneUtilTest, BackClosesOnlyTheTopSceneAndRestoresTheOneBelow) {
    SceneUtil::OpenScene("Guide");
    Frames(1);
    SceneUtil::OpenScene("Guide_Zombies");
    Frames(1);
    // An object destroyed while hidden is skipped on the way back.
    runtime->Destroy(Root("Guide/B"));
    Frames(1);

    SceneUtil::Back();
    EXPECT_EQ(ActiveScene(), "Guide");  // at once; the unload follows at the end of the frame
    Frames(1);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Home", "Guide"}));
    EXPECT_TRUE(Active("Guide/A"));
    EXPECT_FALSE(Active("Home/A"));
    ASSERT_EQ(SceneUtil::HistoryList().size(), 1u);

    SceneUtil::Back();
    Frames(1);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Home"}));
    EXPECT_TRUE(Active("Home/A"));
    EXPECT_TRUE(SceneUtil::HistoryList().empty());

    // With nothing opened on top there is nothing to go back to: the main screen stays.
    SceneUtil::Back();
    SceneUtil::BackToRoot();
    Frames(1);
    EXPECT_EQ(LoadedScenes(), (std::vector<std::string>{"Home"}));
    EXPECT_TRUE(Active("Home/A"));
}

TEST_F(SceneUtilTest, AnimatorsKeepTheirStateWhileHiddenAndGetTheirOwnFlagBack) {
    Animator* plain = Root("Home/A")->AddComponent<Animator>();
    Animator* keeping = Root("Home/B")->AddComponent<Animator>();
    keeping->keepStateOnDisable = true;
    auto flags = [&] { return std::make_pair(plain->keepStateOnDisable, keeping->keepStateOnDisable); };

    SceneUtil::OpenSceneKeepingAnimations("Guide");
    Frames(1);
    EXPECT_EQ(flags(), std::make_pair(true, true)) << "hidden mid-animation";
    SceneUtil::Back();
    Frames(1);
    EXPECT_TRUE(Active("Home/A"));
    EXPECT_EQ(flags(), std::make_pair(false, true)) << "a dialog shown later plays its opening again";

    SceneUtil::OpenSceneKeepingAnimations("Guide");
    Frames(1);
    SceneUtil::OpenSceneKeepingAnimations("Guide_Plants");
    Frames(1);
    SceneUtil::BackToRoot();
    Frames(1);
    EXPECT_EQ(flags(), std::make_pair(false, true)) << "the flags from before the first visit";
}

}  // namespace
}  // namespace vorn::game
