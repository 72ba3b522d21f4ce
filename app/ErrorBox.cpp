#include "app/ErrorBox.h"

#include <SDL.h>

namespace vorn::app {

namespace {
// A box taller than the screen helps nobody; the rest is on stderr.
constexpr size_t kShownLines = 12;
}  // namespace

void ErrorBox::Collect(const std::string& line) {
    if (line.rfind("error: ", 0) == 0) m_Errors.push_back(line.substr(7));
}

void ErrorBox::Show(const std::string& reason) const {
    std::string text;
    for (size_t i = 0; i < m_Errors.size() && i < kShownLines; ++i) text += m_Errors[i] + "\n";
    if (m_Errors.size() > kShownLines) text += "...\n";
    if (text.empty()) text = reason;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vorn", text.c_str(), nullptr);
}

}  // namespace vorn::app
