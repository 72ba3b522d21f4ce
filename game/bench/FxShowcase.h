#pragma once
// The effect bench's director: at set times it asks the effect service for named effects at
// points and plays named sounds, and writes each to the run log, so a headless run shows that
// every name resolves. The list may repeat.
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace vorn::game {

class FxShowcase : public Component {
    VORN_COMPONENT(FxShowcase, Component)
public:
    struct Entry {
        float time = 0;      // seconds from the start of the list
        std::string effect;  // an effect name, or empty
        Vec2 point;
        std::string sound;  // a sound name, or empty
        void VisitFields(FieldVisitor& v);
    };
    std::vector<Entry> entries;
    float repeat = 0;  // the list starts again after this many seconds; 0 plays it once

    void VisitFields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    void Play(const Entry& entry);

    float m_Time = 0;
    size_t m_Next = 0;
};

}  // namespace vorn::game
