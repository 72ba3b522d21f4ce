/*
 * Runs the in-game menu around its own enabling and disabling: opening loads the stored settings
 * into the widgets and pauses, closing undoes the pause and stores the volumes. While it is open,
 * the sliders change just the audible volume, whereas the toggles write to Settings at once. The
 * remaining handlers change scenes or open a link, and the two that leave the battle also save the
 * profile.
 */
#include "game/screens/dialogs/MenuDialog.h"

#include <SDL.h>

#include <cstring>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Display.h"
#include "game/actors/effects/AudioController.h"
#include "game/rules/profiles/PlayerManager.h"
#include "game/rules/profiles/Settings.h"
#include "game/rules/text/GameText.h"
#include "game/rules/text/TextKeys.h"
#include "game/screens/SceneUtil.h"
#include "game/screens/dialogs/HelpPage.h"
#include "game/screens/hud/BattleSpeed.h"

namespace vorn::game {

namespace {
constexpr const char* kAlmanacScene = "Almanac";
constexpr const char* kMainScene = "Main";

// A failed save is logged and goes no further, so it does not hold up the restart or the way back.
void SaveProfile() {
    ProfileResult saved = PlayerManager::SaveCurrentPlayer();
    if (!saved) Log::Error("the profile could not be saved: " + saved.message);
}
}  // namespace

// Compares text with strcmp, since SDL names the platform in a C string; other names count as a
// desktop.
bool MenuDialog::RunsOnPhone() {
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

void MenuDialog::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("sliderMusic", sliderMusic);
    v.Field("sliderSound", sliderSound);
    v.Field("toggleFullscreen", toggleFullscreen);
    v.Field("toggleSmoothAnimation", toggleSmoothAnimation);
    v.Field("buttonAlmanac", buttonAlmanac);
    v.Field("textLinkMessage", textLinkMessage);
}

void MenuDialog::OnEnable() {
    Super::OnEnable();
    // Clears a message left from the last time the menu was open.
    if (Text* text = textLinkMessage.Get()) text->SetText("");
    // Without notifying: showing the stored values is no change to store.
    if (sliderMusic) sliderMusic->SetValueWithoutNotify(Settings::MusicVolume());
    if (sliderSound) sliderSound->SetValueWithoutNotify(Settings::SoundVolume());
    BattleSpeed::Pause();
    if (toggleFullscreen) {
        if (!RunsOnPhone()) {
            toggleFullscreen->SetIsOnWithoutNotify(Settings::FullScreen());
        } else {
            // A phone swaps the switches: full screen disappears and smooth animation takes its
            // stored value.
            toggleFullscreen->Owner().SetActive(false);
            if (toggleSmoothAnimation) {
                toggleSmoothAnimation->Owner().SetActive(true);
                toggleSmoothAnimation->SetIsOnWithoutNotify(Settings::SmoothAnimation());
            }
        }
    }
    if (buttonAlmanac) buttonAlmanac->SetActive(Runtime::Current().CanLoadScene(kAlmanacScene));
}

// Reverses the pause in two steps, because ResumeAudio leaves the time scale alone. With a chosen
// speed of 2, time goes from 0 back to 2, not to 1.
void MenuDialog::OnDisable() {
    Super::OnDisable();
    BattleSpeed::RestoreTimeScale();
    BattleSpeed::ResumeAudio();
    // The volumes are stored here from the sliders' final positions, so a drag does not write a
    // setting at each step.
    if (sliderMusic) Settings::SetMusicVolume(sliderMusic->Value());
    if (sliderSound) Settings::SetSoundVolume(sliderSound->Value());
}

// The time scale is global and outlives the dialog, so it ends at 1 whatever speed was chosen or
// paused.
void MenuDialog::OnDestroy() {
    Time::SetTimeScale(1);
}

// Music has its own controller, while the sound slider below sets the listener's volume; either
// does nothing if its target does not exist.
void MenuDialog::OnSlide_MusicVolume(float volume) {
    if (AudioController* music = AudioController::Current()) music->SetVolume(volume);
}

void MenuDialog::OnSlide_SoundVolume(float volume) {
    if (AudioModule* audio = AudioModule::Current()) audio->SetListenerVolume(volume);
}

void MenuDialog::OnClick_OpenAlmanac() {
    // The battle waits behind the almanac exactly as it was, animations included.
    SceneUtil::OpenSceneKeepingAnimations(kAlmanacScene);
}

// Reloads the active scene by name; with no active scene the profile is still saved.
void MenuDialog::OnClick_Restart() {
    Runtime& runtime = Runtime::Current();
    if (Scene* active = runtime.ActiveScene()) runtime.LoadScene(active->Name());
    SaveProfile();
}

void MenuDialog::OnClick_Back() {
    Runtime::Current().LoadScene(kMainScene);
    SaveProfile();
}

// The web address is tried first, then the help page; anything else is refused without an attempt
// to open it. Each failing path sets both message, for the player, and error, for the log.
void MenuDialog::OnClick_GoToUrl(const std::string& url) {
    std::string error, message;
    if (Display::IsWebAddress(url)) {
        if (!Display::OpenUrl(url, &error)) message = GameText::Format(texts::kMenuNoBrowser, url);
    } else if (std::optional<std::string> page = HelpPage::Resolve(url)) {
        if (!Display::OpenLocalFile(*page, &error)) message = GameText::Format(texts::kMenuNoBrowser, *page);
    } else {
        error = "not a web address nor the help page";
        message = GameText::Get(texts::kMenuLinkRefused);
    }
    // An empty message is the sign of success, so a new failing branch must set one or it will
    // pass unnoticed.
    if (message.empty()) return;
    Log::Warn("cannot open '" + url + "': " + error);
    if (Text* text = textLinkMessage.Get()) text->SetText(message);
}

void MenuDialog::OnCheckChanged_Fullscreen() {
    if (toggleFullscreen) Settings::SetFullScreen(toggleFullscreen->IsOn());
}

void MenuDialog::OnCheckChanged_SmoothAnimation() {
    if (toggleSmoothAnimation) Settings::SetSmoothAnimation(toggleSmoothAnimation->IsOn());
}

VORN_REGISTER_COMPONENT(MenuDialog, "Game::MenuDialog", [](TypeBuilder<MenuDialog>& t) {
    t.Method("OnSlide_MusicVolume", &MenuDialog::OnSlide_MusicVolume);
    t.Method("OnSlide_SoundVolume", &MenuDialog::OnSlide_SoundVolume);
    t.Method("OnClick_OpenAlmanac", &MenuDialog::OnClick_OpenAlmanac);
    t.Method("OnClick_Restart", &MenuDialog::OnClick_Restart);
    t.Method("OnClick_Back", &MenuDialog::OnClick_Back);
    t.Method("OnClick_GoToUrl", &MenuDialog::OnClick_GoToUrl);
    t.Method("OnCheckChanged_Fullscreen", &MenuDialog::OnCheckChanged_Fullscreen);
    t.Method("OnCheckChanged_SmoothAnimation", &MenuDialog::OnCheckChanged_SmoothAnimation);
});

}  // namespace vorn::game
