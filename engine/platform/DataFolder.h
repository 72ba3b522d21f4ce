#pragma once
// The per-user writable folder where saves and stored settings live. It comes from the
// platform (on Linux $XDG_DATA_HOME/Vorn/Vorn, so tests move it with XDG_DATA_HOME) and is
// looked up once per runtime, so a new runtime follows the environment again.
#include <string>
#include <string_view>

namespace vorn {

class DataFolder {
public:
    // Absolute path without a trailing separator; the folder exists when this returns.
    static const std::string& Path();
    // Path() + "/" + relative.
    static std::string Join(std::string_view relative);
    // Points the folder somewhere else for the rest of the current runtime; an empty path undoes it.
    static void SetOverride(std::string path);
};

}  // namespace vorn
