#pragma once
// Reading a content file as JSON, with faults that name the file and the line.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/ContentFaults.h"

namespace vorn {

enum class ContentReadResult { Ok, Missing, Invalid };

// Missing: nothing is reported (the referrer knows where the reference was). Invalid: the
// fault is reported against the file.
ContentReadResult ReadContentJson(const std::string& path, nlohmann::json& out, ContentFaults& faults);

}  // namespace vorn
