#pragma once
// Note names as musicians write them: C4 is middle C, A4 is 440 Hz, sharps with '#', flats with 'b'.
#include <optional>
#include <string_view>

namespace vorn::synth {

std::optional<double> NoteFrequency(std::string_view name);

}  // namespace vorn::synth
