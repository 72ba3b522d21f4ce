// The talent summary: one line per non-zero bonus, in the bonus table's order, with colour markup.
#include <cmath>

#include "engine/platform/FloatText.h"
#include "game/rules/profiles/TalentTables.h"
#include "game/rules/profiles/TalentTree.h"
#include "game/rules/text/GameText.h"

namespace vorn::game {

namespace {
constexpr const char* kNoBreakSpace = "\u00A0";

// v x 100 by its shortest text; a fraction is rounded to the nearest whole number, halves to
// the even neighbour.
std::string PercentText(float v) {
    // For example, 0.125 gives 12.5, whose text has a point, so it is rounded to 12%; 0.375 gives
    // 37.5 and becomes 38%.
    float percent = v * 100.0f;
    std::string text = ShortestDecimalText(percent);
    if (text.find('.') != std::string::npos) text = ShortestDecimalText(std::nearbyint(percent));
    return text + "%";
}

std::string ValueText(float v, PanelFormat format) {
    return format == PanelFormat::Percent ? PercentText(v) : ShortestDecimalText(v);
}
std::string ValueText(int v, PanelFormat format) {
    return format == PanelFormat::Percent ? PercentText(static_cast<float>(v)) : std::to_string(v);
}

// Collects the finished lines in one string; each line brings its own line break, the last one
// too.
class PanelLines {
public:
    template <class V>
    void Line(V v, const TalentBonus& bonus, const TextKey<>* label) {
        // A missing label drops the line even when the value is not zero.
        if (v == 0 || !label) return;
        // The sign is text only and stands outside the colour markup: a cooldownReduction of 0.05
        // is stored positive and shown as -5%.
        m_Text += bonus.sign;
        m_Text += TalentTree::GetNormalValueText(ValueText(v, bonus.format));
        m_Text += GameText::Get(*label);
        m_Text += "\n";
    }
    void Special(const TextKey<>& text) {
        m_Text += TalentTree::GetSpecialValueText(GameText::Get(text)) + "\n";
    }
    // Moves the text out, so call it once, after the last line. With no lines at all the panel
    // gets the "none" text instead of staying blank.
    std::string Take() { return m_Text.empty() ? GameText::Get(texts::kTalentNone) : std::move(m_Text); }

private:
    std::string m_Text;
};

// Visitor for the field pointer of a bonus row. The float and int overloads win over the template
// for their exact types; without them the template would try to index a plain number by element.
struct BonusLines {
    PanelLines& out;
    const TalentTree& tree;
    const TalentBonus& bonus;
    void operator()(float TalentTree::*m) const { out.Line(tree.*m, bonus, bonus.labels[0]); }
    void operator()(int TalentTree::*m) const { out.Line(tree.*m, bonus, bonus.labels[0]); }
    template <class PerElement>
    void operator()(PerElement TalentTree::*m) const {
        for (Element e : kElements) out.Line((tree.*m)[e], bonus, bonus.labels[Index(e)]);
    }
};

struct SpecialLine {
    const char* key;
    const TextKey<>& text;
};
// Lines appear in this order, after all the bonus lines.
const SpecialLine kSpecialLines[] = {
    {TalentTree::kSteadyPea, texts::kTalentSpecialSteadyPea},
    {TalentTree::kRevengeNut, texts::kTalentSpecialRevengeNut},
    {TalentTree::kSpore, texts::kTalentSpecialSpore},
    {TalentTree::kBurningSun, texts::kTalentSpecialBurningSun},
    {TalentTree::kStunGrenade, texts::kTalentSpecialStunGrenade},
    {TalentTree::kSolarLawnmower, texts::kTalentSpecialSolarLawnmower},
};
}  // namespace

// The no-break space at the end ties the value to the label that Line appends next, so the two are
// not split at a line wrap.
std::string TalentTree::GetNormalValueText(std::string_view valueText) {
    return "<b><color=#0099ff>" + std::string(valueText) + "</color></b>" + kNoBreakSpace;
}

std::string TalentTree::GetSpecialValueText(std::string_view text) {
    return std::string("◆") + kNoBreakSpace + "<color=#22ff22>" + std::string(text) + "</color>";
}

std::string TalentTree::GetTalantPanelText() const {
    PanelLines out;
    for (const TalentBonus& bonus : TalentBonuses()) std::visit(BonusLines{out, *this, bonus}, bonus.member);
    for (const SpecialLine& line : kSpecialLines)
        if (SpecialNodeEnabled(line.key)) out.Special(line.text);
    return out.Take();
}

}  // namespace vorn::game
