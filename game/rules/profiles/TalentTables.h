#pragma once
// The talent tables. Every bonus field of the tree is declared once in the bonus table, with the
// panel lines that show it; every talent key once in the key table, with the bonus fields its
// step changes and by how much. Saving, the steps and the panel text all read these two.
#include <array>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "game/rules/damage/Damage.h"
#include "game/rules/damage/DamageMultiple.h"
#include "game/rules/text/TextKey.h"

namespace vorn::game {

class TalentTree;

using BonusMember =
    std::variant<float TalentTree::*, int TalentTree::*, Damage TalentTree::*, DamageMultiple TalentTree::*>;

enum class PanelFormat {
    Percent,  // the value × 100, a fraction rounded to a whole number
    Number,   // the value as it is
};

struct TalentBonus {
    const char* field;
    BonusMember member;
    PanelFormat format;
    // A number's label, or one label per element in element order; no line where it is null.
    std::array<const TextKey<>*, kElementCount> labels;
    const char* sign = "+";
};

// What one pointed node adds to one bonus field: to a number, or to each of the given elements.
struct BonusStep {
    BonusMember member;
    float amount = 0;
    ElementSet elements;

    void ApplyTo(TalentTree& tree) const;
};

// What one pointed level node of a talent key adds: one step, or two for the keys that change
// two fields.
struct TalentStep {
    std::vector<BonusStep> parts;

    void ApplyTo(TalentTree& tree) const;
};

// In panel order, which is also the order of the saved members.
std::span<const TalentBonus> TalentBonuses();
// Talent key -> step; the "_L" keys are separate entries.
const std::map<std::string, TalentStep, std::less<>>& TalentKeySteps();

}  // namespace vorn::game
