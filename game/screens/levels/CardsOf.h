#pragma once
// The cards of a screen are the children of a container, in order; children without the card
// (a decoration) are skipped.
#include <vector>

#include "engine/ui/RectTransform.h"

namespace vorn::game {

template <class Card>
std::vector<Card*> CardsOf(const RectTransform* container) {
    std::vector<Card*> cards;
    if (!container) return cards;
    const Transform& parent = container->Owner().GetTransform();
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (auto* card = parent.GetChild(i)->Owner().template GetComponent<Card>()) cards.push_back(card);
    return cards;
}

}  // namespace vorn::game
