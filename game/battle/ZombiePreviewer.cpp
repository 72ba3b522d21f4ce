/*
 * Turns the preview templates into idle copies on shuffled places. CreatePreviewZombies takes its
 * places from DisorderOrder, pairs them with the templates by index and switches off the
 * components that would make a copy act. The shuffle draws from the game's shared Random, so a
 * preview also moves on the sequence that other users of that generator see.
 */
#include "game/battle/ZombiePreviewer.h"

#include <algorithm>

#include "engine/anim/MovieClip.h"
#include "game/actors/creatures/Equipment.h"
#include "game/actors/zombies/Zombie.h"

namespace vorn::game {

std::vector<Ref<Object>> ZombiePreviewer::CreatePreviewZombies(const std::vector<Object*>& zombies,
                                                               const std::vector<Vec2>& zombiePositions) {
    // Sized for all templates up front, so entry i belongs to template i; a null template, or one
    // without a place, leaves its entry null.
    std::vector<Ref<Object>> created(zombies.size());
    if (zombies.size() > zombiePositions.size())
        Log::Error("the scene has " + std::to_string(zombiePositions.size()) + " preview places for " +
                   std::to_string(zombies.size()) + " preview zombies; the rest are not shown");
    std::vector<Vec2> positions = DisorderOrder(zombiePositions);
    size_t count = std::min(zombies.size(), positions.size());
    for (size_t i = 0; i < count; ++i) {
        if (!zombies[i]) continue;
        Vec2 at = positions[i];
        Object* zombie = Instantiate(*zombies[i], Vec3(at, 0), 0.0f);
        Transform& transform = zombie->GetTransform();
        // Flattens the copy's own depth, so z offsets inside it stay tiny beside the depth taken
        // from its height below.
        transform.SetLocalScale({1, 1, 1e-4f});
        // Depth follows height, so a zombie higher up the street stands behind.
        transform.SetPosition({at.x, at.y, at.y});
        // Standing still and doing nothing: no walking, biting or wear, just the preview pose.
        for (Zombie* z : zombie->GetComponents<Zombie>()) {
            z->SetEnabled(false);
            if (MovieClip* clip = z->movieClip())
                clip->RequestState(z->previewState.empty() ? "Idle" : z->previewState);
        }
        for (Equipment* e : zombie->GetComponentsInChildren<Equipment>(true)) e->SetEnabled(false);
        created[i] = zombie;
    }
    return created;
}

std::vector<Vec2> ZombiePreviewer::DisorderOrder(const std::vector<Vec2>& array) {
    Random& random = Random::Game();
    const std::vector<Vec2> source = random.Range(0, 2) == 0 ? Reverse(array) : array;
    std::vector<Vec2> list;
    list.reserve(source.size());
    for (const Vec2& point : source) {
        // The upper bound is exclusive. For points A, B, C: A goes in first, B can only go to
        // index 0 (B A), and C to 0 or 1 (C B A or B C A).
        int index = random.Range(0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, point);
    }
    return list;
}

std::vector<Vec2> ZombiePreviewer::Reverse(const std::vector<Vec2>& array) {
    return {array.rbegin(), array.rend()};
}

}  // namespace vorn::game
