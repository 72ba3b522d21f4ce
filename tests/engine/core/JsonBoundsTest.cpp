/*
 * Checks that text from outside, nested far deeper than allowed, is refused with a message and not
 * followed down level by level, which could exhaust the stack. The nesting scan is tested first by
 * itself, next to the cutting of long quotes and the limit for expressions. The same kind of text
 * then goes through the readers for clips, animators, scenes and stored settings, each of which
 * has to report it in its own way.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorContent.h"
#include "engine/anim/source/ClipSourceReader.h"
#include "engine/anim/source/Expression.h"
#include "engine/core/JsonBounds.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/ContentJson.h"
#include "support/ContentFixture.h"
#include "support/TempDataFolder.h"

namespace vorn {
namespace {

// Writes all openers and then all closers. Both may be longer than one character, so one level can
// stand for an object with an array inside it.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// A scene whose children nest `depth` objects deep.
std::string NestedChildren(int depth) {
    return Nested(depth, R"({"name": "N", "children": [)", "]}");
}

TEST(JsonBoundsTest, NestingIsCountedOutsideStringsOnly) {
    // Brackets in strings do not count, and an escaped quote does not end a string, so the 1000
    // braces after it are still text. The 5000 stray closers must not add to the depth of what
    // follows.
    struct Case {
        std::string text;
        bool refused;
    } cases[] = {
        {Nested(kMaxJsonNesting), false},
        {Nested(kMaxJsonNesting + 1), true},
        {Nested(100000), true},
        {Nested(100000, "{\"a\":", "}"), true},
        {"\"" + std::string(1000, '[') + "\"", false},
        {"[\"\\\"" + std::string(1000, '{') + "\"]", false},
        {std::string(200, '[') + "]", true},  // unbalanced still counts
        {std::string(5000, ']') + Nested(kMaxJsonNesting), false},
    };
    for (const Case& c : cases) {
        auto fault = JsonNestingFault(c.text);
        // Only the start of the text goes into the message, as some cases are hundreds of
        // thousands of characters long.
        EXPECT_EQ(fault.has_value(), c.refused) << c.text.substr(0, 40);
        if (fault) {
            EXPECT_NE(fault->find("nested deeper than"), std::string::npos) << *fault;
        }
    }
}

TEST(JsonBoundsTest, CutShortKeepsWholeCharacters) {
    EXPECT_EQ(CutShort("short"), "short");
    std::string longText(500, 'x');
    EXPECT_EQ(CutShort(longText), std::string(kMaxQuotedLength, 'x') + "…");
    std::string wide;
    for (int i = 0; i < 100; ++i) wide += "甲";
    // The limit is in bytes and each of these characters takes three in UTF-8. Three fill 9 of the
    // 10, and a fourth would be cut in half. The ellipsis comes on top of the limit.
    std::string cut = CutShort(wide, 10);
    EXPECT_EQ(cut, "甲甲甲…");
}

TEST(JsonBoundsTest, ExpressionNestingIsAFault) {
    std::string error;
    std::string ok =
        std::string(kMaxExpressionNesting - 1, '(') + "1" + std::string(kMaxExpressionNesting - 1, ')');
    EXPECT_EQ(EvaluateExpression(ok, nullptr, error), 1.0) << error;
    // Parentheses and minus signs both nest. The last text is never closed either, but the nesting
    // has to be what is reported.
    for (std::string hostile : {std::string(100000, '(') + "1" + std::string(100000, ')'),
                                std::string(100000, '-') + "1", std::string(100000, '(')}) {
        EXPECT_FALSE(EvaluateExpression(hostile, nullptr, error).has_value());
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    }
}

TEST(JsonBoundsTest, ClipAndAnimatorReadersRefuseDeepDocuments) {
    std::string deep = R"({"sequences": )" + Nested(100000) + "}";
    ClipSource source;
    ClipDiagnostics diag;
    // Answers any path with the same text, so the clip reader needs no file on disk.
    ContentReader read = [&](const std::string&) { return std::optional<std::string>(deep); };
    EXPECT_FALSE(ReadClipSource("clips/deep.clip.json", read, source, diag));
    ASSERT_FALSE(diag.faults.empty());
    EXPECT_NE(diag.faults[0].message.find("nested deeper than"), std::string::npos) << diag.faults[0].message;

    std::string error;
    EXPECT_EQ(ParseAnimatorController(R"({"states": )" + Nested(100000) + "}", "animators/deep.json", error),
              nullptr);
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
}

class DeepContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorn-deep-XXXXXX").string();
        // mkdtemp writes the real name over the X characters in the string itself, so the root can
        // be taken from it only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Root = pattern;
        std::filesystem::create_directories(m_Root / "scenes");
    }
    void TearDown() override { std::filesystem::remove_all(m_Root); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(m_Root / path) << text; }
    std::filesystem::path m_Root;
};

TEST_F(DeepContentTest, ADeepSceneIsANamedFault) {
    Write("scenes/Deep.json", NestedChildren(7000));
    // Each level opens an object and an array, so 20 children are about 40 levels of nesting,
    // which must still be accepted.
    Write("scenes/Fine.json", NestedChildren(20));
    auto run = test::StartWithContent(m_Root);
    ContentFaults faults(false);
    nlohmann::json doc;
    EXPECT_EQ(ReadContentJson("scenes/Deep.json", doc, faults), ContentReadResult::Invalid);
    ASSERT_EQ(faults.All().size(), 1u);
    EXPECT_NE(faults.All()[0].Describe().find("nested deeper than"), std::string::npos)
        << faults.All()[0].Describe();
    EXPECT_EQ(ReadContentJson("scenes/Fine.json", doc, faults), ContentReadResult::Ok);
}

class DeepSettingsTest : public testing::TempDataFolder {};

TEST_F(DeepSettingsTest, DeepStoredSettingsAreSetAsideAsDamaged) {
    std::string path = DataFolder::Join(StoredSettings::kFileName);
    std::string deep = R"({"volume": 0.5, "x": )" + Nested(100000) + "}";
    // Written past StoredSettings, straight to its file; the restart then makes the settings load
    // from it.
    ASSERT_TRUE(Files::WriteAtomic(path, deep));
    Restart();
    // The file does hold a readable volume of 0.5, but a damaged file is refused as a whole, so
    // the caller's default of 1 comes back.
    EXPECT_EQ(StoredSettings::GetFloat("volume", 1), 1.0f);
    EXPECT_EQ(Files::ReadAll(path + ".damaged").data, deep);
}

}  // namespace
}  // namespace vorn
