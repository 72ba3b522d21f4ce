/*
 * Checks two pure text rules on content paths: which ones are accepted as staying inside the root,
 * and how a file's short name is derived.
 */
#include <gtest/gtest.h>

#include "engine/scene/ContentPaths.h"

namespace vorn {
namespace {

TEST(ContentPathsTest, OnlyRelativePathsInsideTheRootAreSafe) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Paths must also be in plain form: doubled or trailing slashes and a leading "./" are refused
    // even where they would stay inside the root.
    const Case cases[] = {
        {"scenes/Demo.json", true},   {"a.json", true},           {"", false},
        {"/etc/passwd", false},       {"../secret.json", false},  {"scenes/../../x", false},
        {"scenes//Demo.json", false}, {"./scenes/Demo.json", false}, {"C:/x.json", false},
        {"scenes\\Demo.json", false}, {"scenes/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ContentPaths::IsSafe(c.path), c.safe) << c.path;
}

TEST(ContentPathsTest, StemIsTheFileNameWithoutExtensions) {
    EXPECT_EQ(ContentPaths::Stem("templates/demo/Drifter.json"), "Drifter");
    // Both extensions go, not just the last: Zombie.clip.json gives Zombie.
    EXPECT_EQ(ContentPaths::Stem("clips/Zombie.clip.json"), "Zombie");
    EXPECT_EQ(ContentPaths::Stem("Demo"), "Demo");
}

}  // namespace
}  // namespace vorn
