#include "engine/ui/Text.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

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
    return m_Layout;
}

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

VORN_REGISTER_COMPONENT_PLAIN(Text, "UI::Text");

}  // namespace vorn
