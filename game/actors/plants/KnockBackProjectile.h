#pragma once
// A shot fired at plants that shoves them one cell back: the plant it strikes and every plant in
// the cells behind it, up to the first free cell (kept from planting while they slide in) or off
// the lawn's left edge, where a plant is destroyed. A shoved plant that meets a tombstone or a
// cob cannon is crushed.
#include "game/actors/projectiles/Projectile.h"
#include "game/rules/Vec2i.h"

namespace vorn::game {

class Plant;

class KnockBackProjectile : public Projectile {
    VORN_COMPONENT(KnockBackProjectile, Projectile)
public:
    // The tag of the temporary obstacle that keeps a free cell from being planted.
    static constexpr const char* kHoldTag = "其他植物";
    // The obstacle lasts this share of a cell width, in seconds.
    static constexpr float kHoldShare = 0.25f;

    // Moves one plant one cell left, then stores it in the cell it came to.
    class BackController : public Component {
        VORN_COMPONENT(BackController, Component)
    public:
        static constexpr float kSpeed = 4;
        static constexpr const char* kTombstoneTag = "墓碑";

        Vec2i initialGrid{};
        float moveDistance = 0;

        void Awake() override;
        void FixedUpdate() override;

        Plant* plant() const { return m_Plant.Get(); }

    private:
        void Finish();
        bool Crushed();

        Ref<Plant> m_Plant;
        std::vector<Collider*> m_Overlaps;
        bool m_Done = false;
    };

    // Shoves the plants of the row from the cell leftwards.
    static void Shove(Vec2i cell);

protected:
    void OnContact(Collider& other) override;
};

}  // namespace vorn::game
