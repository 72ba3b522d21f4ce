/*
 * Runs a source file through rendering, encoding and writing, then logs its levels.
 * RenderAllSources scans the two content folders, builds a job for each source and passes it to
 * RunRenderJob. Errors travel as exceptions up to the loop there, which prints them and counts
 * them.
 */
#include "synth/RenderJob.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "synth/AudioStats.h"
#include "synth/OutputFile.h"
#include "synth/PngWriter.h"
#include "synth/SoundPicture.h"
#include "synth/SourceFile.h"
#include "synth/SynthError.h"
#include "synth/WavWriter.h"

namespace vorn::synth {

void RunRenderJob(const RenderJob& job, std::ostream& log, std::ostream& warnings) {
    // Rendering comes first, so a source that fails to render leaves an existing WAV untouched.
    const Audio audio = RenderSourceFile(job.source);
    WriteFileAtomically(job.wav, EncodeWav(audio));
    if (job.png) WriteFileAtomically(*job.png, EncodePng(DrawSoundPicture(audio)));

    const AudioStats stats = MeasureAudio(audio);
    char line[256];
    // snprintf cuts the line at 255 characters, so a very long path shortens the summary instead
    // of overrunning the buffer.
    std::snprintf(line, sizeof line, "%s: %.2f s, %s, peak %.1f dBFS, loudest %.1f dBFS, rms %.1f dBFS",
                  job.wav.string().c_str(), audio.Seconds(), audio.channels == 2 ? "stereo" : "mono",
                  stats.peakDb, stats.loudestDb, stats.rmsDb);
    log << line << "\n";
    // Clipping does not fail the job: the files are already written and the count of failures
    // stays as it is.
    if (stats.clipped > 0) {
        warnings << job.source.string() << ": warning: " << stats.clipped
                 << " samples go past full scale and are clipped; lower \"gain\"\n";
    }
}

int RenderAllSources(const std::filesystem::path& contentDir, const std::filesystem::path& outDir,
                     const std::optional<std::filesystem::path>& pngDir, std::ostream& log,
                     std::ostream& errors) {
    struct Folder {
        const char* name;
        SourceKind kind;
    };
    int failures = 0;
    for (const Folder folder : {Folder{"sounds", SourceKind::Effect}, Folder{"music", SourceKind::Music}}) {
        const std::filesystem::path sourceDir = contentDir / folder.name / "src";
        std::error_code ec;
        // A missing folder is skipped without an error, so content may have sounds but no music.
        if (!std::filesystem::is_directory(sourceDir, ec)) continue;
        std::vector<std::filesystem::path> sources;
        for (const auto& entry : std::filesystem::directory_iterator(sourceDir, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                sources.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps the log in the same order from run to run.
        std::sort(sources.begin(), sources.end());
        for (const std::filesystem::path& source : sources) {
            try {
                // Checked inside the try, so a misnamed file counts as one failure and the
                // remaining sources still render.
                if (KindOfSource(source) != folder.kind) {
                    throw SynthError(source.string() + ": files here must be named NAME" +
                                     (folder.kind == SourceKind::Effect ? ".sfx.json" : ".music.json"));
                }
                const std::string name = SourceBaseName(source);
                RenderJob job{source, outDir / folder.name / (name + ".wav"), std::nullopt};
                if (pngDir) job.png = *pngDir / (name + ".png");
                RunRenderJob(job, log, errors);
            } catch (const std::exception& e) {
                errors << e.what() << "\n";
                ++failures;
            }
        }
    }
    return failures;
}

}  // namespace vorn::synth
