/*
 * Compares names and frame numbers that content uses with one clip and adds a fault for each
 * mismatch. The checks report through Fault, which fills in a copy of the stored place, and they
 * return the checker so that calls can be chained. The fault count taken at construction lets Ok
 * tell whether the shared list has grown since. CheckMovieClip applies this to a clip component's
 * own sequence, once its asset has loaded.
 */
#include "engine/anim/ClipCheck.h"

#include "engine/anim/MovieClip.h"

namespace vorn {

namespace {
std::string Range(const ClipSequence& s) {
    return std::to_string(s.first) + "-" + std::to_string(s.last);
}
}  // namespace

// The asset and the fault list are held by reference, so both must outlive the checker.
ClipCheck::ClipCheck(const ClipAsset& asset, ContentFault place, ContentFaults& faults)
    : m_Asset(asset), m_Place(std::move(place)), m_Faults(faults), m_Before(faults.Count()) {}

void ClipCheck::Fault(std::string_view field, const std::string& message) {
    ContentFault f = m_Place;
    // A place with field "attack" checked for "frame" becomes "attack.frame"; an empty field
    // leaves the place's own.
    if (!field.empty()) f.field = f.field.empty() ? std::string(field) : f.field + "." + std::string(field);
    f.message = message + " (clip " + m_Asset.path + ")";
    m_Faults.Add(std::move(f));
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

ClipCheck& ClipCheck::FramesIn(std::span<const int> frames, std::string_view sequence,
                               std::string_view field) {
    // An empty list asks nothing of the clip, so even an unknown sequence name passes here.
    if (frames.empty()) return *this;
    // Reports an unknown sequence once; FrameIn would repeat the fault for every frame in the
    // list.
    if (m_Asset.FindSequence(sequence) < 0) return Sequence(sequence, field);
    for (int f : frames) FrameIn(f, sequence, field);
    return *this;
}

ClipCheck& ClipCheck::Frame(int frame, std::string_view field) {
    if (m_Asset.SequenceAt(frame) < 0) Fault(field, "frame " + std::to_string(frame) + " is in no sequence");
    return *this;
}

ClipCheck& ClipCheck::Picture(std::string_view name, std::string_view field) {
    if (m_Asset.FindPicture(name) < 0)
        Fault(field, "no picture (region) is named '" + std::string(name) + "'");
    return *this;
}

ClipCheck& ClipCheck::Part(std::string_view name, std::string_view field) {
    if (m_Asset.FindPart(name) < 0) Fault(field, "no part is named '" + std::string(name) + "'");
    return *this;
}

void CheckMovieClip(const MovieClip& clip, const ContentFault& place, ContentFaults& faults) {
    const ClipAsset* asset = clip.clip.Get();
    if (!asset) {
        if (clip.clip.Empty()) return;  // code gives the asset
        ContentFault f = place;
        f.field = "clip";
        f.message = "'" + clip.clip.Path() + "' does not load";
        // Verify supplies the precise reason. It returns nothing when there is no current cache,
        // and then the general message above stays.
        std::string problem = clip.clip.Verify();
        if (!problem.empty()) f.message = problem;
        faults.Add(std::move(f));
        return;
    }
    if (!clip.sequence.empty()) ClipCheck(*asset, place, faults).Sequence(clip.sequence, "sequence");
}

}  // namespace vorn
