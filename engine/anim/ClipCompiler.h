#pragma once
// Turns a clip source (and the rig and motion libraries it names) into an asset, collecting
// every fault with its file and place. The asset cache loads clips through it ("clip" assets),
// and so do the clipc tool and the content check.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/ClipAsset.h"
#include "engine/anim/source/ClipSource.h"

namespace vorn {

class ClipCompiler {
public:
    // Files come from the content roots.
    static std::shared_ptr<const ClipAsset> Compile(const std::string& path, ClipDiagnostics& diag);
    // Files come from `read` (tests keep them in memory).
    static std::shared_ptr<const ClipAsset> Compile(const std::string& path, const ContentReader& read,
                                                    ClipDiagnostics& diag);
    // A file of the content roots; nothing for a missing file or a path that would leave them.
    static std::optional<std::string> ReadContentFile(const std::string& path);
};

}  // namespace vorn
