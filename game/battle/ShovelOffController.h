#pragma once
// The shovel system: enabled exactly while the shovel is picked up (ShovelBank), it digs up the
// topmost plant of the cell under the next press on the lawn and puts the shovel back. Zombies
// that dig use ShovelFirstPlant and ShovelPlant as well. With the sun-recovery talent a dug-up
// plant gives sun back: one sun per 25 of its price, collected at once, one every 0.1 s.
#include <vector>

#include "engine/audio/AudioClipRef.h"
#include "engine/scene/AssetRefs.h"
#include "game/rules/BaseSystem.h"

namespace vorn::game {

class Plant;
struct VornGrid;

class ShovelOffController : public BaseSystem<ShovelOffController> {
    VORN_COMPONENT(ShovelOffController, BaseSystem<ShovelOffController>)
public:
    // One refund, added to the shovel system's object and gone once it has returned its suns.
    class SunReturner : public Component {
        VORN_COMPONENT(SunReturner, Component)
    public:
        static constexpr float kInterval = 0.1f;

        TemplateRef sun;
        int count = 0;
        Vec2 position;
        float time = kInterval;  // the first sun comes at once
        int returned = 0;

        void Update() override;
    };

    // Seconds a shovelled plant flashes before it goes.
    static constexpr float kShovelTime = 0.1f;
    // Sun per returned sun's worth of price.
    static constexpr int kPricePerSun = 25;

    AudioClipRef shovelSound;
    std::vector<TemplateRef> shovelSuns;  // one refund sun per level of sun recovery

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    // The first of the cell's shell, plant and pad that fights for the plants; one per call.
    // Returns the plant it shovelled.
    Plant* ShovelFirstPlant(VornGrid& cell);
    void ShovelPlant(Plant& plant);
    // Starts the refund for a removed plant; none without the talent or for a plant under 1 sun.
    SunReturner* ReturnSun(const Plant& plant);
    // Which of the refund suns a sun-recovery rate gives: ⌊rate ÷ 0.2⌋ − 1, kept inside the list
    // (a rate above 1, or between 0 and 0.2, would read past either end). −1 for an empty list.
    static int RefundSunIndex(float rate, int suns);
};

}  // namespace vorn::game
