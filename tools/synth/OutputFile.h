#pragma once
// Writes through a temporary file and a rename, so a failed run never leaves half a file that a
// build would take as up to date.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vorn::synth {

void WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace vorn::synth
