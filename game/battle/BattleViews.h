#pragma once
// What the battle shows through the screens above it. The HUD and the toasts implement these and
// register when they are created (SceneSingleton<View>::Register); the battle calls the current
// one of each, and goes on without it where a scene has none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/PictureRef.h"
#include "game/rules/MessageView.h"

namespace vorn::game {

// The course of the battle on the HUD.
class CourseView {
public:
    virtual ~CourseView() = default;
    virtual void OnEnterLevel() = 0;  // the level's and the house's titles
    virtual void OnPrepare() = 0;     // the seed chooser comes in
    virtual void AfterPrepare() = 0;  // it goes out
    virtual void OnStart() = 0;       // the battle bar
};

// The start toast: shown before the battle, it calls back when it has been seen.
class GetSetView {
public:
    virtual ~GetSetView() = default;
    virtual void ShowGetSet(std::function<void()> onShown) = 0;
};

// What a won level gives, as the win toast shows it.
// Only what is set changes the toast; the rest keeps what its content says.
struct LevelAward {
    enum Coins { kSilverCoins = 0, kGoldCoins = 1, kDiamonds = 2 };
    Ref<Object> plant;        // a plant's packet, for a first completion
    bool showSprite = false;  // a picture instead
    PictureRef sprite;
    std::optional<int> coins;  // the coins it releases
};

// The win toast.
class WinView {
public:
    virtual ~WinView() = default;
    virtual void SetAward(const LevelAward& award) = 0;
    virtual void ShowWin() = 0;
};

// The defeat: a zombie reached the house.
class DefeatView {
public:
    virtual ~DefeatView() = default;
    virtual void ShowDefeat() = 0;
};

// The flag meter of huge waves.
class WaveView {
public:
    virtual ~WaveView() = default;
    virtual void SetFlags(const std::vector<float>& flagTimes) = 0;
    virtual bool WaveViewShown() const = 0;
    virtual void RiseFlag() = 0;
};

}  // namespace vorn::game
