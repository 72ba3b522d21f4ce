#include "engine/anim/ClipClock.h"

#include <cmath>

#include "engine/core/Log.h"

namespace vorn {

namespace {
// A listener that keeps restarting the clock at a frame it is told about would never let an
// advance finish; this many reported frames in one advance means something loops on itself.
constexpr int kMaxFramesPerAdvance = 4096;
}  // namespace

void ClipClock::Bind(const ClipAsset* asset) {
    m_Asset = asset;
    m_Rates.assign(asset ? asset->sequences.size() : 0, 0.0f);
    m_Sequence = -1;
    m_Next = -1;
    m_Playing = false;
    m_Position = 0;
    m_Fired = 0;
    m_Passes = 0;
    ++m_Generation;
}

void ClipClock::Play(int sequence, int fromFrame) {
    if (!m_Asset || sequence < 0 || sequence >= static_cast<int>(m_Asset->sequences.size())) return;
    m_Sequence = sequence;
    const ClipSequence& s = Current();
    int start = s.Contains(fromFrame) ? fromFrame : s.first;
    m_Position = start;
    m_Fired = start - 1;
    m_Passes = 0;
    m_Playing = true;
    ++m_Generation;
}

bool ClipClock::GotoFrame(int frame) {
    if (!m_Asset) return false;
    int sequence = (m_Sequence >= 0 && Current().Contains(frame)) ? m_Sequence : m_Asset->SequenceAt(frame);
    if (sequence < 0) return false;
    if (sequence != m_Sequence) m_Passes = 0;
    m_Sequence = sequence;
    m_Position = frame;
    m_Fired = frame - 1;
    ++m_Generation;
    return true;
}

void ClipClock::SetRate(int sequence, float fps) {
    if (sequence >= 0 && sequence < static_cast<int>(m_Rates.size())) m_Rates[sequence] = fps > 0 ? fps : 0;
}

float ClipClock::Rate(int sequence) const {
    if (!m_Asset || sequence < 0 || sequence >= static_cast<int>(m_Rates.size())) return 0;
    return m_Rates[sequence] > 0 ? m_Rates[sequence] : m_Asset->sequences[sequence].fps;
}

int ClipClock::Frame() const {
    return m_Sequence < 0 ? -1 : static_cast<int>(std::floor(m_Position));
}

double ClipClock::Offset() const {
    return m_Sequence < 0 ? 0 : m_Position - Current().first;
}

void ClipClock::SetOffset(double offset) {
    if (m_Sequence < 0) return;
    const ClipSequence& s = Current();
    double length = s.Length();
    offset = std::fmod(offset, length);
    if (offset < 0) offset += length;
    m_Position = s.first + offset;
    int frame = Frame();
    // Going back is a new pass from here: what lies ahead is reported again, the frame under the
    // playhead is not.
    if (frame < m_Fired) m_Fired = frame;
    ++m_Generation;
}

void ClipClock::FirePending(Listener& listener, int& guard) {
    while (m_Sequence >= 0 && m_Fired < Frame() && guard < kMaxFramesPerAdvance) {
        ++m_Fired;
        ++guard;
        listener.OnEnterFrame(m_Fired);
    }
}

void ClipClock::Advance(double seconds, Listener& listener) {
    if (m_Sequence < 0 || !m_Playing || m_Speed <= 0 || seconds <= 0) return;
    double budget = seconds * m_Speed;  // seconds of clip time still to play
    int guard = 0;
    FirePending(listener, guard);  // frames entered by a play or jump since the last advance
    while (budget > 0 && m_Playing && m_Sequence >= 0 && guard < kMaxFramesPerAdvance) {
        const ClipSequence& s = Current();
        float rate = Rate(m_Sequence);
        if (rate <= 0) break;
        double boundary = std::floor(m_Position) + 1;
        double need = (boundary - m_Position) / rate;
        // The tolerance keeps a frame that ends exactly with this advance from slipping into the
        // next one by rounding (six 1/60 s updates make exactly one frame at 10 fps).
        if (budget + 1e-9 < need) {
            m_Position += budget * rate;
            break;
        }
        budget -= need;
        if (boundary > s.last) {
            if (m_Next >= 0) {
                int next = m_Next;
                m_Next = -1;
                Play(next);
                listener.OnNextSequence(next);
            } else if (s.loop) {
                m_Position = s.first;
                m_Fired = s.first - 1;
                ++m_Passes;
            } else {
                m_Position = s.last;
                m_Playing = false;
                break;
            }
        } else {
            m_Position = boundary;
        }
        FirePending(listener, guard);
    }
    if (guard >= kMaxFramesPerAdvance) {
        Log::Warn("clip '" + (m_Asset ? m_Asset->path : std::string()) +
                  "': frame events keep restarting the playhead; the rest of this frame is skipped");
    }
}

}  // namespace vorn
