// Content names classes by their registered names; they follow one convention, Area::Class, so a
// designer can tell an engine control from a game behaviour and nothing collides.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/DataAsset.h"

namespace vorn::test {
namespace {

bool FollowsConvention(std::string_view name) {
    static constexpr std::array<std::string_view, 11> kAreas = {"Anim", "Audio", "Core", "Physics", "Render", "Scene",
                                                                "UI",   "Game",  "Bench", "Demo",   "Test"};
    size_t colon = name.find("::");
    if (colon == std::string_view::npos) return false;
    std::string_view area = name.substr(0, colon), cls = name.substr(colon + 2);
    if (std::find(kAreas.begin(), kAreas.end(), area) == kAreas.end()) return false;
    if (cls.empty() || cls[0] < 'A' || cls[0] > 'Z') return false;
    return std::all_of(cls.begin(), cls.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

TEST(RegisteredNamesTest, EveryComponentAndDataAssetIsNamedAreaColonColonClass) {
    std::vector<std::string> stray;
    for (const auto& [name, type] : ComponentRegistry::Instance().All())
        if (name != "Component" && !FollowsConvention(name)) stray.push_back(name);
    for (const auto& [name, type] : DataAssetRegistry::Instance().All())
        if (name != "DataAsset" && !FollowsConvention(name)) stray.push_back(name);
    EXPECT_TRUE(stray.empty()) << ::testing::PrintToString(stray);
}

}  // namespace
}  // namespace vorn::test
