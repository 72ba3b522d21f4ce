#pragma once
// Reads a clip source file (JSON) into a ClipSource: first the clip it "extends", then its
// "rig" (pictures, parts and motion libraries of a family), then the motion libraries it names,
// then its own pictures, parts, sequences and named frames. A part, sequence or named frame
// with the name of an inherited one replaces it (a part only in the fields given).
#include <string>

#include "engine/anim/source/ClipSource.h"

namespace vorn {

bool ReadClipSource(const std::string& path, const ContentReader& read, ClipSource& out,
                    ClipDiagnostics& diag);

}  // namespace vorn
