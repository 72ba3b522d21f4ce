#pragma once
// In-place radix-2 FFT for the spectrogram; the size must be a power of two.
#include <complex>
#include <vector>

namespace vorn::synth {

void Fft(std::vector<std::complex<double>>& data);

}  // namespace vorn::synth
