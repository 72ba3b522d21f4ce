/*
 * Checks the shared base of the dialogs, how they block clicks on the battle, and how a widget is
 * found through its type. Two small dialog types, one with content and one without, are created
 * hidden and driven through the static Show and Hide of their type. DialogBlocking counts the open
 * dialogs of both types together. Tests that need a blocking board on the HUD build one first;
 * without a HUD the dialog falls back on a board of its own.
 */
#include "engine/audio/AudioSource.h"
#include "game/screens/BaseDialog.h"
#include "game/screens/hud/HUD.h"
#include "support/CoreFixture.h"

namespace vorn::game {
namespace {

struct Note {
    std::string text;
};

// Declared ahead because the base class takes the dialog itself as a template argument.
class NoteDialog;
using NoteDialogBase = BaseDialog<NoteDialog, Note>;
class NoteDialog : public NoteDialogBase {
    VORN_COMPONENT(NoteDialog, NoteDialogBase)
public:
    std::string shown;
    // Starts as true, so a false value proves that OnShow ran, and ran while the dialog was still
    // hidden.
    bool activeWhenFilled = true;

protected:
    void OnShow(const Note& note) override {
        shown = note.text;
        activeWhenFilled = Owner().ActiveInHierarchy();
    }
};
VORN_REGISTER_COMPONENT_PLAIN(NoteDialog, "Test::NoteDialog");

class PlainDialog;
using PlainDialogBase = BaseDialog<PlainDialog, NoContent>;
class PlainDialog : public PlainDialogBase {
    VORN_COMPONENT(PlainDialog, PlainDialogBase)
};
VORN_REGISTER_COMPONENT_PLAIN(PlainDialog, "Test::PlainDialog");

class DialogTest : public test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The quiet setting is static and would outlast the test, so TearDown switches it back.
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        CoreTest::TearDown();
    }
    // A HUD whose blocking board starts hidden, as in the battle scene.
    HUD* MakeHud() {
        Object* root = Object::Create("HUD");
        Object* board = Object::Create("BlockingBoard", &root->GetTransform());
        // Hidden before the HUD component is added, so the HUD starts with its board off.
        board->SetActive(false);
        auto* hud = root->AddComponent<HUD>();
        hud->blockingBoard = board;
        return hud;
    }
    // Dialogs start hidden and so have never woken when they are first shown.
    template <class T>
    T* MakeDialog(const std::string& name) {
        Object* o = Object::Create(name);
        // Has to come before AddComponent: on an active object the component would wake at once,
        // and the search for a hidden dialog would go untested.
        o->SetActive(false);
        return o->AddComponent<T>();
    }
};

TEST_F(DialogTest, ShowFindsAHiddenDialogAndFillsItBeforeItAppears) {
    auto* dialog = MakeDialog<NoteDialog>("Note");
    NoteDialog::Show({"你好"});
    EXPECT_EQ(dialog->shown, "你好");
    EXPECT_FALSE(dialog->activeWhenFilled);
    EXPECT_TRUE(NoteDialog::IsEnabled());
    NoteDialog::Hide();
    EXPECT_FALSE(dialog->Owner().ActiveSelf());
    EXPECT_EQ(DialogBlocking::ShowingCount(), 0u);
}

TEST_F(DialogTest, TheLawnStaysBlockedUntilTheLastDialogOfAnyTypeCloses) {
    HUD* hud = MakeHud();
    MakeDialog<NoteDialog>("Note");
    MakeDialog<PlainDialog>("Plain");
    NoteDialog::Show({"a"});
    PlainDialog::Show();
    // Two dialogs of different types are open, so the count is 2. Hiding the first leaves 1 and
    // the board stays; hiding the second reaches 0 and releases it.
    EXPECT_TRUE(hud->BlockClicks());
    EXPECT_EQ(DialogBlocking::ShowingCount(), 2u);
    NoteDialog::Hide();
    EXPECT_TRUE(hud->BlockClicks()) << "another dialog is still open";
    PlainDialog::Hide();
    EXPECT_FALSE(hud->BlockClicks());
}

TEST_F(DialogTest, ADialogNeverReleasesTheBlockOfTheBattlesResult) {
    HUD* hud = MakeHud();
    MakeDialog<PlainDialog>("Plain");
    // The result's hold is separate from the count of dialogs: the dialog below brings the count
    // to 1 and back to 0, and the block still remains.
    hud->HoldBlockForResult();
    PlainDialog::Show();
    PlainDialog::Hide();
    EXPECT_TRUE(hud->BlockClicks());
}

TEST_F(DialogTest, WithoutAHudEachDialogBlocksWithItsOwnBoardAndItsSoundsPlayThroughThePause) {
    auto* dialog = MakeDialog<PlainDialog>("Plain");
    // There is no HUD in this test, so the dialog has to use the board assigned to it.
    Object* board = Object::Create("Board");
    board->SetActive(false);
    dialog->blockingBoard = board;
    Object* sound = Object::Create("Click", &dialog->Owner().GetTransform());
    // The sound sits on an inactive child, so Show has to reach inactive objects too when it marks
    // sources to play through the pause.
    sound->SetActive(false);
    auto* source = sound->AddComponent<AudioSource>();

    PlainDialog::Show();
    EXPECT_TRUE(board->ActiveSelf());
    EXPECT_TRUE(source->playsWhilePaused);
    PlainDialog::Hide();
    EXPECT_FALSE(board->ActiveSelf());
}

TEST_F(DialogTest, AWidgetIsFoundAgainAfterItsSceneIsReplaced) {
    // A builder is a pair: the first function says which scene names it serves, the second fills
    // the new scene.
    runtime->AddSceneBuilder({[](const std::string& name) { return name == "Battle"; },
                              [](Scene&, const std::string&) {
                                  Object* o = Object::Create("HUD");
                                  o->SetActive(false);  // never woken: only the search finds it
                                  o->AddComponent<HUD>();
                              }});
    Ref<HUD> first = MakeHud();
    EXPECT_EQ(HUD::Current(), first.Get());
    runtime->LoadScene("Battle");
    Frames(1);
    // The reference turns false with the old scene, so Current() has to search again and not hand
    // back the widget it found before.
    EXPECT_FALSE(first);
    HUD* second = HUD::Current();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Owner().GetScene()->Name(), "Battle");
    // Finding the HUD does not activate it; it takes SetIsEnabled to do that.
    EXPECT_FALSE(HUD::IsEnabled());
    HUD::SetIsEnabled(true);
    EXPECT_TRUE(HUD::IsEnabled());
}

}  // namespace
}  // namespace vorn::game
