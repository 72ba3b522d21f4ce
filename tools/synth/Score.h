#pragma once
// Music as a small tracker score: channels play patterns of rows, rows hold notes, a few
// instruments are voice lists like effects, and the order of patterns repeats from a loop point.
#include <cstdint>
#include <string>
#include <vector>

#include "synth/Audio.h"
#include "synth/Voice.h"

namespace vorn::synth {

struct Instrument {
    std::string name;
    std::vector<VoiceDef> voices;
    double gain = 1.0;
    // A one-shot (a drum) plays each voice's own envelope however long its row lasts.
    bool oneshot = false;
};

struct EchoDef {
    double time = 0.0;  // seconds between repeats
    double feedback = 0.0;
    double mix = 0.0;
};

struct ChannelDef {
    std::string name;
    double gain = 1.0;
    double pan = 0.0;  // -1 left .. 1 right
    EchoDef echo;
};

struct Cell {
    enum class Kind { Continue, Off, Note };
    Kind kind = Kind::Continue;
    int instrument = -1;
    double freq = 0.0;  // 0: the instrument's own fixed pitch
    double velocity = 1.0;
};

struct Pattern {
    std::string name;
    int rows = 0;
    // Indexed like ScoreDef::channels; an empty list means the channel is silent here.
    std::vector<std::vector<Cell>> channels;
};

struct ScoreDef {
    double bpm = 120.0;
    int rowsPerBeat = 4;
    double swing = 0.0;  // fraction of a row by which odd rows come late
    double gain = 1.0;
    bool stereo = true;
    uint64_t seed = 1;
    std::vector<Instrument> instruments;
    std::vector<ChannelDef> channels;
    std::vector<Pattern> patterns;
    std::vector<int> order;  // pattern indices
    int loop = 0;            // index into order where the repeat starts
};

// Without an intro (loop 0) the whole file repeats seamlessly: what rings past the end is folded
// onto the start. With an intro the file holds the intro, the loop once and the loop again; the
// second copy is the loop region, so the first pass and every repeat both sound right.
Audio RenderScore(const ScoreDef& def, int sampleRate = kSampleRate);

}  // namespace vorn::synth
