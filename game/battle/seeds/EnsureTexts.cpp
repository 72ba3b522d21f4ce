/*
 * Turns the plants in a bank into the list of questions to put to the player before a battle.
 * EnsurePlant::Of reduces a plant template to a few facts, and EnsureTexts tests those facts
 * across the whole bank and against the lawn. Nothing is kept between calls, and the order in
 * which texts are pushed is the order the caller receives.
 */
#include "game/battle/seeds/EnsureTexts.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/actors/plants/Plant.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

namespace {
// Kinds are asked for by their registered names, so the questions need no header of the plant
// families: a kind not built yet is simply never there.
bool HasComponentOfKind(const Object& object, std::string_view kind) {
    const ComponentType* type = ComponentRegistry::Instance().Find(kind);
    if (!type) return false;
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [type](const std::unique_ptr<Component>& c) { return c->Type().IsA(*type); });
}
}  // namespace

EnsurePlant EnsurePlant::Of(const Object* plantTemplate) {
    EnsurePlant result;
    const Plant* plant = plantTemplate ? plantTemplate->GetComponent<Plant>() : nullptr;
    // Such an entry keeps its empty name and false flags, so it can neither satisfy a rule nor
    // raise a question of its own.
    if (!plant) return result;
    result.name = plant->name;
    result.basePlant = plant->basePlant;
    result.water = plant->plantingGround == GridType::Water;
    // The marigolds make coins or packets and the zombie shroom makes zombies: none feeds the
    // counter.
    result.sunProducer = HasComponentOfKind(*plantTemplate, "Game::SunProducer") &&
                         !HasComponentOfKind(*plantTemplate, "Game::Marigold") &&
                         !HasComponentOfKind(*plantTemplate, "Game::ZombieShroom") &&
                         !HasComponentOfKind(*plantTemplate, "Game::SpiritualMarigold");
    result.flowerPot = HasComponentOfKind(*plantTemplate, "Game::FlowerPot");
    return result;
}

std::vector<std::string> EnsureTexts(const std::vector<EnsurePlant>& bank, bool lawnHasPool, bool roof) {
    std::vector<std::string> questions;
    auto any = [&bank](auto predicate) { return std::any_of(bank.begin(), bank.end(), predicate); };
    // any_of is false for an empty range, so an empty bank gets this question too.
    if (!any([](const EnsurePlant& p) { return p.sunProducer; }))
        questions.push_back(GameText::Get(texts::kSeedsNoSunProducer));
    for (const EnsurePlant& plant : bank) {
        if (plant.basePlant.empty()) continue;
        // The base may stand before or after its upgrade. Two upgrades that lack the same base
        // give two questions, one naming each upgrade.
        if (!any([&plant](const EnsurePlant& p) { return p.name == plant.basePlant; }))
            questions.push_back(GameText::Format(texts::kSeedsNoBasePlant, plant.basePlant, plant.name));
    }
    if (lawnHasPool) {
        if (!any([](const EnsurePlant& p) { return p.water; }))
            questions.push_back(GameText::Get(texts::kSeedsNoWaterPlant));
    } else {
        // One question per water plant, unlike the single one for a pool: two water plants on a
        // dry lawn give two.
        for (const EnsurePlant& plant : bank)
            if (plant.water) questions.push_back(GameText::Format(texts::kSeedsWaterWithoutPool, plant.name));
    }
    if (roof && !any([](const EnsurePlant& p) { return p.flowerPot; }))
        questions.push_back(GameText::Get(texts::kSeedsNoFlowerPot));
    return questions;
}

}  // namespace vorn::game
