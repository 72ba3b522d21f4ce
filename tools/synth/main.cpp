// vorn-synth: renders sound effects and music from parameter files to WAV (see docs/synth.md).
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "synth/RenderJob.h"
#include "synth/SynthError.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  vorn-synth SOURCE.sfx.json|SOURCE.music.json -o OUT.wav [--png PICTURE.png] [--quiet]\n"
    "  vorn-synth --all CONTENT_DIR OUT_DIR [--png-dir DIR] [--quiet]\n";

// Exit code 2 means a bad command line; a failed render gives 1.
int UsageError(const std::string& message) {
    std::cerr << "vorn-synth: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

// Parses the whole command line before rendering anything, then runs either batch mode or a single
// job. Which options belong together is checked only after parsing, so their order does not
// matter.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> positional;
    std::optional<std::string> out, png, pngDir;
    bool all = false;
    bool quiet = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Consumes the next argument by advancing i, so the loop does not see it again as an
        // option or path. Returns false when nothing follows; a repeated option overwrites the
        // earlier value.
        auto value = [&](std::optional<std::string>& slot) {
            if (i + 1 >= args.size()) return false;
            slot = args[++i];
            return true;
        };
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a == "-o") {
            if (!value(out)) return UsageError("-o needs a file name");
        } else if (a == "--png") {
            if (!value(png)) return UsageError("--png needs a file name");
        } else if (a == "--png-dir") {
            if (!value(pngDir)) return UsageError("--png-dir needs a folder");
        } else if (a == "--all") {
            all = true;
        } else if (a == "--quiet") {
            quiet = true;
        } else if (!a.empty() && a[0] == '-') {
            // A lone dash ends up here too, while an empty argument counts as positional.
            return UsageError("unknown option " + a);
        } else {
            positional.push_back(a);
        }
    }

    std::ostringstream discarded;
    // Quiet redirects only the log stream; errors still go to std::cerr.
    std::ostream& log = quiet ? static_cast<std::ostream&>(discarded) : std::cout;
    try {
        if (all) {
            // pngDir is allowed here, while out and png belong to single-file mode; the check
            // after this block is the mirror image.
            if (positional.size() != 2 || out || png)
                return UsageError("--all takes CONTENT_DIR and OUT_DIR");
            const int failures =
                vorn::synth::RenderAllSources(positional[0], positional[1], pngDir, log, std::cerr);
            // One or more failed sources turn into exit code 1, whatever their number.
            return failures == 0 ? 0 : 1;
        }
        if (positional.size() != 1 || !out || pngDir)
            return UsageError("give one source file and -o OUT.wav");
        vorn::synth::RunRenderJob({positional[0], *out, png}, log, std::cerr);
        return 0;
    } catch (const vorn::synth::SynthError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "vorn-synth: " << e.what() << "\n";
        return 1;
    }
}
