/*
 * Plays a timed list of effects and sounds through the current FxProvider and logs each request.
 * Start puts the entries in time order, which Update relies on as it advances one index through
 * the list.
 */
#include "game/bench/FxShowcase.h"

#include <algorithm>

#include "game/lawn/FxProvider.h"

namespace vorn::game {

void FxShowcase::Entry::VisitFields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("effect", effect);
    v.Field("point", point);
    v.Field("sound", sound);
}

void FxShowcase::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("entries", entries);
    v.Field("repeat", repeat);
}

void FxShowcase::Start() {
    // Stable, so entries with equal times play in the order they were listed.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
}

void FxShowcase::Update() {
    m_Time += Time::DeltaTime();
    while (m_Next < entries.size() && entries[m_Next].time <= m_Time) Play(entries[m_Next++]);
    // The list restarts only once every entry has played, even those later than `repeat`. The
    // overshoot is kept: at 10.02 with a repeat of 10, the next round begins at 0.02.
    if (repeat > 0 && m_Time >= repeat && m_Next >= entries.size()) {
        m_Time -= repeat;
        m_Next = 0;
    }
}

void FxShowcase::Play(const Entry& entry) {
    FxProvider* fx = FxProvider::Current();
    if (!fx) return;
    if (!entry.effect.empty()) {
        Object* made = fx->CreateFx(entry.effect, entry.point);
        Log::Event("bench.effect", entry.effect + (made ? "" : " missing"));
    }
    if (!entry.sound.empty()) {
        fx->PlaySound(entry.sound);
        Log::Event("bench.sound", entry.sound);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(FxShowcase, "Bench::FxShowcase");

}  // namespace vorn::game
