#pragma once
// Where content paths ("pictures/demo/plant.svg") are resolved. Defaults to the source tree's
// content folder; tools and tests may point it elsewhere.
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

const std::string& ContentRoot();
void SetContentRoot(std::string root);

// Turns a content path into a file path under the root. Paths may start with "content/".
// Absolute paths and ".." steps are refused (empty result): content must not reach outside
// its folder.
std::optional<std::string> ResolveContentPath(std::string_view contentPath);

}  // namespace vorn
