#pragma once
// Checks what content expects of a clip: sequence names, frame numbers inside the sequence they
// belong to, picture (region) names and part names. Each fault names the content place, the
// field and the clip.
//
// Components whose fields name sequences, frames or regions of the clip on their object
// implement ClipUser; the content check then runs their CheckClipUse against that clip.
#include <span>
#include <string>
#include <string_view>

#include "engine/anim/ClipAsset.h"
#include "engine/scene/ContentFaults.h"

namespace vorn {

class MovieClip;

class ClipCheck {
public:
    // `place` gives file, object path and component; each check adds its field.
    ClipCheck(const ClipAsset& asset, ContentFault place, ContentFaults& faults);

    ClipCheck& Sequence(std::string_view name, std::string_view field);
    ClipCheck& FrameIn(int frame, std::string_view sequence, std::string_view field);
    ClipCheck& FramesIn(std::span<const int> frames, std::string_view sequence, std::string_view field);
    // Inside any sequence of the timeline.
    ClipCheck& Frame(int frame, std::string_view field);
    ClipCheck& Picture(std::string_view name, std::string_view field);
    ClipCheck& Part(std::string_view name, std::string_view field);

    const ClipAsset& Asset() const { return m_Asset; }
    bool Ok() const { return m_Faults.Count() == m_Before; }

private:
    void Fault(std::string_view field, const std::string& message);

    const ClipAsset& m_Asset;
    ContentFault m_Place;
    ContentFaults& m_Faults;
    size_t m_Before;
};

class ClipUser {
public:
    virtual ~ClipUser() = default;
    virtual void CheckClipUse(ClipCheck& check) const = 0;
};

// The movie clip's own fields: its asset loads, and the sequence it plays on wake exists.
void CheckMovieClip(const MovieClip& clip, const ContentFault& place, ContentFaults& faults);

}  // namespace vorn
