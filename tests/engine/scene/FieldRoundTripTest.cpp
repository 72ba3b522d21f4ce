/*
 * Checks component fields in both directions between JSON and members. The first test loads a
 * scene, dumps its AllFields component, compares the dump with the source JSON and loads it once
 * more; the others build small documents in memory and look at the faults or the converted values.
 * Build hands such documents straight to ObjectTreeLoader, so they need no scene file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ContentTestTypes.h"
#include "engine/scene/JsonFieldWriter.h"
#include "engine/scene/ObjectTreeLoader.h"
#include "support/ContentFixture.h"

namespace vorn::test {
namespace {

using json = nlohmann::json;

class FieldRoundTripTest : public ContentTest {
protected:
    // Builds a scene document dormant (nothing wakes) and returns its last root.
    Object* Build(const json& document) {
        // The loader gets a reference to the stored copy; a unique_ptr per document keeps earlier
        // ones at their address when the vector grows.
        documents.push_back(std::make_unique<json>(document));
        ObjectTreeLoader loader(Cache(), "test.json", *documents.back());
        loader.BuildScene(true);
        // References need the finished tree: an object may be named before it is built.
        loader.ResolveReferences();
        // Callers put the object under test last, after those it refers to.
        return loader.Roots().empty() ? nullptr : loader.Roots().back().Get();
    }
    std::vector<std::unique_ptr<json>> documents;
};

TEST_F(FieldRoundTripTest, EveryFieldKindLoadsAndDumpsBackUnchanged) {
    ASSERT_TRUE(runtime->LoadSceneNow("Fields", false));
    ASSERT_TRUE(Faults().empty()) << FaultText();
    auto* fields = runtime->ActiveScene()->FindRoot("Subject")->GetComponent<AllFields>();
    Object* friendObject = runtime->ActiveScene()->FindRoot("Friend");

    // Too large for 32 bits, so a narrowed read would show.
    EXPECT_EQ(fields->big, 9000000000);
    EXPECT_EQ(fields->mood, Mood::Sleepy);
    EXPECT_EQ(fields->friendMarker.Get(), friendObject->GetComponent<Marker>());
    EXPECT_EQ(fields->prefabObject.Get(), Cache().Template("templates/Walker.json"));
    EXPECT_EQ(fields->prefab.Get(), Cache().Template("templates/FastWalker.json"));
    ASSERT_NE(fields->chain.Get(), nullptr);
    EXPECT_EQ(fields->chain->id, 1);
    ASSERT_NE(fields->note.Get(), nullptr);
    EXPECT_EQ(fields->note.Get()->text, "hello\n");
    EXPECT_EQ(fields->head.ClipPath(), "clips/walker.json");
    EXPECT_EQ(fields->head.PartName(), "head");
    EXPECT_TRUE(fields->head.Verify().empty());

    std::string text;
    ASSERT_TRUE(ReadTextFile(FixtureDir("good") + "/scenes/Fields.json", text));
    // Ties the test to the fixture's layout: Subject is the second object and AllFields its first
    // component.
    json expected = json::parse(text)["objects"][1]["components"][0]["fields"];
    json dumped = json::parse(DumpFields(*fields, JsonFieldWriter::PathsBelow(nullptr, false)));
    EXPECT_EQ(dumped, expected) << dumped.dump(2);

    // And the dump loads into a fresh object with the same result.
    json friendDesc = {{"name", "Friend"}, {"components", {{{"class", "Test::Marker"}}}}};
    json copyDesc = {{"name", "Copy"}, {"components", {{{"class", "Test::AllFields"}, {"fields", dumped}}}}};
    Object* copy = Build({{"objects", {friendDesc, copyDesc}}});
    ASSERT_TRUE(Faults().empty()) << FaultText();
    auto* again = copy->GetComponent<AllFields>();
    EXPECT_EQ(again->tint, fields->tint);
    EXPECT_EQ(again->hits.size(), 2u);
    EXPECT_EQ(again->chain.Get(), fields->chain.Get()) << "the cache shares one instance per path";
}

TEST_F(FieldRoundTripTest, WrongValuesAreFaultsNamingTheFieldAndKeepTheDefault) {
    struct Case {
        const char* field;
        json value;
        const char* message;
    };
    // 3000000000 is a whole number but lies above the int limit of 2147483647, so it is refused
    // like 2.5 and not wrapped. The colour "#12345" has five digits, one short of a full red,
    // green and blue.
    const Case cases[] = {
        {"flag", 1, "expected true or false"},
        {"count", 2.5, "expected a whole number"},
        {"count", 3000000000LL, "expected a whole number"},
        {"ratio", "fast", "expected a number"},
        {"label", 12, "expected a string"},
        {"offset", json::array({1}), "expected [x, y]"},
        {"spot", json::array({1, 2, 3, 4}), "expected [x, y] or [x, y, z]"},
        {"tint", "#12345", "expected [r, g, b]"},
        {"mood", "Furious", "one of: Calm, Angry, Sleepy"},
        {"friendObject", "Nobody", "no object 'Nobody'"},
        {"friendObject", 5, "expected an object path"},
        {"friendMarker", "Self", "has no vorn::test::Marker component"},
        {"prefabObject", {{"template", "templates/Gone.json"}}, "no file 'templates/Gone.json'"},
        {"prefab", "../outside.json", "is not a content path"},
        {"chain", "data/Nope.json", "no file 'data/Nope.json'"},
        {"hit", json::array(), "expected a record"},
        {"hits", json::object(), "expected an array"},
        {"weights", json::array({1, "two"}), "expected a number"},
        {"nonsense", 1, "unknown field"},
    };
    for (const Case& c : cases) {
        // Faults pile up across cases, so each is measured by growth: one bad value has to add
        // exactly one fault.
        size_t before = Faults().size();
        Object* o = Build({{"objects", {{{"name", "Self"},
                                         {"components", {{{"class", "Test::AllFields"},
                                                          {"fields", {{c.field, c.value}}}}}}}}}});
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(Faults().size(), before + 1) << c.field << " " << c.value.dump() << "\n" << FaultText();
        const ContentFault& fault = Faults().back();
        EXPECT_EQ(fault.file, "test.json");
        EXPECT_EQ(fault.objectPath, "Self");
        EXPECT_EQ(fault.component, "Test::AllFields");
        // A fault inside an array carries the element's index: in [1, "two"] the second element is
        // wrong, giving weights[1].
        std::string field = std::string(c.field) == "weights" ? "weights[1]" : c.field;
        EXPECT_EQ(fault.field, field);
        EXPECT_NE(fault.message.find(c.message), std::string::npos) << fault.Describe();
        auto* fields = o->GetComponent<AllFields>();
        // For the two count cases this shows that 2.5 was not cut to 2.
        EXPECT_EQ(fields->count, 0);
        EXPECT_FALSE(fields->friendObject);
    }
}

TEST_F(FieldRoundTripTest, ColoursAcceptHexAndVectorsAcceptTwoDimensions) {
    Object* o = Build({{"objects", {{{"name", "Self"},
                                     {"position", {1, 2}},
                                     {"components", {{{"class", "Test::AllFields"},
                                                      {"fields", {{"tint", "#ff000080"}, {"spot", {4, 5}}}}}}}}}}});
    ASSERT_TRUE(Faults().empty()) << FaultText();
    auto* fields = o->GetComponent<AllFields>();
    // The last pair of digits is alpha: 80 in hex is 128, so 128 / 255, about 0.502.
    EXPECT_EQ(fields->tint, Color(1, 0, 0, 128 / 255.0f));
    // A missing z reads as 0.
    EXPECT_EQ(fields->spot, Vec3(4, 5, 0));
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vec3(1, 2, 0));
}

}  // namespace
}  // namespace vorn::test
