// Material files: shader names, parameters, and refusals that name file and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {
namespace {

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests run in parallel processes: each gets its own folder.
        root = ::testing::TempDir() + "vorn_materials_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder must exist before the start below names its parent as the content root, and
        // Write does not create it.
        std::filesystem::create_directories(root + "/materials");
        BootstrapOptions options;
        options.contentRoots = {root};
        run = Bootstrap::Start(options);
    }
    void TearDown() override {
        // The runtime goes first, so it is not left running on a content root that has been
        // deleted.
        run.reset();
        std::filesystem::remove_all(root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(root + "/materials/" + name) << text;
    }
    std::string root;
    std::unique_ptr<Runtime> run;
};

TEST_F(MaterialTest, LoadsShaderAndParameters) {
    Write(
        "wave.json",
        R"({"shader": "Creature", "parameters": {"_Length": 2, "_Amplitude": 0.1, "_Hue": -30, "_Color": [1, 0.5, 0, 1]}})");
    auto material = MaterialCache::Instance().Get("materials/wave.json");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader(), Shader::Creature);
    EXPECT_FLOAT_EQ(material->Wave().length, 2);
    EXPECT_TRUE(material->Wave().Active());
    // Hue is brought into the range of a full turn: -30 + 360 = 330.
    EXPECT_EQ(material->Hue(), 330);
    EXPECT_EQ(material->Tint(), Color(1, 0.5f, 0, 1));
    // The "content/" prefix is dropped for the lookup, so both spellings share one cached
    // material; the pointers are compared, not the contents.
    EXPECT_EQ(MaterialCache::Instance().Get("content/materials/wave.json"), material);
}

TEST_F(MaterialTest, BadFilesNameTheFault) {
    struct Case {
        const char* text;
        const char* says;
    };
    for (const Case& c :
         {Case{R"({"shader": "Glass"})", "\"shader\""}, Case{R"({"colour": 1})", "unknown field \"colour\""},
          Case{R"({"parameters": {"_Color": [1, 2]}})", "\"_Color\""}, Case{"nope", "not a JSON"}}) {
        // Each case overwrites the same file, so Load must read it afresh. A result kept from the
        // case before would carry the wrong message.
        Write("bad.json", c.text);
        std::string error;
        EXPECT_FALSE(MaterialCache::Load("materials/bad.json", error)) << c.text;
        EXPECT_NE(error.find("materials/bad.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vorn
