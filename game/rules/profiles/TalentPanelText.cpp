// The talent summary: one line per non-zero bonus, in the bonus table's order, with colour markup.
#include <cmath>

#include "engine/platform/FloatText.h"
#include "game/rules/profiles/TalentTables.h"
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

namespace {
constexpr const char* kNoBreakSpace = "\u00A0";

// v x 100 by its shortest text; a fraction is rounded to the nearest whole number, halves to
// the even neighbour.
std::string PercentText(float v) {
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

class PanelLines {
public:
    template <class V>
    void Line(V v, const TalentBonus& bonus, const char* label) {
        if (v == 0 || !label) return;
        m_Text += bonus.sign;
        m_Text += TalentTree::GetNormalValueText(ValueText(v, bonus.format));
        m_Text += label;
        m_Text += "\n";
    }
    void Special(const char* text) { m_Text += TalentTree::GetSpecialValueText(text) + "\n"; }
    std::string Take() { return m_Text.empty() ? "未配置任何天赋点" : std::move(m_Text); }

private:
    std::string m_Text;
};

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
    const char* text;
};
const SpecialLine kSpecialLines[] = {
    {TalentTree::kSteadyPea, "豌豆射手发射更大的豌豆，但攻击速度减慢"},
    {TalentTree::kRevengeNut, "坚果死亡后化身保龄球，撞击前方僵尸"},
    {TalentTree::kSpore, "大喷菇死亡后留下一个相同元素的小喷菇"},
    {TalentTree::kBurningSun, "每60秒掉落一个大型阳光"},
    {TalentTree::kStunGrenade, "樱桃炸弹转为闪电伤害，爆炸5次，伤害降为20%"},
    {TalentTree::kSolarLawnmower, "小推车消灭僵尸后留下阳光"},
};
}  // namespace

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
