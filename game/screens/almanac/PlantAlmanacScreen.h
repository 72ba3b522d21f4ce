#pragma once
// The plant almanac ("Almanac_Plants"): its cards are ordinary seed packets, and a click shows
// the packet's plant in the display box with its price, cooldown and tags. The packets' click
// callback it replaces is put back when it closes, so a battle it was opened from plays on.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/PictureRef.h"
#include "engine/ui/Text.h"
#include "game/battle/seeds/SeedPacket.h"
#include "game/rules/BaseWidget.h"
#include "game/rules/PlantType.h"
#include "game/screens/DisplayBox.h"

namespace vorn::game {

class PlantAlmanacScreen : public BaseWidget<PlantAlmanacScreen> {
    VORN_COMPONENT(PlantAlmanacScreen, BaseWidget<PlantAlmanacScreen>)
public:
    Ref<DisplayBox> displayBox;
    Ref<AudioSource> packetClickSound;
    PictureRef bgSoil;
    PictureRef bgWater;
    PictureRef bgHardGround;
    Ref<Text> textPrice;
    Ref<Text> textCd;
    Ref<Text> textTags;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    static std::string TagName(PlantTag tag);
    static std::string GetTagString(const std::vector<PlantTag>& tags);
    void Action_PreviewPacket(SeedPacket& packet);
    void OnDisplay_Plant(Object& copy, DisplayBox& box);
    void OnClick_Back();
    void OnClick_Close();

private:
    static void PreviewOnCurrent(SeedPacket& packet);

    SeedPacket::ClickHandler m_FoundClick;
    bool m_Installed = false;
};

}  // namespace vorn::game
