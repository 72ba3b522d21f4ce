#pragma once
// A clip source as written by hand, read into plain records: a rig (pictures and parts) shared
// by a family, libraries of reusable motions with parameters, and sequences given by name,
// length and frame rate with the motions and key poses they play. ClipSourceReader fills these
// from JSON (following "extends", "rig" and "motions"); ClipExpander turns them into an asset.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace vorn {

// Every frame of a sequence is baked into poses, so its length is bounded.
inline constexpr int kMaxSequenceFrames = 3600;

// Reads a file by its path relative to content/; nothing when it is missing.
using ContentReader = std::function<std::optional<std::string>(const std::string& path)>;

// Faults found while reading or expanding, each naming the file and the place in it.
struct ClipDiagnostics {
    struct Fault {
        std::string file;   // content path of the file at fault (the clip, its rig, a motion library)
        std::string place;  // "sequences[2] (Eat).play[0] (bite)"; may be empty
        std::string message;
    };
    std::vector<Fault> faults;
    std::vector<std::string> errors;  // the same, one line each

    // `where` is "file" or "file: place".
    void Error(const std::string& where, const std::string& message) {
        size_t split = where.find(": ");
        faults.push_back({where.substr(0, split),
                          split == std::string::npos ? std::string() : where.substr(split + 2), message});
        errors.push_back(where + ": " + message);
    }
    bool Ok() const { return errors.empty(); }
};

// A number, or text: an expression over motion parameters, a part or a picture name.
struct SourceValue {
    bool isText = false;
    double number = 0;
    std::string text;
    static SourceValue Number(double v) { return {false, v, {}}; }
    static SourceValue Text(std::string t) { return {true, 0, std::move(t)}; }
};

struct SourceKey {
    SourceValue time;  // motions: 0..1 over their span; key poses of a sequence: frames into it
    SourceValue value;
    std::string ease;  // of the segment that starts here: linear, in, out, inout, step
};

// One channel of one part over a span: either keys, or a wave.
struct SourceTrack {
    std::string where;
    std::string part;     // a part name, or "$param"
    std::string channel;  // x y rot sx sy scale alpha r g b show picture order
    std::vector<SourceKey> keys;
    SourceValue repeat = SourceValue::Number(1);
    std::string wave;  // sin cos tri saw hop square; empty for keys
    SourceValue amp = SourceValue::Number(0), cycles = SourceValue::Number(1), phase = SourceValue::Number(0),
                offset = SourceValue::Number(0);
};

using SourceParams = std::vector<std::pair<std::string, SourceValue>>;

struct MotionDef {
    std::string name;
    std::string where;
    SourceParams params;  // with their defaults
    std::vector<SourceTrack> tracks;
};

struct MotionUse {
    std::string where;
    std::string motion;
    SourceParams args;
    std::optional<SourceValue> from, to;  // "span": frames into the sequence; the whole sequence by default
};

struct SourcePart {
    std::string where;
    std::string name, parent, picture;
    Vec2 at{};
    float rot = 0;
    Vec2 scale{1, 1};
    Vec2 pivot{};
    std::optional<int> order;  // declaration order when absent
    bool hidden = false;
    float alpha = 1;
    Color tint{1, 1, 1, 1};  // rest colour: a back limb drawn darker from the same picture
};

struct SourceSequence {
    std::string where;
    std::string name;
    int length = 0;
    std::optional<int> start;  // pins the first frame; otherwise right after the previous sequence
    std::optional<float> fps;
    bool loop = true;
    std::vector<MotionUse> play;
    std::vector<SourceTrack> keys;  // key poses, times in frames into the sequence
};

// "Eat+6", "Death.last", "Idle.mid", "Shoot.last-2", or a number checked against `in` (or
// against every sequence when `in` is empty).
struct SourceFrameSpec {
    std::string where;
    std::string text;
    std::optional<int> number;
    std::string in;
};

struct SourceFrames {
    std::string name;
    std::vector<SourceFrameSpec> specs;
};

struct ClipSource {
    std::string path;
    std::vector<std::pair<std::string, std::string>> pictures;  // name, path
    std::vector<SourcePart> parts;
    std::vector<MotionDef> motions;
    std::vector<SourceSequence> sequences;
    std::vector<SourceFrames> frames;
    float fps = 24;
    std::string defaultSequence;
};

}  // namespace vorn
