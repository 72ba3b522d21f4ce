/*
 * Turns a content path into a shared, read-only clip asset. Load looks in a process-wide map and,
 * on a miss, compiles the source, logs the faults and stores the outcome. Compile does the
 * uncached work in two stages, reading the source and then expanding it, and gets all file text
 * through a reader function, so a caller can supply content from elsewhere than the root folder.
 * ClipAssetRef sits on top and asks for its asset only when first used.
 */
#include "engine/anim/ClipLibrary.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/anim/source/ClipExpander.h"
#include "engine/anim/source/ClipSourceReader.h"
#include "engine/core/Log.h"
#include "engine/core/StaticSlot.h"

namespace vorn {

namespace {

struct LibraryState {
    std::string root = VORN_SOURCE_DIR "/content";
    std::map<std::string, std::shared_ptr<const ClipAsset>, std::less<>> loaded;  // null: failed
};

// Built on first use, so code that runs during static initialisation can reach it in whatever
// order the source files are initialised.
LibraryState& State() {
    static LibraryState state;
    return state;
}

// Loaded assets die with the other process-wide state between tests.
const bool s_ResetRegistered = [] {
    StaticSlots::Register([] { State().loaded.clear(); });
    return true;
}();

// Judges the text alone; the file need not exist. "clips/a.json" passes, while "/a", "C:a" and
// "a\b" fail. "a/../b" fails too, although it would end up inside the root.
bool StaysInside(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find(':') != std::string::npos) return false;
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part == ".." || part.find('\\') != std::string::npos) return false;
    return true;
}

}  // namespace

void ClipLibrary::SetContentRoot(std::string folder) {
    State().root = std::move(folder);
    // Cached entries, failures included, belong to the old root. Holders of a shared pointer keep
    // their asset.
    State().loaded.clear();
}

const std::string& ClipLibrary::ContentRoot() { return State().root; }

std::optional<std::string> ClipLibrary::ReadContentFile(const std::string& path) {
    if (!StaysInside(path)) return std::nullopt;
    std::ifstream in(State().root + "/" + path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty string rather than nullopt: inserting no characters only sets
    // the fail bit on the text stream.
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<const ClipAsset> ClipLibrary::Compile(const std::string& path, const ContentReader& read,
                                                      ClipDiagnostics& diag) {
    ClipSource source;
    if (!ReadClipSource(path, read, source, diag)) return nullptr;
    PictureBoundsReader pictures = [&](const std::string& picture, std::string& error) -> std::optional<PictureBounds> {
        // The length test comes first because size() - 4 would wrap round for a shorter name. The
        // match is case-sensitive, so "a.SVG" is refused.
        if (picture.size() < 4 || picture.compare(picture.size() - 4, 4, ".svg") != 0) {
            error = "is not an SVG picture";
            return std::nullopt;
        }
        // The same reader that gave the source also gives its pictures, so both come from one
        // place.
        auto text = read(picture);
        if (!text) {
            error = "not found";
            return std::nullopt;
        }
        return ReadSvgBounds(*text, error);
    };
    return ExpandClipSource(source, pictures, diag);
}

std::shared_ptr<const ClipAsset> ClipLibrary::Compile(const std::string& path, ClipDiagnostics& diag) {
    return Compile(path, [](const std::string& p) { return ReadContentFile(p); }, diag);
}

std::shared_ptr<const ClipAsset> ClipLibrary::Load(const std::string& path) {
    auto& loaded = State().loaded;
    // A hit may be null: a path that failed is not compiled or logged again until the map is
    // cleared.
    if (auto it = loaded.find(path); it != loaded.end()) return it->second;
    ClipDiagnostics diag;
    auto asset = Compile(path, diag);
    for (const std::string& e : diag.errors) Log::Error(e);
    loaded.emplace(path, asset);
    return asset;
}

void ClipLibrary::Clear() { State().loaded.clear(); }

const ClipAsset* ClipAssetRef::Get() const { return Shared().get(); }

std::shared_ptr<const ClipAsset> ClipAssetRef::Shared() const {
    // m_Tried stops a failed load from being asked for again on every access.
    if (!m_Asset && !m_Tried && !Empty()) {
        m_Tried = true;
        m_Asset = ClipLibrary::Load(Path());
    }
    return m_Asset;
}

void ClipAssetRef::Set(std::shared_ptr<const ClipAsset> asset) {
    // The path goes first because OnPathChanged drops the asset and the tried mark; the two lines
    // below then have the last word.
    SetPath(asset ? asset->path : std::string());
    m_Asset = std::move(asset);
    m_Tried = true;
}

void ClipAssetRef::CopyFrom(const AssetRefBase& other) {
    if (auto* o = dynamic_cast<const ClipAssetRef*>(&other)) {
        SetPath(o->Path());
        m_Asset = o->m_Asset;
        m_Tried = o->m_Tried;
    } else {
        SetPath(other.Path());
    }
}

}  // namespace vorn
