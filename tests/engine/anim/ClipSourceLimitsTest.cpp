/*
 * Feeds the clip source reader single-sequence texts with lengths that are zero, negative or too
 * large. Each must produce a fault that points at the length, and no sequence longer than
 * kMaxSequenceFrames may come out.
 */
#include "engine/anim/source/ClipSourceReader.h"

namespace vorn {
namespace {

TEST(ClipSourceLimitsTest, SequenceLengthsOutsideTheBoundAreNamedFaults) {
    // Cut to 32 bits, -4294967295 would become 1 and pass as a good length, so the range has to be
    // checked on the full value.
    for (const char* length : {"100000000", "3601", "0", "9223372036854775807", "-4294967295"}) {
        std::string text = std::string(R"({"sequences": [{"name": "Walk", "length": )") + length + "}]}";
        ClipSource source;
        ClipDiagnostics diag;
        ContentReader read = [&](const std::string&) { return std::optional<std::string>(text); };
        ReadClipSource("clips/long.clip.json", read, source, diag);
        bool named = false;
        for (auto& fault : diag.faults)
            named |= fault.place.find("length") != std::string::npos ||
                     fault.message.find("whole") != std::string::npos;
        EXPECT_TRUE(named) << length;
        for (auto& sequence : source.sequences) EXPECT_LE(sequence.length, kMaxSequenceFrames) << length;
    }
}

}  // namespace
}  // namespace vorn
