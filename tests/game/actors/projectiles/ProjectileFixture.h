#pragma once
// Shots and still targets on the lawn test grid: a shot is built like a template (body, trigger,
// the projectile class), a target is a bare creature with a box collider of either camp.
#include <functional>
#include <type_traits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/creatures/Creature.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/zombies/ZombieFixture.h"

namespace vorn::test {

class ProjectileTest : public ZombieTest {
protected:
    template <class T = game::Projectile>
    T* Shot(Vec2 at, Vec2 direction, game::Camp camp = game::Camp::PLANT,
            std::type_identity_t<std::function<void(T&)>> setUp = {}) {
        return Build<T>(
            "Shot", at,
            [&](T& p) {
                p.camp = camp;
                p.damage = game::Damage::ONE * 20;
                p.shadowSize = 0;
                p.velocity(direction);
                if (setUp) setUp(p);
            },
            [](Object& o) {
                o.AddComponent<Rigidbody>();
                auto* c = o.AddComponent<CircleCollider>();
                c->SetTrigger(true);
                c->SetRadius(0.15f);
            });
    }
    // A creature standing with its collider round the point (0.6 wide, 1.2 high, from its feet).
    game::Creature* Target(Vec2 feet, game::Camp camp = game::Camp::ZOMBIE) {
        return Build<game::Creature>(
            "Target", feet,
            [&](game::Creature& c) {
                c.camp = camp;
                c.maxHp = 1000;
                c.shadowSize = 0;
            },
            [](Object& o) {
                auto* box = o.AddComponent<BoxCollider>();
                box->SetTrigger(true);
                box->SetSize({0.6f, 1.2f});
                box->SetOffset({0, 0.6f});
            });
    }
    static float Lost(const game::Creature& c) { return c.maxHp - c.hp(); }
    // The height a straight shot flies at over a row's ground line.
    static Vec2 Lane(int column, int row) { return Base(column, row) + Vec2{0, 0.6f}; }
};

}  // namespace vorn::test
