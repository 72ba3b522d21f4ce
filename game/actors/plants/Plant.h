#pragma once
// The creature the player places on the lawn. It claims the slot of its type in the cell it
// stands in, draws on its row's plant layer, passes side hits to the shell around it (and a pad
// passes them to the plant it carries), and removes itself on the first frame it is found dead.
// CanPlant, asked of a packet's template, decides whether it may go into a cell and shows why
// not.
#include <string>
#include <vector>

#include "engine/render/PictureRef.h"
#include "game/actors/creatures/Creature.h"
#include "game/lawn/VornGrid.h"
#include "game/rules/GridType.h"
#include "game/rules/PlantType.h"

namespace vorn::game {

class Plant : public Creature {
    VORN_COMPONENT(Plant, Creature)
public:
    std::vector<PlantTag> tags;
    int price = 0;
    float plantCD = 7.5f;
    PictureRef ico;
    PlantType type = PlantType::Normal;
    GridType plantingGround = GridType::Soil;
    std::string basePlant;    // the plant it must be planted on and replaces
    bool canOverlap = false;  // does not register in its cell, so it never blocks others
    bool idleWhileDragging = false;
    TemplateRef getHitObject;
    bool needToTakeRoot = false;

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void SortLayer() override;
    bool IsPlant() const override { return true; }

    bool HaveTag(PlantTag tag) const;

    // Whether this plant (a packet's template) may go into the cell; shows the refusal itself,
    // and may destroy the plant it replaces. Plants with rules of their own override it.
    virtual bool CanPlant(VornGrid& cell);
    void OnGetDamage(Damage damage, IDamageHolder* damageHolder) override;
    // One hit that no shell or carried plant takes instead.
    void OnGetDamageWithoutTransfer(Damage damage, IDamageHolder* damageHolder);
    // A sun producer's seconds between suns, which the sun talent shortens; none for others.
    virtual float* TalentSpawnInterval() { return nullptr; }
    // Bombs outlive the pot under them.
    virtual bool IsBomb() const { return false; }
    // A plant two cells wide (the cob cannon) also covers the cell to its right.
    virtual bool CoversCellToRight() const { return false; }

protected:
    // The base rule, in its order; the first failing check shows its text and refuses.
    bool BaseCanPlant(VornGrid& cell);
    // Why nothing goes onto this obstacle: its tag names it, an untagged one is "here".
    static std::string ObstacleRefusal(const Object& obstacle);
    // The cell this plant stands in; none off the lawn or without a grid.
    VornGrid* MyCell() const;

    bool m_TransferDamage = true;

private:
    bool m_SelfDestroyed = false;
};

}  // namespace vorn::game
