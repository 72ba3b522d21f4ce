// Format versions and the record header, on a record of two formats: its second format added a
// field, so files of the first lack it.
#include <nlohmann/json.hpp>

#include "game/rules/profiles/RecordEncoding.h"

namespace vorn::game {
namespace {

using Json = nlohmann::ordered_json;

// The smallest record RecordEncoding can handle: a kind, a format version and a VisitFields that
// names the members. The initial values matter, because they are what a field missing from an
// older file ends up with.
struct TwoFormats {
    static constexpr const char* kRecordKind = "TwoFormats";
    static constexpr int kFormatVersion = 2;
    int kept = 0;
    float added = 0.5f;
    SerializableDictionary<int, int> levels;

    void VisitFields(FieldVisitor& v) {
        v.Field("kept", kept);
        // Marks the field as absent from files of format 1. Such a file then loads with 0.5 here,
        // and a binary file of format 1 that does contain the field is refused.
        v.Field("added", added, {.sinceVersion = 2});
        v.Field("levels", levels);
    }
};

// Turns a document into binary bytes directly, without RecordEncoding, so that a test can build
// files the encoder would never write.
std::string Cbor(const Json& doc) {
    std::vector<uint8_t> bytes = Json::to_cbor(doc);
    return std::string(bytes.begin(), bytes.end());
}

bool Decode(RecordFormat format, const std::string& bytes, TwoFormats& out, std::string& why) {
    // The reason is reused between calls; text left from an earlier refusal would break the rule
    // below that a success has none.
    why.clear();
    bool ok = RecordEncoding::Decode(format, bytes, out, why);
    EXPECT_EQ(ok, why.empty()) << why;
    return ok;
}

TEST(RecordVersionTest, AFileOfAnOlderFormatReadsTheDefaultOfAFieldItLacks) {
    // The same file of the first format in both encodings; dictionaries differ between them.
    const std::string v1[] = {
        Cbor(Json::parse(R"({"record": "TwoFormats", "formatVersion": 1, "kept": 7, "levels": [[1, 4]]})")),
        R"({"record": "TwoFormats", "formatVersion": 1, "kept": 7, "levels": {"keys": [1], "values": [4]}})"};
    std::string why;
    for (RecordFormat format : {RecordFormat::Binary, RecordFormat::Json}) {
        TwoFormats r;
        r.added = 9;  // decoding starts from a constructed record, not from this one
        // Index 0 holds the binary form, with the dictionary as a list of pairs, and index 1 the
        // text form, with separate arrays of keys and values.
        ASSERT_TRUE(Decode(format, v1[format == RecordFormat::Binary ? 0 : 1], r, why));
        EXPECT_EQ(r.kept, 7);
        EXPECT_EQ(r.added, 0.5f);
        EXPECT_EQ(r.levels, (SerializableDictionary<int, int>{{1, 4}}));
    }

    // Written now, the field is there and comes back.
    TwoFormats written;
    // Differs from the default of 0.5, so reading 3 back proves that the value came from the file.
    written.added = 3;
    for (RecordFormat format : {RecordFormat::Binary, RecordFormat::Json}) {
        std::string bytes;
        ASSERT_TRUE(RecordEncoding::Encode(format, written, bytes, why)) << why;
        TwoFormats r;
        ASSERT_TRUE(Decode(format, bytes, r, why));
        EXPECT_EQ(r.added, 3);
    }
}

TEST(RecordVersionTest, BinaryFilesHoldExactlyTheFieldsOfTheirFormat) {
    struct Case {
        const char* what;
        const char* doc;
        // Part of the error expected for the case, which tells a field too many from a field too
        // few and from an unknown format.
        const char* mentions;
    } cases[] = {
        {"format 1 with the newer field",
         R"({"record": "TwoFormats", "formatVersion": 1, "kept": 7, "added": 1, "levels": []})", "members"},
        {"format 2 without it", R"({"record": "TwoFormats", "formatVersion": 2, "kept": 7, "levels": []})",
         "added"},
        {"a format this game does not know",
         R"({"record": "TwoFormats", "formatVersion": 3, "kept": 7, "added": 1, "levels": []})", "format 3"},
        {"format 0", R"({"record": "TwoFormats", "formatVersion": 0, "kept": 7, "levels": []})", "format 0"},
    };
    // The known formats run from 1 to kFormatVersion, so 0 and 3 are both refused. Within that
    // range the members must fit exactly: format 1 has no place for "added", and format 2 cannot
    // do without it.
    for (const Case& c : cases) {
        TwoFormats r;
        std::string why;
        EXPECT_FALSE(Decode(RecordFormat::Binary, Cbor(Json::parse(c.doc)), r, why)) << c.what;
        EXPECT_NE(why.find(c.mentions), std::string::npos) << c.what << ": " << why;
    }
}

TEST(RecordVersionTest, ADocumentWithoutItsKindAndVersionIsDamaged) {
    struct Case {
        const char* what;
        RecordFormat format;
        const char* doc;
    } cases[] = {
        {"binary without a header", RecordFormat::Binary, R"({"kept": 7, "added": 1, "levels": []})"},
        {"binary with a kind only", RecordFormat::Binary,
         R"({"record": "TwoFormats", "kept": 7, "added": 1, "levels": []})"},
        {"text with a version only", RecordFormat::Json, R"({"formatVersion": 2, "kept": 7})"},
        {"text of another kind", RecordFormat::Json, R"({"record": "Player", "formatVersion": 1})"},
        {"text with a version that is not a number", RecordFormat::Json,
         R"({"record": "TwoFormats", "formatVersion": "2"})"},
        // Without a header only a whole file of the first format passes, as the game wrote them.
        {"text without a header, a field missing", RecordFormat::Json, R"({"kept": 7})"},
        {"text without a header, a null field", RecordFormat::Json, R"({"kept": null, "levels": []})"},
        {"an empty text object", RecordFormat::Json, "{}"},
    };
    for (const Case& c : cases) {
        TwoFormats r;
        std::string why;
        // Binary cases are written as JSON for the reader and converted here; text cases go to the
        // decoder as they are, since their exact wording is what is tested.
        std::string bytes = c.format == RecordFormat::Binary ? Cbor(Json::parse(c.doc)) : c.doc;
        // No particular wording is asked for, but Decode still checks that the refusal comes with
        // a reason.
        EXPECT_FALSE(Decode(c.format, bytes, r, why)) << c.what;
    }
    TwoFormats r;
    std::string why;
    // This file has both fields of the first format, "kept" and "levels", in their text form, and
    // that is enough to pass without a header. The absent "added" does not count against it
    // because it belongs to format 2.
    EXPECT_TRUE(Decode(RecordFormat::Json, R"({"kept": 7, "levels": {"keys": [2], "values": [5]}})", r, why));
    EXPECT_EQ(r.kept, 7);
    EXPECT_EQ(r.added, 0.5f) << "a headerless text file is of the first format";
}

}  // namespace
}  // namespace vorn::game
