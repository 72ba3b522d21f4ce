/*
 * Picks the renderer for a parameter file by its name and runs it. RenderSourceFile reads the file
 * and passes its text to RenderSourceText, which parses and renders it as an effect or as music.
 * The suffix constants drive both the choice of kind and the base name, so the two agree.
 */
#include "synth/SourceFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "synth/Effect.h"
#include "synth/EffectLoader.h"
#include "synth/Score.h"
#include "synth/ScoreLoader.h"
#include "synth/SynthError.h"

namespace vorn::synth {

namespace {

constexpr std::string_view kEffectSuffix = ".sfx.json";
constexpr std::string_view kMusicSuffix = ".music.json";

bool EndsWith(const std::string& text, std::string_view suffix) {
    // Strictly longer, so a file named just ".sfx.json" is no source: its base name would be
    // empty.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::optional<SourceKind> KindOfSource(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (EndsWith(name, kEffectSuffix)) return SourceKind::Effect;
    if (EndsWith(name, kMusicSuffix)) return SourceKind::Music;
    return std::nullopt;
}

std::string SourceBaseName(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (EndsWith(name, kEffectSuffix)) return name.substr(0, name.size() - kEffectSuffix.size());
    if (EndsWith(name, kMusicSuffix)) return name.substr(0, name.size() - kMusicSuffix.size());
    // For other names only the last extension is dropped.
    return path.stem().string();
}

Audio RenderSourceText(const std::string& text, SourceKind kind, const std::string& fileName) {
    if (kind == SourceKind::Effect) return RenderEffect(ParseEffect(text, fileName));
    return RenderScore(ParseScore(text, fileName));
}

Audio RenderSourceFile(const std::filesystem::path& path) {
    const std::string fileName = path.string();
    const std::optional<SourceKind> kind = KindOfSource(path);
    // The kind is settled before the file is opened, so a wrong name is reported even if the file
    // does not exist.
    if (!kind)
        throw SynthError(fileName + ": the name must end in .sfx.json (an effect) or .music.json (music)");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SynthError(fileName + ": cannot be read: " + std::strerror(errno));
    std::ostringstream text;
    // An empty file yields an empty text, which goes on to the parser.
    text << in.rdbuf();
    return RenderSourceText(text.str(), *kind, fileName);
}

}  // namespace vorn::synth
