#pragma once
// Places the level's zombies on the street for the camera preview, in a shuffled order of the
// scene's standing places, standing still.
#include <vector>

#include "engine/core/Core.h"

namespace vorn::game {

class ZombiePreviewer {
public:
    // One standing copy per template, in template order. Templates beyond the places given are
    // left out, with an error (the scene must offer a place for every preview zombie).
    static std::vector<Ref<Object>> CreatePreviewZombies(const std::vector<Object*>& zombies,
                                                         const std::vector<Vec2>& zombiePositions);
    // The points in a random order: reversed or not on a coin, then each inserted at a random
    // index below the list's length, so the first point of that array always ends last.
    static std::vector<Vec2> DisorderOrder(const std::vector<Vec2>& array);
    static std::vector<Vec2> Reverse(const std::vector<Vec2>& array);
};

}  // namespace vorn::game
