/*
 * Keeps a plain list of voices that mirrors the calls made to it. A voice stays listed until Stop
 * removes it, since nothing here advances time or ends a sound.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace vorn {

bool NullAudioBackend::Start(VoiceId id, const AudioClipHandle& clip, const VoiceStart& start) {
    if (!clip) return false;
    // The values are given in the order of Voice's fields, so reordering the struct means changing
    // this line too.
    m_Voices.push_back({id, clip, start.loop, start.gain, start.paused, start.startAt, start.point});
    ++m_StartCount;
    return true;
}

void NullAudioBackend::Stop(VoiceId id) {
    std::erase_if(m_Voices, [id](const Voice& v) { return v.id == id; });
}

void NullAudioBackend::SetPaused(VoiceId id, bool paused) {
    if (Voice* v = Get(id)) v->paused = paused;
}

void NullAudioBackend::SetGain(VoiceId id, float gain) {
    if (Voice* v = Get(id)) v->gain = gain;
}

void NullAudioBackend::Seek(VoiceId id, double seconds) {
    if (Voice* v = Get(id)) v->startedAt = seconds;
}

// The pointers lead into m_Voices, so use them before the next Start or Stop.
std::vector<const NullAudioBackend::Voice*> NullAudioBackend::Audible() const {
    std::vector<const Voice*> out;
    for (const Voice& v : m_Voices)
        if (!v.paused && v.gain > 0) out.push_back(&v);
    return out;
}

// With several voices of one clip, the earliest started is returned.
const NullAudioBackend::Voice* NullAudioBackend::Find(std::string_view clipName) const {
    for (const Voice& v : m_Voices)
        if (v.clip->Name() == clipName) return &v;
    return nullptr;
}

NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId id) {
    for (Voice& v : m_Voices)
        if (v.id == id) return &v;
    return nullptr;
}

}  // namespace vorn
