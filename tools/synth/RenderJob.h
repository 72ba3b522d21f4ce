#pragma once
// Renders one parameter file to its WAV (and optionally a picture) and reports the levels.
#include <filesystem>
#include <optional>
#include <ostream>

namespace vorn::synth {

struct RenderJob {
    std::filesystem::path source;
    std::filesystem::path wav;
    std::optional<std::filesystem::path> png;
};

// Throws SynthError on any failure; prints one summary line to `log` and warnings (clipping) to
// `warnings`.
void RunRenderJob(const RenderJob& job, std::ostream& log, std::ostream& warnings);

// Every source under <content>/sounds/src and <content>/music/src into <out>/sounds/NAME.wav and
// <out>/music/NAME.wav (pictures into <pngDir>/NAME.png when given). Keeps going past a bad file;
// returns how many failed, each reported (like warnings) to `errors`.
int RenderAllSources(const std::filesystem::path& contentDir, const std::filesystem::path& outDir,
                     const std::optional<std::filesystem::path>& pngDir, std::ostream& log,
                     std::ostream& errors);

}  // namespace vorn::synth
