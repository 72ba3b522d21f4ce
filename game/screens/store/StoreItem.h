#pragma once
// One article of the store: a name, a price in coins or diamonds and the purchase key a seed
// packet waits for. Buying asks first, takes the money, records the key, saves the profile at
// once and hides the article; a bought article stays hidden when the store opens again.
#include <string>

#include "engine/core/Core.h"

namespace vorn::game {

class StoreItem : public Component {
    VORN_COMPONENT(StoreItem, Component)
public:
    std::string name;
    std::string itemName;
    std::string description;
    int prize = 0;
    bool costDiamond = false;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;

    void OnClick_Buy();
    void OnClick_Description();
    void Action_EnsureBuy();
};

}  // namespace vorn::game
