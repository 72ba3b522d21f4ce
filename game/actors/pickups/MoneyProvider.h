#pragma once
// The battle's money on the lawn: the coin a dying zombie may drop, the fan of five coins a won
// level throws out, and where collected money flies (this scene's point, else the coin bank's).
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Random.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class MoneyProvider : public BaseSystem<MoneyProvider> {
    VORN_COMPONENT(MoneyProvider, BaseSystem<MoneyProvider>)
public:
    // A draw from [0, 750 / scale]: at most these for a diamond, a gold and a silver coin.
    static constexpr float kDrawRange = 750;
    static constexpr float kDiamondAtMost = 1;
    static constexpr float kGoldAtMost = 8;
    static constexpr float kSilverAtMost = 50;
    static constexpr float kLyingSeconds = 10;
    static constexpr float kFanSeconds = 0.5f;
    static constexpr float kPuffSeconds = 0.5f;

    TemplateRef sliverCoin;
    TemplateRef goldCoin;
    TemplateRef diamond;
    TemplateRef lawnMowerPuff;
    Ref<Object> collectPoint;

    // The point collected money flies to; none where the scene has neither provider nor bank.
    static Object* CollectPoint();
    // 2 a diamond, 1 a gold coin, any other number a silver coin.
    const TemplateRef& GetCoin(int type) const;
    // The drop of a dying zombie; none for most draws.
    Object* SpawnCoin(Vec2 position, float scale);
    // Hops the pickup up and lays it down for kLyingSeconds.
    static void AddDropEffect(Object& pickup);
    // Five pickups flung out in a fan, each collected when its flight ends.
    void SpawnFiveCoin(Vec2 position, int type);
    // The fan itself: each of the five is handed to afterMove when its flight ends.
    static void SpawnFan(const TemplateRef& pickup, Vec2 position, std::function<void(Object&)> afterMove);
    // A puff at the point that after kPuffSeconds becomes a silver coin flying to the collect
    // point (a mower not set off, at the win).
    void ConvertToCoin(Vec3 position);
    static void Action_AfterCoinMove(Object& coin);

    // The drops' own generator, seeded from a copy of the game's so drops never move what zombies
    // draw; tests script it.
    Random& Draws() { return m_Draws; }

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

private:
    Random m_Draws;
};

}  // namespace vorn::game
