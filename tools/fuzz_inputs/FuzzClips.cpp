// Feeds arbitrary bytes to the clip compiler as a clip source. The rig, motion libraries and
// clips it names come from the shipped content, so a source may build on real ones.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/anim/ClipCompiler.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vorn::Runtime runtime;
    static bool quiet = (vorn::Log::SetQuiet(true), true);
    (void)quiet;
    const std::string source(reinterpret_cast<const char*>(data), size);
    const std::string path = "clips/fuzz.clip.json";
    vorn::ContentReader read = [&](const std::string& file) -> std::optional<std::string> {
        if (file == path) return source;
        return vorn::ClipCompiler::ReadContentFile(file);
    };
    vorn::ClipDiagnostics diag;
    auto asset = vorn::ClipCompiler::Compile(path, read, diag);
    // An asset comes with no fault, a refusal with at least one.
    if ((asset != nullptr) != diag.errors.empty()) std::abort();
    return 0;
}
