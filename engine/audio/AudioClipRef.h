#pragma once
// A designer field naming a clip by its path under content/ ("sounds/click.wav",
// "music/day_theme.wav"). The clip is looked up when first used and kept.
#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace vorn {

class AudioClipRef : public AssetRefBase {
public:
    AudioClipRef() = default;
    AudioClipRef(const AudioClipRef& other) : AssetRefBase() { CopyFrom(other); }
    AudioClipRef& operator=(const AudioClipRef& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    const char* AssetKind() const override { return "audio"; }
    void CopyFrom(const AssetRefBase& other) override;

    // Null when the path is empty or the clip is missing (warned about once).
    const AudioClipHandle& Get() const;
    // Code that picks a clip itself (a level's music) sets it directly.
    void Set(AudioClipHandle clip);

protected:
    void OnPathChanged() override;

private:
    mutable AudioClipHandle m_Clip;
    mutable bool m_Resolved = false;
};

}  // namespace vorn
