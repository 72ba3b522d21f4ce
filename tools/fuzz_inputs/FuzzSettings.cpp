// Feeds arbitrary bytes to the stored-settings reader as settings.json. Whatever it keeps must be
// written back whole: a second start reads what the first wrote, and writes it again unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/StoredSettings.h"

namespace {
std::string FolderOnce() {
    char name[] = "/tmp/vorn-fuzz-settings-XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    return name;
}

// One start: the settings read, changed and written, as a run does.
std::string Flushed(const std::string& folder, const std::string& file) {
    vorn::Runtime runtime;
    vorn::Log::SetQuiet(true);
    vorn::DataFolder::SetOverride(folder);
    vorn::StoredSettings::SetInt("fuzz", 1);  // something to write
    if (!vorn::StoredSettings::Flush()) return {};
    return vorn::Files::ReadAll(file).data;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = FolderOnce();
    const std::string file = folder + "/" + vorn::StoredSettings::kFileName;
    for (const char* suffix : {"", ".bak", ".damaged", ".tmp"}) ::unlink((file + suffix).c_str());
    {
        // In place and without a backup, as a damaged disk leaves it.
        FILE* out = std::fopen(file.c_str(), "wb");
        if (!out || std::fwrite(data, 1, size, out) != size || std::fclose(out) != 0) std::abort();
    }
    std::string first = Flushed(folder, file);
    if (first.empty()) return 0;  // text that is not UTF-8 is not written
    std::string second = Flushed(folder, file);
    if (second != first) std::abort();
    return 0;
}
