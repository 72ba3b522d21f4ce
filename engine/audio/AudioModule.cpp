/*
 * Keeps the list of playing voices and passes each change on to the backend. StartVoice cleans the
 * settings, derives gain and pause state, and records the voice once the backend has accepted it;
 * later setters find it by id, change its settings and usually finish with Refresh. Play positions
 * advance here by frame time and are not read back from the device, so OnFrameStart decides when a
 * clip has ended. Plays requested by audio sources are queued and started in batches, after that
 * advance and again at the end of the frame.
 */
#include "engine/audio/AudioModule.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace vorn {

namespace {

// Volumes come from sliders and settings files; anything odd reads as silence or full.
float SaneVolume(float v) {
    // NaN fails the first comparison and so becomes 0.
    return v >= 0 ? (v <= 1 ? v : 1) : 0;
}

void LogVoice(const char* event, const AudioClip& clip, const char* detail = nullptr) {
    // Leaves early so that no string is built when nobody listens.
    if (!Log::HasEventSink()) return;
    std::string args = clip.Name();
    if (detail) {
        args += ' ';
        args += detail;
    }
    Log::Event(event, args);
}

}  // namespace

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend) : m_Backend(std::move(backend)) {
    if (!m_Backend) m_Backend = std::make_unique<NullAudioBackend>();
}

AudioModule::~AudioModule() {
    for (const Voice& v : m_Voices) m_Backend->Stop(v.id);
}

std::unique_ptr<AudioBackend> AudioModule::CreateBackend(bool headless) {
    if (headless) return std::make_unique<NullAudioBackend>();
    std::string error;
    if (auto sdl = SdlAudioBackend::Open(error)) return sdl;
    Log::Warn("sound: " + error + "; the game runs without sound");
    return std::make_unique<NullAudioBackend>();
}

AudioModule* AudioModule::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->GetModule<AudioModule>() : nullptr;
}

// ---------------------------------------------------------------- one-shots and global state

VoiceId AudioModule::PlayOneShot(const AudioClipHandle& clip, Vec3 point, float volume,
                                 bool playsWhilePaused) {
    VoiceSettings settings;
    settings.volume = volume;
    settings.playsWhilePaused = playsWhilePaused;
    settings.point = point;
    return StartVoice(clip, settings);
}

VoiceId AudioModule::PlayOneShot(std::string_view soundName, Vec3 point, float volume,
                                 bool playsWhilePaused) {
    return PlayOneShot(AudioClips::Load(soundName), point, volume, playsWhilePaused);
}

void AudioModule::Preload(const AudioClipHandle& clip) {
    if (clip) m_Backend->Prepare(*clip);
}

void AudioModule::SetPaused(bool paused) {
    if (paused == m_Paused) return;
    m_Paused = paused;
    Log::Event(paused ? "sound.pause" : "sound.resume");
    for (Voice& v : m_Voices) Refresh(v);
}

void AudioModule::SetListenerVolume(float volume) {
    m_ListenerVolume = SaneVolume(volume);
    for (Voice& v : m_Voices) Refresh(v);
}

void AudioModule::SetMusicVolume(float volume) {
    m_MusicVolume = SaneVolume(volume);
    for (Voice& v : m_Voices)
        if (v.clip->IsMusic()) Refresh(v);
}

// ---------------------------------------------------------------- voices

float AudioModule::GainOf(const Voice& v) const {
    // The factors multiply: a track at 0.5 with listener volume 0.8 and music volume 0.5 plays at
    // 0.2. Effects ignore the music volume.
    return v.settings.volume * m_ListenerVolume * (v.clip->IsMusic() ? m_MusicVolume : 1.0f);
}

bool AudioModule::HeardPausedOf(const Voice& v) const {
    // A voice's own pause holds even when it plays through the global one.
    return v.settings.selfPaused || (m_Paused && !v.settings.playsWhilePaused);
}

void AudioModule::Refresh(Voice& v) {
    m_Backend->SetGain(v.id, GainOf(v));
    bool paused = HeardPausedOf(v);
    // The backend is told about pausing only when the combined state changes, for example not when
    // a voice that paused itself is also caught by the global pause.
    if (paused != v.heardPaused) {
        v.heardPaused = paused;
        m_Backend->SetPaused(v.id, paused);
    }
}

VoiceId AudioModule::StartVoice(const AudioClipHandle& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    if (clip->IsMusic()) {
        // One track plays at a time. Since each start removes the previous one, there is at most
        // one to find, and the loop has to end after Retire because the indexes have shifted. The
        // old track stops even if the new one then fails to start.
        for (size_t i = 0; i < m_Voices.size(); ++i)
            if (m_Voices[i].clip->IsMusic()) {
                Retire(i, "sound.stop");
                break;
            }
    }
    Voice v;
    // Incremented first, because 0 is the id that means no voice.
    v.id = ++m_NextVoice;
    v.clip = clip;
    v.settings = settings;
    v.settings.volume = SaneVolume(settings.volume);
    v.settings.startAt = std::isfinite(settings.startAt) && settings.startAt > 0 ? settings.startAt : 0;
    v.position = v.settings.startAt;
    // A looping start wraps into the clip: 7.5 s into a 3 s loop begins at 1.5 s. Without looping,
    // a start past the end is kept, and the voice is retired at the next unpaused frame start.
    if (settings.loop && clip->Duration() > 0) v.position = std::fmod(v.position, clip->Duration());
    v.heardPaused = HeardPausedOf(v);

    VoiceStart start;
    start.loop = v.settings.loop;
    start.gain = GainOf(v);
    start.startAt = v.position;
    start.paused = v.heardPaused;
    start.point = settings.point;
    // The voice is not in the list yet, so a refusal leaves nothing to undo.
    if (!m_Backend->Start(v.id, clip, start)) return 0;

    if (Log::HasEventSink()) {
        std::string detail = clip->IsMusic() ? "music" : "sound";
        if (v.settings.loop) detail += " loop";
        if (v.settings.playsWhilePaused) detail += " while-paused";
        if (v.heardPaused) detail += " paused";
        if (v.position > 0) {
            char at[32];
            std::snprintf(at, sizeof at, " at %.3f", v.position);
            detail += at;
        }
        LogVoice("sound.start", *clip, detail.c_str());
    }
    m_Voices.push_back(std::move(v));
    return m_Voices.back().id;
}

void AudioModule::StopVoice(VoiceId id) {
    for (size_t i = 0; i < m_Voices.size(); ++i)
        if (m_Voices[i].id == id) {
            Retire(i, "sound.stop");
            return;
        }
}

void AudioModule::Retire(size_t index, const char* why) {
    Voice& v = m_Voices[index];
    // Stopping and logging come before the erase, which destroys the voice and moves later ones
    // down. References into the list and indexes past this one are stale afterwards.
    m_Backend->Stop(v.id);
    LogVoice(why, *v.clip);
    m_Voices.erase(m_Voices.begin() + static_cast<std::ptrdiff_t>(index));
}

AudioModule::Voice* AudioModule::Find(VoiceId id) {
    if (id == 0) return nullptr;
    // The pointer returned is good only until a voice is added or removed.
    for (Voice& v : m_Voices)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioModule::Voice* AudioModule::Find(VoiceId id) const {
    return const_cast<AudioModule*>(this)->Find(id);
}

double AudioModule::Position(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position : 0;
}

bool AudioModule::IsHeardPaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->heardPaused;
}

float AudioModule::Gain(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? GainOf(*v) : 0;
}

void AudioModule::SeekVoice(VoiceId id, double seconds) {
    Voice* v = Find(id);
    if (!v) return;
    double duration = v->clip->Duration();
    double at = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    if (v->settings.loop && duration > 0) at = std::fmod(at, duration);
    v->position = at;
    m_Backend->Seek(id, at);
}

void AudioModule::SetVoiceVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) {
        v->settings.volume = SaneVolume(volume);
        Refresh(*v);
    }
}

void AudioModule::SetVoiceLoop(VoiceId id, bool loop) {
    Voice* v = Find(id);
    if (!v || v->settings.loop == loop) return;
    // Devices fix looping when a voice starts, so it restarts from where it is, unheard.
    v->settings.loop = loop;
    VoiceStart start;
    start.loop = loop;
    start.gain = GainOf(*v);
    start.startAt = v->position;
    start.paused = v->heardPaused;
    start.point = v->settings.point;
    // The same id is reused, so callers keep a valid handle. If the restart fails, StopVoice
    // removes the entry; its second Stop on the device does nothing.
    m_Backend->Stop(id);
    if (!m_Backend->Start(id, v->clip, start)) StopVoice(id);
}

void AudioModule::SetVoicePlaysWhilePaused(VoiceId id, bool playsWhilePaused) {
    if (Voice* v = Find(id)) {
        v->settings.playsWhilePaused = playsWhilePaused;
        Refresh(*v);
    }
}

void AudioModule::SetVoiceSelfPaused(VoiceId id, bool paused) {
    Voice* v = Find(id);
    if (!v || v->settings.selfPaused == paused) return;
    v->settings.selfPaused = paused;
    // Logged even if the global pause already silences the voice and Refresh has nothing to tell
    // the backend.
    LogVoice(paused ? "sound.pause" : "sound.resume", *v->clip);
    Refresh(*v);
}

// ---------------------------------------------------------------- frame

void AudioModule::OnFrameStart() {
    const double dt = Time::UnscaledDeltaTime();
    for (size_t i = 0; i < m_Voices.size();) {
        Voice& v = m_Voices[i];
        // Paused voices keep their position, so they neither wrap nor end while silent.
        if (!v.heardPaused) {
            v.position += dt;
            double duration = v.clip->Duration();
            if (v.settings.loop) {
                if (duration > 0) v.position = std::fmod(v.position, duration);
            } else if (v.position >= duration) {
                Retire(i, "sound.end");
                // The next voice has moved into this index, so i must not advance.
                continue;
            }
        }
        ++i;
    }
    m_Backend->Update();
    // Comes after the advance, so a voice started now does not have this frame's time added to a
    // sound that has not yet played.
    StartRequestedPlays();
}

void AudioModule::OnEndOfFrame() {
    StartRequestedPlays();
}

void AudioModule::RequestPlay(AudioSource& source) {
    m_PlayRequests.emplace_back(&source);
}

void AudioModule::StartRequestedPlays() {
    if (m_PlayRequests.empty()) return;
    m_PlayBatch.clear();
    // The queue is swapped out before it is walked. A play requested while the batch runs goes
    // into the emptied queue and waits for the next call, and the loop's iterators stay valid.
    std::swap(m_PlayBatch, m_PlayRequests);
    for (auto& ref : m_PlayBatch)
        if (AudioSource* source = ref.Get()) source->StartRequestedPlay();
    m_PlayBatch.clear();
}

}  // namespace vorn
