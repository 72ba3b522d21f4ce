/*
 * Lays text out lazily and draws it as one textured quad per run, with outlines beneath and edit
 * marks on top. Setters only store values; Layout compares its inputs with those of the last run
 * and rebuilds when one differs. Each rebuild raises a serial that Draw passes to the texture
 * cache along with the font size and screen scale.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace vorn {

void Text::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("text", m_Text);
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("wrap", wrap);
    v.Field("richText", richText);
    v.Field("bold", bold);
    v.Field("lineSpacing", lineSpacing);
}

void Text::SetText(std::string text) {
    m_Text = std::move(text);
}

const TextLayoutResult& Text::Layout() {
    Vec2 size = Rect().Size();
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.width = size.x;
    s.height = size.y;
    s.wrap = wrap;
    s.alignment = alignment;
    s.lineSpacing = lineSpacing;
    // Runs carry the text's colour where no markup names one, without opacity: a fade changes
    // only the opacity, which drawing applies, so it never lays out again.
    const Color base{color.r, color.g, color.b, 1};
    // Every input of the layout is compared here. A new setting that affects layout must be added
    // both here and to the values stored below, or changing it would keep showing the old result.
    bool same = m_HaveLayout && m_LaidText == m_Text && m_LaidRich == richText && m_LaidBold == bold &&
                m_LaidColor == base && m_LaidSettings.fontSize == s.fontSize &&
                m_LaidSettings.width == s.width && m_LaidSettings.height == s.height &&
                m_LaidSettings.wrap == s.wrap && m_LaidSettings.alignment == s.alignment &&
                m_LaidSettings.lineSpacing == s.lineSpacing;
    if (same) return m_Layout;
    std::vector<TextSpan> spans =
        richText ? ParseRichText(m_Text, base, bold) : std::vector<TextSpan>{{m_Text, base, bold}};
    LayoutText(spans, s, m_Layout);
    m_LaidText = m_Text;
    m_LaidSettings = s;
    m_LaidRich = richText;
    m_LaidBold = bold;
    m_LaidColor = base;
    m_HaveLayout = true;
    ++m_LayoutSerial;
    return m_Layout;
}

// Measures without wrapping into a local result, so the cached layout and its serial stay as they
// are and the box's present size plays no part.
Vec2 Text::PreferredSize() {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.wrap = false;
    s.lineSpacing = lineSpacing;
    TextLayoutResult r;
    std::vector<TextSpan> spans = richText ? ParseRichText(m_Text, Color::White(), bold)
                                           : std::vector<TextSpan>{{m_Text, Color::White(), bold}};
    LayoutText(spans, s, r);
    return {r.PreferredWidth(), r.height};
}

// A negative caret hides it, and an underline length of 0 draws no underline.
void Text::SetEditMarks(int caret, int underlineStart, int underlineLength) {
    m_Caret = caret;
    m_UnderlineStart = underlineStart;
    m_UnderlineLength = underlineLength;
}

float Text::CharacterX(int index) {
    const TextLayoutResult& layout = Layout();
    UiRect r = Rect().Rect();
    float lineWidth = layout.lineWidths.empty() ? 0 : layout.lineWidths[0];
    float start = (r.width - lineWidth) * (static_cast<int>(alignment) % 3) * 0.5f;
    std::string_view shown = m_Text;
    // The index counts characters while substr counts bytes, so it is converted first; a negative
    // index counts as 0.
    size_t end = utf8::OffsetOf(shown, static_cast<size_t>(std::max(0, index)));
    return r.x + start + MeasureTextWidth(shown.substr(0, end), fontSize, bold);
}

void Text::OnDestroy() {
    m_Textures.Release();
    Super::OnDestroy();
}

void Text::Draw(DrawContext& context) {
    const Color tint = DrawnColor();
    const Color state = StateTint();
    // Empty text still goes on while a caret is set, so an empty input field can show it.
    if (tint.a <= 0 || (m_Text.empty() && m_Caret < 0)) return;
    const TextLayoutResult& layout = Layout();
    const float scale = ScreenScale(context);
    if (scale <= 0) return;
    const auto& textures = m_Textures.Get(context.Backend(), layout, m_LayoutSerial, fontSize, scale);
    const UiRect box = Rect().Rect();
    const float top = box.y + box.height;
    std::vector<ImagePoint>& quad = m_Quad;
    // Draws every run once, shifted by offset. A colour in only replaces the runs' own colours,
    // which is how an outline gets a single colour even under coloured markup.
    auto drawRuns = [&](Vec2 offset, const Color* only) {
        for (size_t i = 0; i < layout.runs.size() && i < textures.size(); ++i) {
            const TextTextures::Entry& e = textures[i];
            // A run without a texture has nothing to draw, but its index must still advance to
            // keep runs and textures paired.
            if (!e.texture) continue;
            const TextRun& run = layout.runs[i];
            // Runs measure y down from the box's top, while the box's y runs up and starts at its
            // bottom edge. With the top at 50, a run at 10 that is 20 high has its bottom at 20.
            UiRect part{box.x + run.x + offset.x, top - run.y - e.height + offset.y, e.width, e.height};
            quad.clear();
            BuildImageTriangles(part, {}, quad);
            // Runs already carry the text's colour (or their markup's); the control tint and
            // the text's opacity apply on top.
            Color c = only ? *only
                           : Color{run.color.r * state.r, run.color.g * state.g, run.color.b * state.b,
                                   run.color.a * tint.a};
            DrawTriangles(context, e.texture, quad, c);
        }
    };
    m_Outlines.clear();
    Owner().GetComponents(m_Outlines);
    // Outlines go first so that the text covers them, each drawing all runs four times at the
    // corners of its distance.
    for (Outline* o : m_Outlines) {
        if (!o->Enabled()) continue;
        Color c = o->effectColor;
        // Fades with the text: an outline alpha of 0.5 under a text at 0.5 is drawn at 0.25.
        if (o->useGraphicAlpha) c.a *= tint.a;
        Vec2 d = o->effectDistance;
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
            drawRuns(offset, &c);
    }
    drawRuns({}, nullptr);

    // Edit marks: the composition's underline and a blinking caret.
    const float lineTop = top - (layout.runs.empty() ? (box.height - layout.lineHeight) *
                                                           (static_cast<int>(alignment) / 3) * 0.5f
                                                     : layout.runs[0].y);
    const Color markColor{tint.r, tint.g, tint.b, tint.a};
    // The underline is 2 high and rises from the bottom of the first line, spanning the x
    // positions of its first character and of the one after its last.
    if (m_UnderlineLength > 0) {
        float x0 = CharacterX(m_UnderlineStart), x1 = CharacterX(m_UnderlineStart + m_UnderlineLength);
        quad.clear();
        BuildImageTriangles({x0, lineTop - layout.lineHeight, x1 - x0, 2}, {}, quad);
        DrawTriangles(context, 0, quad, markColor);
    }
    // Shown for the first half of each second, on unscaled time. Without runs, lineTop comes from
    // the alignment's row: in a box 100 high with a line of 20, the middle row puts it 40 below
    // the top.
    if (m_Caret >= 0 && std::fmod(Time::UnscaledNow(), 1.0) < 0.5) {
        float x = CharacterX(m_Caret);
        quad.clear();
        BuildImageTriangles({x, lineTop - layout.lineHeight, 2, layout.lineHeight}, {}, quad);
        DrawTriangles(context, 0, quad, markColor);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(Text, "UI::Text");

}  // namespace vorn
