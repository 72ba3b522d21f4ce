/*
 * Mirrors the shared sun total into a text once per frame, recording a number as shown only after
 * a text exists, so one assigned later is still filled in.
 */
#include "game/actors/pickups/SunBank.h"

#include <string>

#include "game/actors/pickups/Sun.h"

namespace vorn::game {

void SunBank::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("collectPoint", collectPoint);
    v.Field("textValue", textValue);
}

void SunBank::Update() {
    Super::Update();
    int value = Sun::Value();
    if (value == m_Shown || !textValue) return;
    m_Shown = value;
    textValue->SetText(std::to_string(value));
}

VORN_REGISTER_COMPONENT_PLAIN(SunBank, "Game::SunBank");

}  // namespace vorn::game
