/*
 * Resolves a content path to a clip on first use and caches the result until the path changes.
 */
#include "engine/audio/AudioClipRef.h"

#include "engine/audio/AudioClips.h"

namespace vorn {

void AudioClipRef::CopyFrom(const AssetRefBase& other) {
    SetPath(other.Path());
    // Copied after SetPath, because OnPathChanged drops the cached clip.
    if (auto* ref = dynamic_cast<const AudioClipRef*>(&other)) {
        m_Clip = ref->m_Clip;
        m_Resolved = ref->m_Resolved;
    }
}

const AudioClipHandle& AudioClipRef::Get() const {
    if (!m_Resolved) {
        // Set before the result is known, so a null clip is remembered too and not looked up
        // again.
        m_Resolved = true;
        m_Clip = Empty() ? nullptr : AudioClips::LoadPath(Path());
    }
    return m_Clip;
}

void AudioClipRef::Set(AudioClipHandle clip) {
    std::string path;
    if (clip) path = std::string(clip->IsMusic() ? "music/" : "sounds/") + clip->Name();
    SetPath(std::move(path));
    m_Clip = std::move(clip);
    m_Resolved = true;
}

void AudioClipRef::OnPathChanged() {
    m_Clip = nullptr;
    m_Resolved = false;
}

}  // namespace vorn
