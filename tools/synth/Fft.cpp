/*
 * Transforms the data in place: reorders it by bit-reversed index, then merges blocks of doubling
 * length. The result is not scaled by the size.
 */
#include "synth/Fft.h"

#include <numbers>
#include <utility>

namespace vorn::synth {

void Fft(std::vector<std::complex<double>>& data) {
    const size_t n = data.size();
    // j counts in bit-reversed order: for 8 values, index 1 pairs with 4. Swapping only when i < j
    // keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(data[i], data[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> even = data[i + k];
                const std::complex<double> odd = data[i + k + len / 2] * w;
                data[i + k] = even + odd;
                data[i + k + len / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace vorn::synth
