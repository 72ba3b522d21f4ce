#include "engine/anim/ClipCheck.h"

#include "engine/anim/MovieClip.h"

namespace vorn {

namespace {
std::string Range(const ClipSequence& s) { return std::to_string(s.first) + "-" + std::to_string(s.last); }
}  // namespace

ClipCheck::ClipCheck(const ClipAsset& asset, std::string where, std::vector<std::string>& faults)
    : m_Asset(asset), m_Where(std::move(where)), m_Faults(faults), m_Before(faults.size()) {}

void ClipCheck::Fault(std::string_view field, const std::string& message) {
    std::string line = m_Where;
    if (!field.empty()) line += "." + std::string(field);
    m_Faults.push_back(line + ": " + message + " (clip " + m_Asset.path + ")");
}

ClipCheck& ClipCheck::Sequence(std::string_view name, std::string_view field) {
    if (m_Asset.FindSequence(name) < 0) Fault(field, "no sequence is named '" + std::string(name) + "'");
    return *this;
}

ClipCheck& ClipCheck::FrameIn(int frame, std::string_view sequence, std::string_view field) {
    int s = m_Asset.FindSequence(sequence);
    if (s < 0) {
        Fault(field, "no sequence is named '" + std::string(sequence) + "'");
    } else if (!m_Asset.sequences[s].Contains(frame)) {
        Fault(field, "frame " + std::to_string(frame) + " is outside '" + std::string(sequence) + "' (" +
                         Range(m_Asset.sequences[s]) + ")");
    }
    return *this;
}

ClipCheck& ClipCheck::FramesIn(std::span<const int> frames, std::string_view sequence, std::string_view field) {
    if (m_Asset.FindSequence(sequence) < 0) return Sequence(sequence, field);
    for (int f : frames) FrameIn(f, sequence, field);
    return *this;
}

ClipCheck& ClipCheck::Frame(int frame, std::string_view field) {
    if (m_Asset.SequenceAt(frame) < 0) Fault(field, "frame " + std::to_string(frame) + " is in no sequence");
    return *this;
}

ClipCheck& ClipCheck::Picture(std::string_view name, std::string_view field) {
    if (m_Asset.FindPicture(name) < 0) Fault(field, "no picture (region) is named '" + std::string(name) + "'");
    return *this;
}

ClipCheck& ClipCheck::Part(std::string_view name, std::string_view field) {
    if (m_Asset.FindPart(name) < 0) Fault(field, "no part is named '" + std::string(name) + "'");
    return *this;
}

void CheckMovieClip(const MovieClip& clip, const std::string& where, std::vector<std::string>& faults) {
    if (clip.clip.Empty()) return;  // code gives the asset
    ClipDiagnostics diag;
    auto asset = ClipLibrary::Compile(clip.clip.Path(), diag);
    for (const std::string& e : diag.errors) faults.push_back(where + ".clip: " + e);
    if (!asset) {
        if (diag.errors.empty()) faults.push_back(where + ".clip: '" + clip.clip.Path() + "' does not load");
        return;
    }
    if (!clip.sequence.empty()) ClipCheck(*asset, where, faults).Sequence(clip.sequence, "sequence");
}

}  // namespace vorn
