#include "engine/ui/Text.h"
#include "game/actors/plants/Plant.h"
#include "game/screens/hud/WinToast.h"
#include "support/UiFixture.h"

namespace vorn::game {
namespace {

class WinToastTest : public test::UiTest {};

TEST_F(WinToastTest, AnAwardPlantShowsItsPacketIconAndPriceInsteadOfThePicture) {
    Object* plantTemplate = runtime->CreateTemplateObject("Peashooter");
    auto* plant = plantTemplate->AddComponent<Plant>();
    plant->price = 100;
    plant->ico.SetPath("pictures/plants/peashooter_ico.svg");

    auto* toast = Box<RectTransform>("WinToast", {0, 0}, {400, 400})->Owner().AddComponent<WinToast>();
    Object* packet = &Box<RectTransform>("SeedPacket", {0, 0}, {120, 160}, &toast->Owner())->Owner();
    packet->SetActive(false);
    toast->objectSeedPacket = packet;
    toast->imagePlantIco = Box("PlantIco", {0, 18}, {96, 96}, packet);
    toast->textPlantPrice = Box<Text>("Price", {0, -58}, {110, 36}, packet);
    toast->imageIco = Box("Ico", {0, 0}, {200, 200}, &toast->Owner());

    toast->SetAwardPlant(plantTemplate);
    EXPECT_EQ(toast->awardPlant(), plantTemplate);
    EXPECT_TRUE(packet->ActiveSelf());
    EXPECT_EQ(toast->textPlantPrice->GetText(), "100");
    EXPECT_EQ(toast->imagePlantIco->sprite.Path(), "pictures/plants/peashooter_ico.svg");
    EXPECT_FALSE(toast->imageIco->Owner().ActiveSelf());
    EXPECT_TRUE(toast->imageIco->sprite.Empty());
}

}  // namespace
}  // namespace vorn::game
