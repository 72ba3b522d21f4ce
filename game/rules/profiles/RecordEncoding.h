#pragma once
// The two encodings of profile records. A development run writes pretty JSON with the members
// in a fixed order; the shipped game writes a CBOR document of a fixed schema that starts with
// the record kind and a format version. Both decoders treat their input as untrusted: anything
// that is not a well-formed record of the asked kind is an error, never a crash or an exception.
#include <string>
#include <string_view>

#include "game/rules/profiles/Player.h"
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

enum class RecordFormat { Json, Binary };

class RecordEncoding {
public:
    static constexpr int kBinaryFormatVersion = 1;

    // Fails only on text that is not UTF-8, which the JSON writer refuses.
    static bool Encode(RecordFormat format, const Player& record, std::string& out, std::string& error);
    static bool Encode(RecordFormat format, const TalentTree& record, std::string& out, std::string& error);

    // A JSON record keeps the constructed value of every member it lacks, and a talent tree read
    // from JSON rebuilds its bonuses from its nodes (or drops them when its version differs). A
    // binary record must hold every field; a binary talent tree keeps its stored bonuses, which
    // must be finite and not negative.
    static bool Decode(RecordFormat format, std::string_view bytes, Player& out, std::string& error);
    static bool Decode(RecordFormat format, std::string_view bytes, TalentTree& out, std::string& error);
};

}  // namespace vorn::game
