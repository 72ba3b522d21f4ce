#pragma once
// The two encodings of profile records, both driven by the record's field declarations
// (VisitFields). A development run writes pretty JSON with the members in declaration order; the
// shipped game writes a CBOR document of a fixed schema. Both start with the record kind and its
// format version. The decoders treat their input as untrusted: anything that is not a
// well-formed record of the asked kind is an error, never a crash or an exception.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "game/rules/profiles/Player.h"
#include "game/rules/profiles/TalentTree.h"

namespace vorn::game {

enum class RecordFormat { Json, Binary };

// A record that can be saved: its fields, the kind it names in its files and its format version.
template <class T>
concept SavedRecord = FieldRecord<T> && std::copy_constructible<T> && requires {
    { T::kRecordKind } -> std::convertible_to<const char*>;
    { T::kFormatVersion } -> std::convertible_to<int>;
};

class RecordEncoding {
public:
    // Fails only on text that is not UTF-8, which the JSON writer refuses.
    template <SavedRecord T>
    static bool Encode(RecordFormat format, const T& record, std::string& out, std::string& error) {
        T copy = record;  // visiting may rebuild a dictionary in place
        return EncodeFields(
            format, KindOf<T>(), [&](FieldVisitor& v) { copy.VisitFields(v); }, out, error);
    }

    // A binary file of a checked format ends with a check of all its bytes before it; a file that
    // fails it is damaged, whatever it holds. A JSON record keeps the constructed value of every member it
    // lacks, and then runs the record's AfterTextLoad (a talent tree rebuilds its bonuses). A binary record
    // must hold every field of its format version and nothing else; a field newer than the file's version
    // keeps its constructed value. On failure `out` is left as it was.
    template <SavedRecord T>
    static bool Decode(RecordFormat format, std::string_view bytes, T& out, std::string& error) {
        T record;
        if (!DecodeFields(
                format, bytes, KindOf<T>(), [&](FieldVisitor& v) { record.VisitFields(v); }, error))
            return false;
        if constexpr (requires { record.AfterTextLoad(); })
            if (format == RecordFormat::Json) record.AfterTextLoad();
        out = std::move(record);
        return true;
    }

private:
    struct Kind {
        const char* name;
        int formatVersion;
        int checkedSince;  // the first format whose binary files carry a check; 0: none does
    };
    template <SavedRecord T>
    static constexpr Kind KindOf() {
        if constexpr (requires { T::kCheckedSinceVersion; })
            return {T::kRecordKind, T::kFormatVersion, T::kCheckedSinceVersion};
        else
            return {T::kRecordKind, T::kFormatVersion, 0};
    }
    using Visit = std::function<void(FieldVisitor&)>;
    static bool EncodeFields(RecordFormat format, Kind kind, const Visit& visit, std::string& out,
                             std::string& error);
    static bool DecodeFields(RecordFormat format, std::string_view bytes, Kind kind, const Visit& visit,
                             std::string& error);
};

}  // namespace vorn::game
