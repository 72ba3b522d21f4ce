#pragma once
// A window game may be started without a terminal to read: when its run fails, the errors it
// logged are shown in a message box before it exits (they still go to stderr as well).
#include <string>
#include <vector>

namespace vorn::app {

class ErrorBox {
public:
    // Takes every message line of the run; only errors are kept.
    void Collect(const std::string& line);
    // The gathered errors, or the reason given when nothing was logged; returns once the player
    // has closed the box, or at once where no box can be shown.
    void Show(const std::string& reason) const;

private:
    std::vector<std::string> m_Errors;
};

}  // namespace vorn::app
