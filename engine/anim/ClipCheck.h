#pragma once
// Checks what content expects of a clip: sequence names, frame numbers inside the sequence they
// belong to, picture (region) names and part names. Each fault becomes one message naming the
// place in content, the field and the clip.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipAsset.h"

namespace vorn {

class MovieClip;

class ClipCheck {
public:
    // `where` names the content place ("templates/zombie.json: Zombie/MovieClip").
    ClipCheck(const ClipAsset& asset, std::string where, std::vector<std::string>& faults);

    ClipCheck& Sequence(std::string_view name, std::string_view field);
    ClipCheck& FrameIn(int frame, std::string_view sequence, std::string_view field);
    ClipCheck& FramesIn(std::span<const int> frames, std::string_view sequence, std::string_view field);
    // Inside any sequence of the timeline.
    ClipCheck& Frame(int frame, std::string_view field);
    ClipCheck& Picture(std::string_view name, std::string_view field);
    ClipCheck& Part(std::string_view name, std::string_view field);

    bool Ok() const { return m_Faults.size() == m_Before; }

private:
    void Fault(std::string_view field, const std::string& message);

    const ClipAsset& m_Asset;
    std::string m_Where;
    std::vector<std::string>& m_Faults;
    size_t m_Before;
};

// The movie clip's own fields: its asset loads, and the sequence it plays on wake exists.
void CheckMovieClip(const MovieClip& clip, const std::string& where, std::vector<std::string>& faults);

}  // namespace vorn
