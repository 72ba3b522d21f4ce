/*
 * Three components that drive a MovieClip on their own object and do nothing when it has none. The
 * shooter and the walker hook their methods to sequence ends and named frames in Start, so the
 * clip's playback decides when they act. The walker also moves its object in fixed steps while the
 * clip is in "Walk". The replay polls its clip instead and waits for it to stop.
 */
#include "game/demo/ClipActors.h"

#include <cmath>

namespace vorn::demo {

void ClipShooter::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("idlePasses", idlePasses);
}

void ClipShooter::Start() {
    m_Clip = GetComponent<MovieClip>();
    if (!m_Clip) return;
    m_Clip->AddEndEvent("Idle", *this, &ClipShooter::Detect);
    m_Clip->AddEndEvent("Shoot", *this, &ClipShooter::Detect);
    for (int frame : m_Clip->NamedFrames("shoot")) m_Clip->AddFrameEvent(frame, *this, &ClipShooter::Fire);
}

// Runs at the end of both sequences. After "Shoot" it returns to "Idle" and clears the count;
// after "Idle" it counts the pass. With idlePasses at 1, the first end makes the count 1 and the
// second makes it 2, which starts "Shoot".
void ClipShooter::Detect() {
    if (m_Clip->CurrentSequence() != "Idle") {
        m_Clip->RequestState("Idle");
        m_Waited = 0;
        return;
    }
    if (++m_Waited > idlePasses) m_Clip->Play("Shoot");
}

void ClipShooter::Fire() {
    Log::Event("clip.shoot", Owner().Name());
}

void ClipWalker::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("stopX", stopX);
    v.Field("restartX", restartX);
    v.Field("bites", bites);
    v.Field("victim", victim);
}

void ClipWalker::Start() {
    m_Clip = GetComponent<MovieClip>();
    if (!m_Clip) return;
    m_Foot = m_Clip->FindPart("Foot");
    m_LastFootX = m_Foot.LocalPosition().x;
    for (int frame : m_Clip->NamedFrames("eat")) m_Clip->AddFrameEvent(frame, *this, &ClipWalker::Bite);
    for (int frame : m_Clip->NamedFrames("destroy"))
        m_Clip->AddFrameEvent(frame, *this, &ClipWalker::Respawn);
    m_Clip->RequestState("Walk");
}

void ClipWalker::FixedUpdate() {
    if (!m_Clip || m_Clip->State() != "Walk") return;
    // The walk moves the foot marker back exactly as far as a planted foot slides; a jump is the
    // loop starting over.
    float x = m_Foot.LocalPosition().x;
    // A foot marker going from 0.10 to 0.13 gives d = -0.03, which moves an object with facing 1
    // left by 0.03; a negative x scale turns the same step to the right.
    float d = m_LastFootX - x;
    m_LastFootX = x;
    if (d > 0 || std::fabs(d) > 0.2f) return;
    Transform& t = GetTransform();
    float facing = t.LocalScale().x;
    t.Translate(Vec3(d * facing, 0, 0));
    // The side to test depends on the facing, since a positive one walks towards smaller x.
    bool arrived = facing > 0 ? t.Position().x <= stopX : t.Position().x >= stopX;
    if (arrived) m_Clip->RequestState("Eat");
}

void ClipWalker::Bite() {
    Log::Event("clip.bite", Owner().Name());
    if (MovieClip* v = victim.Get()) {
        Color c = v->Tint();
        // The tint's alpha serves as the flash strength: 0.9 now, back to 0 after 0.1 seconds.
        v->SetTint({c.r, c.g, c.b, 0.9f});
        // The delayed call holds a Ref and checks it again, because the victim may be gone by
        // then.
        Ref<MovieClip> flashed(v);
        InvokeAfter(0.1f, [flashed] {
            if (MovieClip* m = flashed.Get()) m->SetTint({m->Tint().r, m->Tint().g, m->Tint().b, 0});
        });
    }
    if (++m_Bitten >= bites) m_Clip->Play("Death");
}

void ClipWalker::Respawn() {
    Log::Event("clip.respawn", Owner().Name());
    Transform& t = GetTransform();
    t.SetPosition(Vec3(restartX, t.Position().y, t.Position().z));
    m_Bitten = 0;
    m_Clip->RequestState("Walk");
    // Takes a fresh baseline, so the foot's travel during "Eat" and "Death" is not counted as a
    // step.
    m_LastFootX = m_Foot.LocalPosition().x;
}

void ClipReplay::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("pause", pause);
}

void ClipReplay::Start() {
    m_Clip = GetComponent<MovieClip>();
}

void ClipReplay::Update() {
    MovieClip* clip = m_Clip;
    if (!clip || clip->IsPlaying()) return;
    // Time adds up only while the clip is stopped, so the pause is measured from the sequence's
    // end.
    m_Waited += Time::DeltaTime();
    if (m_Waited < pause) return;
    m_Waited = 0;
    clip->Play(clip->CurrentSequence());
}

VORN_REGISTER_COMPONENT_PLAIN(ClipReplay, "Demo::ClipReplay");
VORN_REGISTER_COMPONENT(ClipShooter, "Demo::ClipShooter", [](TypeBuilder<ClipShooter>& t) {
    t.Method("Detect", &ClipShooter::Detect);
    t.Method("Fire", &ClipShooter::Fire);
});
VORN_REGISTER_COMPONENT(ClipWalker, "Demo::ClipWalker", [](TypeBuilder<ClipWalker>& t) {
    t.Method("Bite", &ClipWalker::Bite);
    t.Method("Respawn", &ClipWalker::Respawn);
});

}  // namespace vorn::demo
