#pragma once
// A minimal PNG encoder: 8-bit RGB, the image data in stored (uncompressed) deflate blocks.
// Pictures are a debugging aid, so size does not matter and no library is needed.
#include <cstdint>
#include <vector>

#include "synth/Image.h"

namespace vorn::synth {

std::vector<uint8_t> EncodePng(const Image& image);

}  // namespace vorn::synth
