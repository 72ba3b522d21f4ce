#pragma once
// A picture of a rendered sound: one waveform lane per channel above a spectrogram on a
// logarithmic frequency axis (30 Hz to 20 kHz). Grid lines: time at round intervals;
// frequency at 100 Hz, 1 kHz and 10 kHz (bright) and 50, 500, 5000 Hz (dim). A loop start is
// a yellow line.
#include "synth/Audio.h"
#include "synth/Image.h"

namespace vorn::synth {

Image DrawSoundPicture(const Audio& audio);

}  // namespace vorn::synth
