#pragma once
// A parameter file on disk: which kind it is, where its rendering goes, and the rendering itself.
#include <filesystem>
#include <optional>
#include <string>

#include "synth/Audio.h"

namespace vorn::synth {

enum class SourceKind { Effect, Music };

// From the file name: NAME.sfx.json is an effect, NAME.music.json music.
std::optional<SourceKind> KindOfSource(const std::filesystem::path& path);
// NAME of NAME.sfx.json / NAME.music.json.
std::string SourceBaseName(const std::filesystem::path& path);
Audio RenderSourceText(const std::string& text, SourceKind kind, const std::string& fileName);
// Throws SynthError naming the file when it cannot be read, parsed or rendered.
Audio RenderSourceFile(const std::filesystem::path& path);

}  // namespace vorn::synth
