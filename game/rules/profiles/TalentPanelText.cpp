// The talent summary: one line per non-zero bonus, in a fixed order, with colour markup.
#include <cmath>

#include "engine/platform/FloatText.h"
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

class PanelLines {
public:
    void Percent(float v, const char* label, const char* sign = "+") {
        if (v != 0) Line(sign, TalentTree::GetNormalValueText(PercentText(v)), label);
    }
    void Number(float v, const char* label) {
        if (v != 0) Line("+", TalentTree::GetNormalValueText(ShortestDecimalText(v)), label);
    }
    void Number(int v, const char* label) {
        if (v != 0) Line("+", TalentTree::GetNormalValueText(std::to_string(v)), label);
    }
    void Special(const char* text) { m_Text += TalentTree::GetSpecialValueText(text) + "\n"; }
    std::string Take() { return m_Text.empty() ? "未配置任何天赋点" : std::move(m_Text); }

private:
    void Line(const char* sign, const std::string& value, const char* label) {
        m_Text += sign;
        m_Text += value;
        m_Text += label;
        m_Text += "\n";
    }
    std::string m_Text;
};

constexpr float DamageMultiple::*kFiveElements[] = {&DamageMultiple::physical, &DamageMultiple::fire,
                                                    &DamageMultiple::cold, &DamageMultiple::lightning,
                                                    &DamageMultiple::poison};

void DamageLines(PanelLines& out, const Damage& d, const char* const (&labels)[6]) {
    for (size_t i = 0; i < 6; ++i) out.Number(d.*Damage::kElements[i].second, labels[i]);
}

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
    const char* const bonusLabels[] = {"植物物理伤害", "植物火焰伤害", "植物冰冷伤害", "植物闪电伤害",
                                       "植物毒素伤害"};
    for (size_t i = 0; i < 5; ++i) out.Percent(damageBonus.*kFiveElements[i], bonusLabels[i]);
    DamageLines(
        out, damageAddition,
        {"植物物理伤害", "植物火焰伤害", "植物冰冷伤害", "植物闪电伤害", "植物毒素伤害", "植物魔法伤害"});
    out.Percent(projectileDamageBonus, "投射物伤害");
    out.Number(projectileDamageAddition.physical, "投射物物理伤害");
    out.Number(projectileDamageAddition.magic, "投射物魔法伤害");
    out.Percent(closeDamageBonus, "近战植物伤害");
    out.Number(closeDamageAddition.physical, "近战植物物理伤害");
    out.Number(closeDamageAddition.magic, "近战植物魔法伤害");
    out.Percent(explodeDamageBonus, "灰烬植物伤害");
    out.Percent(shooterDamageBonus, "射手伤害");
    out.Percent(pitcherDamageBonus, "投手伤害");
    out.Percent(peaDamageBonus, "豌豆伤害");
    out.Percent(mushroomDamageBonus, "蘑菇伤害");
    out.Percent(lawnmowerDamageBonus, "小推车伤害");
    out.Percent(friendZombieDamageBonus, "友方僵尸伤害");
    DamageLines(out, friendZombieDamageAddition,
                {"友方僵尸物理伤害", "友方僵尸火焰伤害", "友方僵尸冰冷伤害", "友方僵尸闪电伤害",
                 "友方僵尸毒素伤害", "友方僵尸魔法伤害"});
    out.Percent(healthBonus, "植物生命");
    out.Number(healthAddition, "植物生命");
    out.Percent(nutHealthBonus, "坚果生命");
    out.Number(nutHealthAddition, "坚果生命");
    out.Percent(closeHealthBonus, "近战植物生命");
    out.Number(closeHealthAddition, "近战植物生命");
    out.Percent(friendZombieHealthBonus, "友方僵尸生命");
    out.Number(friendZombieHealthAddition, "友方僵尸生命");
    const char* const resistanceLabels[] = {"植物物理抗性", "植物火焰抗性", "植物冰冷抗性", "植物闪电抗性",
                                            "植物毒素抗性"};
    for (size_t i = 0; i < 5; ++i) out.Percent(resistanceBonus.*kFiveElements[i], resistanceLabels[i]);
    out.Number(healingSpeedAbsolute, "植物每秒生命回复");
    out.Percent(healingSpeedRelative, "植物每秒生命回复");
    out.Percent(sunProduceSpeedBonus, "植物阳光生产速度");
    out.Percent(cooldownReduction, "种植冷却时间", "-");
    out.Percent(initialCooldownReduction, "初始冷却时间", "-");
    out.Percent(doubleAttackProbability, "双倍打击概率");
    out.Percent(slowTimeBonus, "植物造成的冰缓时间");
    out.Percent(poisoningTimeBonus, "植物造成的中毒时间");
    out.Number(extraSun, "初始阳光");
    out.Percent(sunRecoveryRate, "铲除植物阳光回收");
    out.Percent(projectileSpeedBonus, "发射物速度");
    for (const SpecialLine& line : kSpecialLines)
        if (SpecialNodeEnabled(line.key)) out.Special(line.text);
    return out.Take();
}

}  // namespace vorn::game
