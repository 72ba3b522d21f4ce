#pragma once
// What pickups and the plants that make them ask of the battle above them. The battle and its screens
// implement these and register when they are created (SceneSingleton<View>::Register); without one a pickup
// goes on as the comment of each says.
namespace vorn::game {

// The battle's sun counter; without a battle the counter reads Sun::kValueWithoutBattle and
// writes go nowhere.
class SunCounter {
public:
    virtual ~SunCounter() = default;
    virtual int SunValue() const = 0;
    virtual void SetSunValue(int value) = 0;
};

// Whether the battle screen swallows presses on the lawn (a dialog or the result is up); none
// means it does not.
class ClickBlockView {
public:
    virtual ~ClickBlockView() = default;
    virtual bool BlocksLawnClicks() const = 0;
};

// Whether the player is dragging a seed packet; a long press then plants rather than launches
// super suns. None means no packet is dragged.
class PacketDragView {
public:
    virtual ~PacketDragView() = default;
    virtual bool PacketDragged() const = 0;
};

// Whether the level is won (its win toast shows): producers stop then. None means it is not.
class LevelWonView {
public:
    virtual ~LevelWonView() = default;
    virtual bool LevelWon() const = 0;
};

}  // namespace vorn::game
