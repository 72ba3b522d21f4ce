// clipc: expands clip sources the way the game loads them, reports every fault with file and
// field, and prints what came out (sequences with their frame ranges, named frames, pictures),
// so the frame numbers a template needs can be read off.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/anim/ClipCompiler.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ContentPaths.h"

namespace {

void PrintHelp() {
    // puts adds the closing newline itself, so the last string has none.
    std::puts(
        "usage: clipc [options] CLIP... | --all\n"
        "  CLIP              a clip source, relative to the content folder (clips/zombie.clip.json)\n"
        "  --all             every *.clip.json under clips/\n"
        "  --content DIR     the content folder (default: the source tree's content/)\n"
        "  --poses           also print each part's pose at the first frame of every sequence\n"
        "  --quiet           print faults only\n"
        "  --help            this text\n"
        "Exits 1 when any clip has a fault.");
}

void PrintAsset(const vorn::ClipAsset& a, bool poses) {
    std::printf("%s: %d frames, %d parts, %zu pictures\n", a.path.c_str(), a.frameCount, a.PartCount(),
                a.pictures.size());
    // Bound by reference because the default mark below compares addresses; with a copied s it
    // would never match.
    for (const auto& s : a.sequences) {
        std::printf("  %-16s %4d-%-4d  %2d frames at %g fps%s%s\n", s.name.c_str(), s.first, s.last,
                    s.Length(), s.fps, s.loop ? "" : ", once",
                    &s == &a.sequences[a.defaultSequence] ? ", default" : "");
        if (!poses) continue;
        for (int p = 0; p < a.PartCount(); ++p) {
            // The row comes from the sequence and the column is the part index, so p must stay
            // below PartCount(), which also bounds the parts lookup below.
            const vorn::ClipPose& pose = a.Pose(s.poseRow, p);
            std::printf("      %-14s at (%.3f, %.3f) rot %.1f scale (%.2f, %.2f) alpha %.2f%s\n",
                        a.parts[p].name.c_str(), pose.position.x, pose.position.y, pose.rotation,
                        pose.scale.x, pose.scale.y, pose.color.a, pose.visible ? "" : " hidden");
        }
    }
    for (const auto& m : a.markers) {
        std::printf("  frames %-9s", m.name.c_str());
        for (int f : m.frames) std::printf(" %d", f);
        std::printf("\n");
    }
    std::printf("  pictures:");
    for (const auto& p : a.pictures) std::printf(" %s", p.name.c_str());
    std::printf("\n");
}

}  // namespace

// Reads all the arguments before compiling anything, so --quiet or --poses also affects clips
// named ahead of it. Returns 0 when each clip compiled or help was asked for, 1 when a clip has a
// fault, and 2 when the command line gave nothing usable.
int main(int argc, char** argv) {
    // Content roots and caches belong to a runtime; nothing in this one runs.
    vorn::Runtime runtime;
    std::vector<std::string> clips;
    bool all = false, quiet = false, poses = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--all") {
            all = true;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--poses") {
            poses = true;
        } else if (arg == "--content") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "clipc: --content needs a folder\n");
                return 2;
            }
            // Takes the next argument whatever it looks like, so "--content --quiet" selects a
            // folder called --quiet. The increment keeps the loop from reading the folder as a
            // clip.
            vorn::ContentPaths::SetPrimaryRoot(argv[++i]);
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "clipc: unknown option '%s' (see --help)\n", arg.c_str());
            return 2;
        } else {
            clips.push_back(arg);
        }
    }
    // Listing waits until the loop is done, so --content counts even when it follows --all. Clips
    // named by hand stay first, and one that is also found here is compiled and counted twice.
    if (all) {
        auto found = vorn::ContentPaths::List("clips", ".clip.json");
        clips.insert(clips.end(), found.begin(), found.end());
    }
    // Also reached when --all finds no clip, which therefore ends with 2 and not as a success.
    if (clips.empty()) {
        PrintHelp();
        return 2;
    }
    int faulty = 0;
    for (const std::string& path : clips) {
        vorn::ClipDiagnostics diag;
        auto asset = vorn::ClipCompiler::Compile(path, diag);
        for (const std::string& e : diag.errors) std::fprintf(stderr, "%s\n", e.c_str());
        // Counts clips, not messages: one with three errors prints three lines but adds one. A
        // failed clip doesn't stop the ones after it.
        if (!asset || !diag.Ok()) {
            ++faulty;
            continue;
        }
        if (!quiet) PrintAsset(*asset, poses);
    }
    if (faulty) std::fprintf(stderr, "clipc: %d of %zu clips have faults\n", faulty, clips.size());
    // The count is reduced to 1 because an exit status commonly keeps only its low eight bits,
    // where 256 faults would read as 0.
    return faulty ? 1 : 0;
}
