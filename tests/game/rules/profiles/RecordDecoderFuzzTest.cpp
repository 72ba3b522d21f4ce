// Damaged files of every kind reach the decoders: cut short, bits flipped, or plain noise. Each
// must come back as an error (or, for a flip inside a value, as a record), never a crash.
#include <random>

#include "game/rules/profiles/RecordEncoding.h"
#include "game/rules/profiles/RecordFixtures.h"

namespace vorn::game {
namespace {

struct Input {
    RecordFormat format;
    std::string bytes;
    const char* what;
};

template <class T>
std::string Encoded(RecordFormat format, const T& record) {
    std::string out, error;
    EXPECT_TRUE(RecordEncoding::Encode(format, record, out, error)) << error;
    return out;
}

std::vector<Input> Samples() {
    return {
        {RecordFormat::Binary, Encoded(RecordFormat::Binary, testing::FullPlayer()), "binary player"},
        {RecordFormat::Binary, Encoded(RecordFormat::Binary, testing::FullTree()), "binary tree"},
        {RecordFormat::Json, Encoded(RecordFormat::Json, testing::FullPlayer()), "json player"},
        {RecordFormat::Json, Encoded(RecordFormat::Json, testing::FullTree()), "json tree"},
    };
}

// Decodes as both record kinds; returns whether either succeeded.
bool DecodeBoth(RecordFormat format, std::string_view bytes) {
    Player p;
    TalentTree t;
    std::string playerError, treeError;
    bool player = RecordEncoding::Decode(format, bytes, p, playerError);
    bool tree = RecordEncoding::Decode(format, bytes, t, treeError);
    EXPECT_EQ(player, playerError.empty());
    EXPECT_EQ(tree, treeError.empty());
    return player || tree;
}

TEST(RecordDecoderFuzzTest, TruncatedFilesAreErrors) {
    for (const Input& input : Samples()) {
        // The text form ends in "}\n"; only cuts before the closing brace break it.
        size_t whole = input.format == RecordFormat::Json ? input.bytes.rfind('}') : input.bytes.size();
        // Every short cut, then a spread of longer ones: each cut ends inside a different member.
        for (size_t length = 0; length < whole; length += length < 128 ? 1 : 7)
            EXPECT_FALSE(DecodeBoth(input.format, std::string_view(input.bytes).substr(0, length)))
                << input.what << " cut to " << length;
    }
}

TEST(RecordDecoderFuzzTest, FlippedBitsNeverCrash) {
    std::mt19937 random(20240611);
    for (const Input& input : Samples()) {
        for (int i = 0; i < 400; ++i) {
            std::string bytes = input.bytes;
            int flips = 1 + static_cast<int>(random() % 3);
            for (int f = 0; f < flips; ++f)
                bytes[random() % bytes.size()] ^= static_cast<char>(1 << (random() % 8));
            DecodeBoth(input.format, bytes);
        }
    }
}

TEST(RecordDecoderFuzzTest, RandomBytesAreErrors) {
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string bytes(random() % 300, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        // Half the inputs start like a binary map or a JSON object, to get past the first byte.
        if (i % 2 && !bytes.empty()) bytes[0] = i % 4 == 1 ? '\xac' : '{';
        for (RecordFormat format : {RecordFormat::Binary, RecordFormat::Json})
            EXPECT_FALSE(DecodeBoth(format, bytes)) << i;
    }
}

TEST(RecordDecoderFuzzTest, DeepNestingIsAnError) {
    std::string cbor(200000, '\x81');  // arrays inside arrays
    cbor += '\x00';
    std::string json(200000, '[');
    EXPECT_FALSE(DecodeBoth(RecordFormat::Binary, cbor));
    EXPECT_FALSE(DecodeBoth(RecordFormat::Json, json));
}

}  // namespace
}  // namespace vorn::game
