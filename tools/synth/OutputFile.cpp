/*
 * Writes the bytes to a ".part" file beside the target, then renames it into place; a failure in
 * either step throws SynthError.
 */
#include "synth/OutputFile.h"

#include <fstream>

#include "synth/SynthError.h"

namespace vorn::synth {

void WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temporary = path.string() + ".part";
    {
        // The inner scope closes the stream before the rename, since Windows refuses to rename a
        // file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            throw SynthError(path.string() + ": cannot be written");
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        const std::string reason = ec.message();
        std::filesystem::remove(temporary, ec);
        throw SynthError(path.string() + ": cannot be written: " + reason);
    }
}

}  // namespace vorn::synth
