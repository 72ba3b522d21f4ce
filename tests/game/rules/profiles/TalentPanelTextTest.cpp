#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {
namespace {

std::string Value(const std::string& text) {
    return "<b><color=#0099ff>" + text + "</color></b>\u00A0";
}

TEST(TalentPanelTextTest, AnEmptyTreeSaysSo) {
    EXPECT_EQ(TalentTree().GetTalantPanelText(), "未配置任何天赋点");
}

TEST(TalentPanelTextTest, TwoPeaNodesShowOneLine) {
    TalentTree tree;
    tree.PointNode("pea_damage_bonus.1");
    tree.PointNode("pea_damage_bonus.2");
    EXPECT_EQ(tree.GetTalantPanelText(), "+" + Value("24%") + "豌豆伤害\n");
}

TEST(TalentPanelTextTest, LinesFollowTheirOrderAndFormats) {
    TalentTree tree;
    tree.PointNode("solar_lawnmower.S");
    tree.PointNode("steady_pea.S");
    tree.PointNode("spore.S");
    tree.SetNodeEnabled("spore.S", false);
    tree.extraSun = 50;
    tree.cooldownReduction = 0.15f;
    tree.healingSpeedAbsolute = 2.5f;
    tree.healingSpeedRelative = 0.01f;
    tree.healthAddition = 25;
    tree.healthBonus = 0.08f;
    tree.damageAddition[Element::Magic] = 10;
    tree.damageBonus[Element::Fire] = 0.1f;
    tree.damageBonus[Element::Magic] = 0.5f;  // no line for magic multipliers
    EXPECT_EQ(tree.GetTalantPanelText(),
              "+" + Value("10%") + "植物火焰伤害\n" + "+" + Value("10") + "植物魔法伤害\n" + "+" +
                  Value("8%") + "植物生命\n" + "+" + Value("25") + "植物生命\n" + "+" + Value("2.5") +
                  "植物每秒生命回复\n" + "+" + Value("1%") + "植物每秒生命回复\n" + "-" + Value("15%") +
                  "种植冷却时间\n" + "+" + Value("50") + "初始阳光\n" +
                  "◆\u00A0<color=#22ff22>豌豆射手发射更大的豌豆，但攻击速度减慢</color>\n" +
                  "◆\u00A0<color=#22ff22>小推车消灭僵尸后留下阳光</color>\n");
}

TEST(TalentPanelTextTest, FractionalPercentagesRoundHalvesToEven) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.125f, "12%"}, {0.135f, "14%"}, {0.0625f, "6%"}, {0.24000001f, "24%"}, {2.0f, "200%"}};
    for (auto& c : cases) {
        TalentTree tree;
        tree.doubleAttackProbability = c.value;
        EXPECT_EQ(tree.GetTalantPanelText(), "+" + Value(c.text) + "双倍打击概率\n") << c.value;
    }
}

}  // namespace
}  // namespace vorn::game
