/*
 * Checks the exact text the talent panel shows for a tree. GetTalantPanelText gives one line for a
 * bonus that is not zero and then one line for each enabled special talent. The tests point nodes
 * or set bonus fields directly and compare the whole string, so a change in order, sign, label or
 * spacing fails.
 */
#include "game/rules/profiles/TalentTree.h"
#include "support/CoreFixture.h"

namespace vorn::game {
namespace {

// The labels come from the runtime's string table.
class TalentPanelTextTest : public vorn::test::CoreTest {};

// The markup around a number. It ends in a no-break space, which looks like a plain one but does
// not compare equal to it.
std::string Value(const std::string& text) {
    return "<b><color=#0099ff>" + text + "</color></b>\u00A0";
}

TEST_F(TalentPanelTextTest, AnEmptyTreeSaysSo) {
    EXPECT_EQ(TalentTree().GetTalantPanelText(), "未配置任何天赋点");
}

TEST_F(TalentPanelTextTest, TwoPeaNodesShowOneLine) {
    TalentTree tree;
    // Each node adds 0.12, and the two add up to 0.24 in the same field, hence a single line with
    // 24%.
    tree.PointNode("pea_damage_bonus.1");
    tree.PointNode("pea_damage_bonus.2");
    EXPECT_EQ(tree.GetTalantPanelText(), "+" + Value("24%") + "豌豆伤害\n");
}

TEST_F(TalentPanelTextTest, LinesFollowTheirOrderAndFormats) {
    TalentTree tree;
    // The specials are pointed in the opposite order to the one expected, and the bonuses below
    // are set out of order too, so the text cannot simply follow the order of the calls.
    tree.PointNode("solar_lawnmower.S");
    tree.PointNode("steady_pea.S");
    tree.PointNode("spore.S");
    tree.SetNodeEnabled("spore.S", false);
    tree.extraSun = 50;
    tree.cooldownReduction = 0.15f;
    tree.healingSpeedAbsolute = 2.5f;
    tree.healingSpeedRelative = 0.01f;
    // This and healthBonus share one label: the flat amount shows as 25, the multiplier 0.08 as
    // 8%.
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

TEST_F(TalentPanelTextTest, FractionalPercentagesRoundHalvesToEven) {
    // 12.5 goes down to 12 and 13.5 up to 14, each to its even neighbour, while 6.25 is no half
    // and becomes 6. Values above 1 are not capped: 2.0 shows as 200%.
    struct Case {
        float value;
        const char* text;
    } cases[] = {{0.125f, "12%"}, {0.135f, "14%"}, {0.0625f, "6%"}, {0.24000001f, "24%"}, {2.0f, "200%"}};
    for (auto& c : cases) {
        TalentTree tree;
        // No node is pointed here, yet the line appears: the text depends on the stored bonus, not
        // on the node count.
        tree.doubleAttackProbability = c.value;
        EXPECT_EQ(tree.GetTalantPanelText(), "+" + Value(c.text) + "双倍打击概率\n") << c.value;
    }
}

TEST_F(TalentPanelTextTest, EverySpecialTalentShowsItsOwnLine) {
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"steady_pea.S", "豌豆射手发射更大的豌豆，但攻击速度减慢"},
        {"revenge_nut.S", "坚果死亡后化身保龄球，撞击前方僵尸"},
        {"spore.S", "大喷菇死亡后留下一个相同元素的小喷菇"},
        {"burning_sun.S", "每60秒掉落一个大型阳光"},
        {"stun_grenade.S", "樱桃炸弹转为闪电伤害，爆炸5次，伤害降为20%"},
        {"solar_lawnmower.S", "小推车消灭僵尸后留下阳光"},
    };
    for (auto& c : cases) {
        TalentTree tree;
        tree.PointNode(c.key);
        EXPECT_EQ(tree.GetTalantPanelText(), std::string("◆\u00A0<color=#22ff22>") + c.text + "</color>\n");
    }
}

TEST_F(TalentPanelTextTest, PerElementBonusesNameTheirElement) {
    TalentTree tree;
    // Magic is set in both fields, but only the damage addition has a line for it. That makes six
    // lines for the first bonus and five for the second, grouped by bonus and then by element.
    for (Element e : kElements) {
        tree.friendZombieDamageAddition[e] = 1;
        tree.resistanceBonus[e] = 0.01f;
    }
    EXPECT_EQ(tree.GetTalantPanelText(), "+" + Value("1") + "友方僵尸物理伤害\n" + "+" + Value("1") +
                                             "友方僵尸火焰伤害\n" + "+" + Value("1") + "友方僵尸冰冷伤害\n" +
                                             "+" + Value("1") + "友方僵尸闪电伤害\n" + "+" + Value("1") +
                                             "友方僵尸毒素伤害\n" + "+" + Value("1") + "友方僵尸魔法伤害\n" +
                                             "+" + Value("1%") + "植物物理抗性\n" + "+" + Value("1%") +
                                             "植物火焰抗性\n" + "+" + Value("1%") + "植物冰冷抗性\n" + "+" +
                                             Value("1%") + "植物闪电抗性\n" + "+" + Value("1%") +
                                             "植物毒素抗性\n");
}

}  // namespace
}  // namespace vorn::game
