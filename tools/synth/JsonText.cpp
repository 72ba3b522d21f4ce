#include "synth/JsonText.h"

#include "synth/SynthError.h"

namespace vorn::synth {

nlohmann::json ParseJsonText(const std::string& text, const std::string& fileName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // also a number too large for a double
        std::string message = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag; keep "parse error at line..".
        if (const size_t tagEnd = message.find("] ");
            message.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos) {
            message = message.substr(tagEnd + 2);
        }
        throw SynthError(fileName + ": not valid JSON: " + message);
    }
}

}  // namespace vorn::synth
