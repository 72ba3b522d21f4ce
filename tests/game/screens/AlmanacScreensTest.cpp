/*
 * Loads the almanac scenes and checks what the plant and zombie screens show. The fixture's
 * helpers reach the plant screen through Current(), so a test has to load that scene before it
 * uses them. Plant tests click a seed packet, step a frame and read the display box. Zombie tests
 * change the profile or the cards, have the screen filter again and read the active flags of the
 * cards. The last test holds the cards against the battle HUD's template and the zombie templates
 * on disk.
 */
#include <filesystem>
#include <set>

#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentPaths.h"
#include "game/actors/plants/Plant.h"
#include "game/actors/zombies/Zombie.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/screens/SceneUtil.h"
#include "game/screens/ScreenSceneFixture.h"
#include "game/screens/almanac/PlantAlmanacScreen.h"
#include "game/screens/almanac/ZombieAlmanacScreen.h"
#include "game/screens/almanac/ZombiePacket.h"

namespace vorn::game {
namespace {

// Stands for the battle's handler that arms a packet for planting.
using Handler = void (*)(SeedPacket&);
// The body is empty because just its address matters: the callback test stores it and later
// compares the pointer it gets back.
void ArmInBattle(SeedPacket&) {}

class AlmanacScreensTest : public test::ScreenSceneTest {
protected:
    // Looks through inactive packets as well and matches on the object's name. A miss records a
    // failure without stopping the test, and since a reference has to be returned, it then falls
    // back to whichever packet the screen finds first.
    static SeedPacket& PacketOf(const std::string& name) {
        for (SeedPacket* packet :
             PlantAlmanacScreen::Current()->Owner().GetComponentsInChildren<SeedPacket>(true))
            if (packet->Owner().Name() == name) return *packet;
        ADD_FAILURE() << name;
        return *PlantAlmanacScreen::Current()->Owner().GetComponentInChildren<SeedPacket>();
    }
    static DisplayBox& Box() { return *PlantAlmanacScreen::Current()->displayBox; }
    // Gives one flag per card in the order of Packets(), so a test can compare a whole page with
    // an expected vector.
    static std::vector<bool> Shown(const ZombieAlmanacScreen& screen) {
        std::vector<bool> shown;
        for (ZombiePacket* packet : screen.Packets()) shown.push_back(packet->Owner().ActiveSelf());
        return shown;
    }
};

TEST_F(AlmanacScreensTest, APlantShowsWithItsPriceCooldownTagsAndTheBackgroundOfItsGround) {
    Load("Almanac_Plants");
    PlantAlmanacScreen& screen = *PlantAlmanacScreen::Current();
    // The background is a pointer to member, so a row names a field of the screen and the loop
    // reads it with screen.*c.background.
    struct Case {
        const char* packet;
        const PictureRef PlantAlmanacScreen::*background;
        bool tags;
    };
    const Case cases[] = {
        {"BeanSprout", &PlantAlmanacScreen::bgSoil, true},
        {"Lilypad", &PlantAlmanacScreen::bgWater, false},
        {"FlowerPot", &PlantAlmanacScreen::bgHardGround, false},  // hard ground has its own, not the water's
        {"BoomBerry", &PlantAlmanacScreen::bgSoil, true},         // a one-shot plant is "灰烬"
        {"WakeBean", &PlantAlmanacScreen::bgSoil, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        SeedPacket& packet = PacketOf(c.packet);
        packet.OnClick();
        Run().StepFrames(1);
        Object* shown = Box().displayingObject.Get();
        // Fatal on purpose: the lines below read through this pointer.
        ASSERT_NE(shown, nullptr);
        const Plant* plant = shown->GetComponent<Plant>();
        EXPECT_EQ(Box().textName->GetText(), plant->name);
        EXPECT_FALSE(plant->Enabled()) << "the copy only shows";
        EXPECT_EQ(Box().displayRect->sprite.Path(), (screen.*c.background).Path());
        // The number comes from the shown plant itself, so a new price does not break the test;
        // the wording and the colour markup are fixed here.
        EXPECT_EQ(screen.textPrice->GetText(),
                  "花费：<color=#cc0000>" + std::to_string(plant->price) + "</color>");
        // Checks just the unit and the closing tag, not the cooldown's value.
        EXPECT_NE(screen.textCd->GetText().find("秒</color>"), std::string::npos);
        EXPECT_EQ(screen.textTags->Owner().ActiveSelf(), c.tags);
        if (c.tags) {
            // Searching backwards from position 0 can match nowhere but at the start, so a result
            // of 0 means the text begins with this prefix.
            EXPECT_EQ(screen.textTags->GetText().rfind("标签：<color=#cc0000>", 0), 0u);
        }

        // Clicks the same packet a second time. The same pointer afterwards shows that the copy
        // was neither removed nor built anew.
        packet.OnClick();
        Run().StepFrames(1);
        EXPECT_EQ(Box().displayingObject.Get(), shown) << "the plant already shown stays";
    }
    // Two tags are joined by one full-width comma with none at the end, and an empty list gives an
    // empty string.
    EXPECT_EQ(PlantAlmanacScreen::GetTagString({PlantTag::Shooter, PlantTag::Pea}), "射手，豌豆");
    EXPECT_EQ(PlantAlmanacScreen::GetTagString({}), "");
}

TEST_F(AlmanacScreensTest, ThePacketsClickCallbackItFoundComesBackWhenItCloses) {
    Load("Main");
    // Has to be set before the almanac opens, so that the plant screen finds a foreign callback to
    // put back later.
    SeedPacket::SetOnSomeoneClick(&ArmInBattle);
    SceneUtil::OpenScene("Almanac");
    Run().StepFrames(2);
    SceneUtil::OpenScene("Almanac_Plants");
    Run().StepFrames(2);
    ASSERT_NE(PlantAlmanacScreen::Current(), nullptr);
    // target gives null unless the callback holds a plain function pointer of exactly this type,
    // so the screen's own callback must be one too; a lambda with captures would fail here.
    const Handler* inside = SeedPacket::OnSomeoneClick().target<Handler>();
    EXPECT_TRUE(inside && *inside != &ArmInBattle) << "inside, a packet only shows its plant";
    PacketOf("BeanSprout").OnClick();
    Run().StepFrames(1);
    EXPECT_NE(Box().displayingObject.Get(), nullptr);
    // Leaves from two scenes deep, Almanac and then Almanac_Plants, in one call. The callback is
    // checked after Current() has become null, when the screen is gone.
    SceneUtil::BackToRoot();
    Run().StepFrames(2);
    ASSERT_EQ(PlantAlmanacScreen::Current(), nullptr);
    const Handler* back = SeedPacket::OnSomeoneClick().target<Handler>();
    ASSERT_NE(back, nullptr) << "the battle's packets arm again";
    EXPECT_EQ(*back, &ArmInBattle);
}

TEST_F(AlmanacScreensTest, ZombieCardsFollowTheirUnlockRulesAndPagesOf39) {
    // The profile is made before the scene loads, because the cards are already filtered when the
    // loop below reads them. At level 2 a card with unlockLevel 2 shows and one with 3 does not.
    Player& player = MakeProfile("小明", 2);
    Load("Almanac_Zombies");
    ZombieAlmanacScreen& screen = *ZombieAlmanacScreen::Current();
    for (ZombiePacket* packet : screen.Packets())
        EXPECT_EQ(packet->Owner().ActiveSelf(), packet->unlockLevel <= 2) << packet->Owner().Name();
    // The open cards fit on one page, so there is nothing to switch to.
    EXPECT_FALSE(screen.pageSwitchButton->ActiveSelf());

    // A floor card: hidden until the adventure is finished and the floor reached.
    ZombiePacket& floorCard = *screen.Packets()[0];
    floorCard.unlockFloor = 5;
    struct FloorCase {
        int adventure, floor;
        bool shown;
    };
    // With unlockFloor 5, adventure 49 hides the card although floor 9 is past the limit, 50 with
    // floor 4 misses by one floor, and 50 with floor 5 shows it, so the floor limit is inclusive.
    for (FloorCase c : {FloorCase{49, 9, false}, FloorCase{50, 4, false}, FloorCase{50, 5, true}}) {
        player.adventureLevel = c.adventure;
        player.SetSurvivalLevel(0, c.floor);
        // Despite its name the call also shows cards again: the third case needs the card hidden
        // by the second to come back.
        screen.HideUnlockedZombies();
        EXPECT_EQ(floorCard.Owner().ActiveSelf(), c.shown) << c.adventure << " " << c.floor;
    }
    // The copies below are made from this same card, so its floor rule is taken off first.
    floorCard.unlockFloor = ZombiePacket::kNoFloor;

    // Exactly 40 cards open: the 40th is reachable on the second page.
    Transform& chooser = screen.zombieChooser->Owner().GetTransform();
    const Object& card = screen.Packets()[0]->Owner();
    // Stops at 41 children for 40 cards, because one child of the chooser is not a zombie card.
    while (chooser.ChildCount() < 41) {
        Object* copy = Instantiate(card, &chooser);
        // Puts the copy just before the child that was last, which therefore stays last. With 41
        // children the copy goes to index 39.
        copy->GetTransform().SetSiblingIndex(chooser.ChildCount() - 2);
    }
    player.adventureLevel = Player::kAdventureLevels;
    // Called again by hand because the cards were added after the scene had started; it collects
    // the packets anew and filters them.
    screen.Start();
    ASSERT_EQ(screen.Packets().size(), 40u);
    // A page holds 39 cards, so indexes 0 to 38 are on the first page and index 39 is alone on the
    // second.
    std::vector<bool> first(40, true);
    first[39] = false;
    EXPECT_EQ(Shown(screen), first) << "the first page is filtered from the start";
    EXPECT_TRUE(screen.pageSwitchButton->ActiveSelf());
    screen.OnClick_SwitchPage();
    std::vector<bool> second(40, false);
    second[39] = true;
    EXPECT_EQ(Shown(screen), second);
    // A negative x scale mirrors the icon while the second page shows.
    EXPECT_LT(screen.pageSwitchButtonIco->GetTransform().LocalScale().x, 0);
    // From the last page the same button leads back to the first.
    screen.OnClick_SwitchPage();
    EXPECT_EQ(Shown(screen), first);
}

// Every plant a player can choose (a packet of the battle's seed chooser; the plants talents
// make are not chosen) and every shipped zombie template (test templates and the ash pile aside)
// has its card, and a plant the icon its card shows.
TEST_F(AlmanacScreensTest, EveryChoosablePlantAndEveryZombieHasItsCard) {
    Load("Almanac_Plants");
    std::set<std::string> cards;
    for (SeedPacket* packet :
         PlantAlmanacScreen::Current()->Owner().GetComponentsInChildren<SeedPacket>(true))
        cards.insert(packet->plant.Path());
    // The choosable plants are read from the HUD's template, so no battle has to be built.
    const Object* hud = AssetCache::Of(Run()).Template("templates/ui/BattleHUD.json");
    ASSERT_NE(hud, nullptr);
    std::set<std::string> choosable;
    for (SeedPacket* packet : hud->GetComponentsInChildren<SeedPacket>(true))
        if (const Object* plant = packet->plant.Get()) {
            choosable.insert(packet->plant.Path());
            EXPECT_FALSE(plant->GetComponent<Plant>()->ico.Empty()) << packet->plant.Path() << " has no icon";
        }
    // Without a lower bound an empty set would let the loop below pass unchecked.
    EXPECT_GE(choosable.size(), 45u);
    for (const std::string& path : choosable) EXPECT_TRUE(cards.contains(path)) << path << " has no card";

    // Lists the JSON files directly inside a folder of the first content root, without its
    // subfolders. The results have the form "folder/file.json", as packet paths do, so the two can
    // be compared as strings.
    auto templatesIn = [](const std::string& folder) {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::directory_iterator(ContentPaths::Roots().front() / folder))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                paths.insert(folder + "/" + entry.path().filename().string());
        return paths;
    };
    Load("Almanac_Zombies");
    cards.clear();
    for (ZombiePacket* packet : ZombieAlmanacScreen::Current()->Packets())
        cards.insert(packet->zombie.Path());
    int zombies = 0;
    for (const std::string& path : templatesIn("templates/zombies")) {
        const Object* zombie = AssetCache::Of(Run()).Template(path);
        // A template that does not load, or has no Zombie component on its root, needs no card and
        // is not counted.
        if (!zombie || !zombie->GetComponent<Zombie>()) continue;
        ++zombies;
        EXPECT_TRUE(cards.contains(path)) << path << " has no card";
    }
    // Guards against a pass on an empty folder, as the bound on the plants does.
    EXPECT_GE(zombies, 8);
}

}  // namespace
}  // namespace vorn::game
