/*
 * Reads a clip source, then expands it into an asset using the extents of the pictures it names.
 * One reader serves both the source and its pictures, so a caller can supply all of them from
 * memory. The shorter Compile plugs in ReadContentFile, which looks in the content roots. A source
 * that can't be read ends the compile with null before any expansion.
 */
#include "engine/anim/ClipCompiler.h"

#include "engine/anim/source/ClipExpander.h"
#include "engine/anim/source/ClipSourceReader.h"
#include "engine/render/Picture.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

std::optional<std::string> ClipCompiler::ReadContentFile(const std::string& path) {
    // Tested before the lookup; the caller gets the same empty result as for a missing or
    // unreadable file.
    if (!ContentPaths::IsSafe(path)) return std::nullopt;
    auto file = ContentPaths::Find(path);
    std::string text;
    if (!file || !ReadTextFile(*file, text)) return std::nullopt;
    return text;
}

std::shared_ptr<const ClipAsset> ClipCompiler::Compile(const std::string& path, const ContentReader& read,
                                                       ClipDiagnostics& diag) {
    ClipSource source;
    if (!ReadClipSource(path, read, source, diag)) return nullptr;
    // Captures the reader by reference, so this callback is usable only while the call runs. It
    // returns nothing on failure and leaves the reason in the error string.
    PictureExtentReader pictures = [&](const std::string& picture,
                                       std::string& error) -> std::optional<PictureExtent> {
        if (!picture.ends_with(".svg")) {
            error = "is not an SVG picture";
            return std::nullopt;
        }
        auto text = read(picture);
        if (!text) {
            error = "not found";
            return std::nullopt;
        }
        auto loaded = Picture::FromSvg(picture, *text, error);
        if (!loaded) return std::nullopt;
        const PictureBounds& b = loaded->Bounds();
        return PictureExtent{{b.left, b.bottom}, {b.right, b.top}};
    };
    return ExpandClipSource(source, pictures, diag);
}

std::shared_ptr<const ClipAsset> ClipCompiler::Compile(const std::string& path, ClipDiagnostics& diag) {
    return Compile(
        path, [](const std::string& p) { return ReadContentFile(p); }, diag);
}

}  // namespace vorn
