#pragma once
// Parses a parameter file's text, turning a syntax error into "<file>: not valid JSON: line L,
// column C: ...".
#include <nlohmann/json.hpp>
#include <string>

namespace vorn::synth {

nlohmann::json ParseJsonText(const std::string& text, const std::string& fileName);

}  // namespace vorn::synth
