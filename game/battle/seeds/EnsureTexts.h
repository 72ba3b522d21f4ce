#pragma once
// The questions the seed chooser asks before a battle, from what the bank's plants are. Kept
// apart from the bank so the rules read as one table: sun producers, upgrade plants without
// their base (in bank order), water plants against the lawn, flower pots on a roof last.
#include <string>
#include <vector>

namespace vorn {
class Object;
}

namespace vorn::game {

// What the questions need to know of one plant in the bank.
struct EnsurePlant {
    std::string name;
    std::string basePlant;
    bool sunProducer = false;  // produces sun (a coin producer does not count)
    bool water = false;        // planted on water
    bool flowerPot = false;

    // Read from a plant template; a template without a plant counts as none of these.
    static EnsurePlant Of(const Object* plantTemplate);
};

std::vector<std::string> EnsureTexts(const std::vector<EnsurePlant>& bank, bool lawnHasPool, bool roof);

}  // namespace vorn::game
