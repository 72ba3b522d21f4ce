#pragma once
// Chinese text in a box: size, colour, alignment, wrapping, optional rich-text markup and any
// number of outlines (the Outline components on its object, drawn in their order beneath it).
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextTextures.h"

namespace vorn {

class Outline;

class Text : public Graphic {
    VORN_COMPONENT(Text, Graphic)
public:
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1;

    void VisitFields(FieldVisitor& v) override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    // The laid-out lines for the box's current size; laid out again only after a change.
    const TextLayoutResult& Layout();
    // Width and height the text needs at its size, unwrapped lines as they are.
    Vec2 PreferredSize();

    // An input field's marks on its one line: a caret before the given character (-1: none)
    // and an underline under the composition.
    void SetEditMarks(int caret, int underlineStart, int underlineLength);
    // Canvas x of the left edge of a character of the first line, in the box's space.
    float CharacterX(int index);

    void OnDestroy() override;
    void Draw(DrawContext& context) override;

private:
    std::string m_Text;
    TextLayoutResult m_Layout;
    std::string m_LaidText;
    TextLayoutSettings m_LaidSettings;
    Color m_LaidColor;
    bool m_LaidRich = true, m_LaidBold = false, m_HaveLayout = false;
    uint64_t m_LayoutSerial = 0;
    TextTextures m_Textures;
    int m_Caret = -1, m_UnderlineStart = 0, m_UnderlineLength = 0;
    // Drawing scratch, kept so drawing does not allocate.
    std::vector<ImagePoint> m_Quad;
    std::vector<Outline*> m_Outlines;
};

}  // namespace vorn
