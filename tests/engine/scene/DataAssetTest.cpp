/*
 * Tests how data assets are loaded, shared, copied and type-checked. The cache hands out one
 * instance per path, which lets ChainA and the BossChain it points to refer back to each other;
 * CopyAs makes a separate object of the same class; DataRef refuses a target of another class.
 */
#include <gtest/gtest.h>

#include "ContentTestTypes.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

using DataAssetTest = ContentTest;

TEST_F(DataAssetTest, ReferenceCycleBetweenTwoAssetsLoads) {
    auto* a = dynamic_cast<Chain*>(Cache().Data("data/ChainA.json"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->next.Get(), nullptr);
    auto* b = dynamic_cast<BossChain*>(a->next.Get());
    ASSERT_NE(b, nullptr) << "the reference keeps the asset's own class";
    // The way back ends at the very object the load began with, so the cycle neither recurses
    // forever nor makes a second ChainA.
    EXPECT_EQ(b->next.Get(), a);
    EXPECT_EQ(b->rage, 0.75f);
    EXPECT_EQ(a->prefab.Get(), Cache().Template("templates/Walker.json"));
    EXPECT_EQ(a->AssetPath(), "data/ChainA.json");
    EXPECT_TRUE(Faults().empty()) << FaultText();
}

TEST_F(DataAssetTest, CopyIsIndependentAndKeepsTheClass) {
    // ChainA's next is the BossChain with id 2, held here through its base type to show that the
    // copy keeps the derived class.
    Chain* original = dynamic_cast<Chain*>(Cache().Data("data/ChainA.json"))->next.Get();
    std::unique_ptr<Chain> copy = original->CopyAs<Chain>();
    ASSERT_NE(copy, nullptr);
    auto* boss = dynamic_cast<BossChain*>(copy.get());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->rage, 0.75f);
    EXPECT_EQ(boss->id, 2);
    EXPECT_EQ(boss->next.Get(), original->next.Get()) << "references to shared assets stay shared";
    EXPECT_TRUE(boss->AssetPath().empty());

    boss->rage = 9;
    boss->hits.push_back({1, "fire"});
    EXPECT_EQ(static_cast<BossChain*>(original)->rage, 0.75f);
    EXPECT_TRUE(original->hits.empty());

    auto* a = dynamic_cast<Chain*>(Cache().Data("data/ChainA.json"));
    std::unique_ptr<Chain> first = a->CopyAs<Chain>();
    ASSERT_EQ(first->hits.size(), 2u);
    EXPECT_EQ(first->hits[1].element, "ice");
    EXPECT_EQ(first->prefab.Get(), a->prefab.Get());
    // ChainA itself is a plain Chain, so this request gives null instead of a partly filled
    // BossChain.
    EXPECT_EQ(a->CopyAs<BossChain>(), nullptr) << "a copy is never of another class";
}

TEST_F(DataAssetTest, ReferenceToAnAssetOfTheWrongClassIsRefused) {
    // A DataRef<Chain> aimed at a roster reads null and says why.
    DataRef<Chain> ref;
    ref.SetPath("data/Roster.json");
    ContentPaths::SetRoots({FixtureDir("broken")});
    EXPECT_EQ(ref.Get(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("is a Test::Roster, not a Test::Chain"), std::string::npos) << errors.back();
}

}  // namespace
}  // namespace vorn::test
