// Feeds arbitrary bytes to the content check as one content file: the first byte picks what the
// file is (a scene, a template, a level or a data asset), the rest is its text. The check loads
// it as the game's loader does and must report a fault, never crash or hang.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Bootstrap.h"
#include "engine/scene/ContentCheck.h"

namespace {
constexpr const char* kFiles[] = {"scenes/Fuzz.json", "templates/Fuzz.json", "levels/Fuzz.json",
                                  "data/Fuzz.json"};

std::filesystem::path RootOnce() {
    char name[] = "/tmp/vorn-fuzz-content-XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    std::filesystem::path root = name;
    for (const char* file : kFiles) std::filesystem::create_directories((root / file).parent_path());
    return root;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = RootOnce();
    static std::unique_ptr<vorn::Runtime> started = [] {
        vorn::BootstrapOptions start;
        start.contentRoots = {root};
        auto runtime = vorn::Bootstrap::Start(start);
        vorn::Log::SetQuiet(true);
        return runtime;
    }();
    if (size == 0) return 0;
    for (const char* file : kFiles) std::filesystem::remove(root / file);
    std::filesystem::path file = root / kFiles[data[0] % std::size(kFiles)];
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out || std::fwrite(data + 1, 1, size - 1, out) != size - 1 || std::fclose(out) != 0) std::abort();
    vorn::ContentCheckReport report = vorn::ContentCheck::Run();
    (void)report;
    return 0;
}
