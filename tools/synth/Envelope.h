#pragma once
// Attack, decay, sustain, release. The gate is how long the sound is held: a note's length in
// music, attack + decay + hold in an effect. Release starts from wherever the level is when the
// gate closes, so a short note never jumps.
namespace vorn::synth {

struct EnvelopeDef {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;  // level, 0..1
    double hold = 0.1;     // seconds at sustain in an effect
    double release = 0.05;
    double curve = 1.0;  // >1 makes decay and release drop fast first, like a struck thing
};

class Envelope {
public:
    Envelope(const EnvelopeDef& def, double gate);

    double LevelAt(double t) const;
    double Length() const { return m_Gate + m_Def.release; }
    // Gate of the envelope on its own, as an effect plays it.
    static double EffectGate(const EnvelopeDef& def) { return def.attack + def.decay + def.hold; }

private:
    double HeldLevel(double t) const;

    EnvelopeDef m_Def;
    double m_Gate;
    double m_ReleaseFrom;
};

}  // namespace vorn::synth
