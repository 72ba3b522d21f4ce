#pragma once
// A sound asset: a named WAV file under content/sounds/ (an effect, mixed on a channel) or
// content/music/ (a track, streamed). The clip holds what the mixer bookkeeping needs (length,
// format); backends decode the file themselves when it is first played.
#include <cstdint>
#include <memory>
#include <string>

namespace vorn {

enum class AudioClipKind { Sound, Music };

class AudioClip {
public:
    // Reads the file's header and length; on failure returns null and says why in `error`.
    static std::shared_ptr<AudioClip> FromFile(std::string name, AudioClipKind kind, std::string file,
                                               std::string& error);

    const std::string& Name() const { return m_Name; }
    AudioClipKind Kind() const { return m_Kind; }
    bool IsMusic() const { return m_Kind == AudioClipKind::Music; }
    const std::string& File() const { return m_File; }
    double Duration() const { return m_Duration; }
    int SampleRate() const { return m_SampleRate; }
    int Channels() const { return m_Channels; }
    // Unique for the whole run, so a backend's decoded-data cache never mistakes a new clip
    // for a freed one at the same address.
    uint32_t Id() const { return m_Id; }

private:
    AudioClip() = default;
    std::string m_Name;
    AudioClipKind m_Kind = AudioClipKind::Sound;
    std::string m_File;
    double m_Duration = 0;
    int m_SampleRate = 0;
    int m_Channels = 0;
    uint32_t m_Id = 0;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace vorn
