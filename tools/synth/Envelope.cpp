/*
 * Maps a time to a level: HeldLevel covers attack, decay and sustain while the gate is open, then
 * LevelAt fades from the level captured at its closing.
 */
#include "synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace vorn::synth {

namespace {

double Fall(double u, double curve) {
    const double rest = 1.0 - std::clamp(u, 0.0, 1.0);
    return curve == 1.0 ? rest : std::pow(rest, curve);
}

}  // namespace

// HeldLevel reads m_Def and m_Gate here, so both must stay declared before m_ReleaseFrom.
Envelope::Envelope(const EnvelopeDef& def, double gate)
    : m_Def(def), m_Gate(std::max(gate, 0.0)), m_ReleaseFrom(HeldLevel(m_Gate)) {}

double Envelope::HeldLevel(double t) const {
    if (t < m_Def.attack) return t / m_Def.attack;
    t -= m_Def.attack;
    if (t < m_Def.decay) return m_Def.sustain + (1.0 - m_Def.sustain) * Fall(t / m_Def.decay, m_Def.curve);
    return m_Def.sustain;
}

double Envelope::LevelAt(double t) const {
    if (t < 0.0) return 0.0;
    if (t < m_Gate) return HeldLevel(t);
    if (m_Def.release <= 0.0) return 0.0;
    return m_ReleaseFrom * Fall((t - m_Gate) / m_Def.release, m_Def.curve);
}

}  // namespace vorn::synth
