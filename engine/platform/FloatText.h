#pragma once
// Floats written to text by their shortest decimal form: 0.8f goes to a file as 0.8, not as
// 0.800000011920929, and reads back as the same float.
#include <charconv>
#include <string>

namespace vorn {

// The double whose shortest text equals the float's; for JSON writers that work in doubles.
inline double ShortestDouble(float value) {
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double out = value;
    std::from_chars(text, end, out);
    return out;
}

// Plain decimal text without an exponent, e.g. "0.25", "24", "1000000".
inline std::string ShortestDecimalText(float value) {
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return std::string(text, end);
}

}  // namespace vorn
