#pragma once
// The game menu: while it is shown the game stands still and its audio is paused. It sets the
// two volumes (live while sliding, stored when it closes) and the screen option of the system
// (full screen on desktops, smooth animation on phones), and leads to a restart, back to the
// main screen, the almanac (on top of the battle) and a web page or the shipped help page.
#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/BaseDialog.h"

namespace vorn::game {

class MenuDialog;
using MenuDialogBase = BaseDialog<MenuDialog, NoContent>;

class MenuDialog : public MenuDialogBase {
    VORN_COMPONENT(MenuDialog, MenuDialogBase)
public:
    Ref<Slider> sliderMusic;
    Ref<Slider> sliderSound;
    Ref<Toggle> toggleFullscreen;  // may be absent
    Ref<Toggle> toggleSmoothAnimation;
    Ref<Object> buttonAlmanac;  // hidden while the game has no almanac scene
    Ref<Text> textLinkMessage;  // says why the link opened nothing; may be absent

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSlide_MusicVolume(float volume);
    void OnSlide_SoundVolume(float volume);
    void OnClick_OpenAlmanac();
    void OnClick_Restart();
    void OnClick_Back();
    // A web address, or the shipped help page by its content path; nothing else is opened.
    void OnClick_GoToUrl(const std::string& url);
    void OnCheckChanged_Fullscreen();
    void OnCheckChanged_SmoothAnimation();

    // Phones show the smooth-animation switch instead of full screen.
    static bool RunsOnPhone();
};

}  // namespace vorn::game
