#pragma once
// The drag image: while a packet is dragged, a still copy of its plant follows the pointer over
// the screen, and a row strip and a column strip light the cell under it.
#include "engine/ui/RectTransform.h"
#include "game/actors/pickups/PickupViews.h"
#include "game/rules/BaseWidget.h"

namespace vorn::game {

// It is also the pickups' view of a drag: super suns hold their long press meanwhile.
class DrugPlantViewer : public BaseWidget<DrugPlantViewer>, public PacketDragView {
    VORN_COMPONENT(DrugPlantViewer, BaseWidget<DrugPlantViewer>)
public:
    static constexpr const char* kDragLayer = "UI-Upper";

    Ref<RectTransform> rectHorizontal;  // one cell high, across every column
    Ref<RectTransform> rectVertical;    // one cell wide, down every row

    void VisitFields(FieldVisitor& v) override;
    void OnCreated() override;
    void Start() override;
    bool PacketDragged() const override { return m_DruggingPlant.Get() != nullptr; }
    void OnDestroy() override;

    Object* druggingPlant() const { return m_DruggingPlant.Get(); }
    // Null destroys the image; a plant template is copied and made still.
    void SetDruggingPlant(const Object* plantTemplate);
    void SetDruggingPosition(Vec2 world);

    static void InitDrugPlant(Object& copy);
    void ShowDragRect(Vec2 point);

    bool stripsShown() const;

private:
    void Measure();

    bool m_Measured = false;
    float m_Scale = 90;  // canvas units per world unit
    Ref<Object> m_DruggingPlant;
};

}  // namespace vorn::game
