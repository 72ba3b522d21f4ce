#pragma once
// A yes-or-no question the battle asks the player through the screens above it (the
// confirmation dialog registers as it). A "no" only closes the question.
#include <functional>
#include <string>

namespace vorn::game {

class QuestionView {
public:
    virtual ~QuestionView() = default;
    virtual void Ask(const std::string& title, const std::string& question, std::function<void()> onYes) = 0;
};

}  // namespace vorn::game
