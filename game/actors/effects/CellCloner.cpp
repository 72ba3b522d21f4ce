#include "game/actors/effects/CellCloner.h"

#include "game/lawn/GridSystem.h"

namespace vorn::game {

void CellCloner::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("isCloneObject", isCloneObject);
}

void CellCloner::Start() {
    Super::Start();
    if (isCloneObject) return;
    GridSystem* grid = GridSystem::Current();
    if (!grid) return;
    Vec2i cell = grid->GetGridIndex(GetTransform().Position().xy());
    if (!grid->Contains(cell)) return;
    std::vector<Vec2i> targets;
    TargetCells(*grid, cell, targets);

    // The copy's cloner sits at the same place in its component list as this one.
    const auto& mine = Owner().Components();
    size_t index = 0;
    while (index < mine.size() && mine[index].get() != this) ++index;
    for (Vec2i target : targets) {
        InstantiateOptions options;
        options.position = Vec3(grid->GetBasePosition(target), 0);
        options.rotation = GetTransform().Rotation();
        options.parent = GetTransform().Parent();
        // Inactive until marked, so no copy ever starts as an original.
        options.active = false;
        Object* copy = Instantiate(Owner(), options);
        if (!copy) continue;
        if (index < copy->Components().size())
            if (auto* cloner = dynamic_cast<CellCloner*>(copy->Components()[index].get()))
                cloner->isCloneObject = true;
        copy->SetActive(true);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(CellCloner, "Game::CellCloner");

}  // namespace vorn::game
