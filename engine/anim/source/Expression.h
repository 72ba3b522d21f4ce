#pragma once
// Arithmetic over named numbers, for motion parameters in clip sources: "amount", "-angle",
// "stride * 0.5", "(a + b) / 2". Numbers, names, + - * /, unary minus and parentheses.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// Signs and parentheses nest at most this deep.
inline constexpr int kMaxExpressionNesting = 64;

using NameLookup = std::function<std::optional<double>(std::string_view name)>;

// The value, or nothing with `error` set to a short reason ("unknown name 'x'").
std::optional<double> EvaluateExpression(std::string_view text, const NameLookup& lookup, std::string& error);

}  // namespace vorn
