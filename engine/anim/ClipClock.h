#pragma once
// The playhead of one clip: which sequence plays, where along the timeline, how fast, and what
// follows. Advancing reports every frame it enters, in order, once per pass, however many
// frames one advance crosses; a listener that restarts or jumps the clock while being told
// about a frame is followed from the new place with the time that is left.
#include <cstdint>
#include <vector>

#include "engine/anim/ClipAsset.h"

namespace vorn {

class ClipClock {
public:
    struct Listener {
        virtual ~Listener() = default;
        virtual void OnEnterFrame(int frame) = 0;
        // The pass ended and the next sequence set by code has just started.
        virtual void OnNextSequence(int /*sequence*/) {}
    };

    void Bind(const ClipAsset* asset);
    const ClipAsset* Asset() const { return m_Asset; }

    // Starts a sequence at its first frame, or at `fromFrame` (absolute) when that lies inside it.
    void Play(int sequence, int fromFrame = -1);
    // Moves the playhead to an absolute frame; the sequence holding it becomes the current one.
    bool GotoFrame(int frame);
    void Stop() { m_Playing = false; }
    void Resume() { m_Playing = m_Sequence >= 0; }
    bool IsPlaying() const { return m_Playing; }

    void SetSpeed(float speed) { m_Speed = speed > 0 ? speed : 0; }
    float Speed() const { return m_Speed; }
    // Played once when the current pass ends, instead of looping; -1 clears it.
    void SetNext(int sequence) { m_Next = sequence; }
    int Next() const { return m_Next; }
    // Frame rate of a sequence set by code; 0 or less goes back to the asset's rate.
    void SetRate(int sequence, float fps);
    float Rate(int sequence) const;

    void Advance(double seconds, Listener& listener);

    int Sequence() const { return m_Sequence; }
    int Frame() const;  // absolute frame number shown now
    double Position() const { return m_Position; }
    // Frames since the first frame of the current sequence, with the fraction of the frame.
    double Offset() const;
    // Puts the playhead at `offset` frames into the current sequence (wrapped into its length).
    // Frames it skips forward in this pass are reported on the next advance; moving back does not
    // report frames of this pass again.
    void SetOffset(double offset);
    // Passes completed since the sequence was started; code can tell loops apart.
    int Passes() const { return m_Passes; }
    // Increases whenever code moves the playhead (play, jump, offset).
    uint32_t Generation() const { return m_Generation; }

private:
    void FirePending(Listener& listener, int& guard);
    const ClipSequence& Current() const { return m_Asset->sequences[m_Sequence]; }

    const ClipAsset* m_Asset = nullptr;
    std::vector<float> m_Rates;  // per sequence; 0 means the asset's rate
    int m_Sequence = -1;
    double m_Position = 0;
    int m_Fired = 0;  // last frame reported in this pass
    int m_Next = -1;
    int m_Passes = 0;
    float m_Speed = 1;
    bool m_Playing = false;
    uint32_t m_Generation = 0;
};

}  // namespace vorn
