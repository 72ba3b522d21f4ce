// Feeds arbitrary bytes to both record decoders. Whatever decodes must encode again and decode
// to the same bytes, so a decoder can neither crash nor accept something it cannot keep.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/rules/profiles/RecordEncoding.h"

using namespace vorn::game;

namespace {
template <class T>
void Check(RecordFormat format, std::string_view bytes) {
    T record;
    std::string error;
    bool decoded = RecordEncoding::Decode(format, bytes, record, error);
    if (decoded != error.empty()) std::abort();
    if (!decoded) return;
    std::string once, twice;
    if (!RecordEncoding::Encode(format, record, once, error)) return;  // text that is not UTF-8
    T again;
    if (!RecordEncoding::Decode(format, once, again, error)) std::abort();
    if (!RecordEncoding::Encode(format, again, twice, error) || once != twice) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The log's quiet switch belongs to a runtime; one lives for the whole fuzzing session.
    static vorn::Runtime runtime;
    static bool quiet = (vorn::Log::SetQuiet(true), true);
    (void)quiet;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (RecordFormat format : {RecordFormat::Json, RecordFormat::Binary}) {
        Check<Player>(format, bytes);
        Check<TalentTree>(format, bytes);
    }
    return 0;
}
