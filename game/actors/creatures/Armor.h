#pragma once
// Equipment that soaks up damage before the wearer's hit points: a cone, a bucket, a door. Its
// defence falls with every hit it absorbs, it shows a more worn picture as it does, and when
// it is spent it drops off (a copy of its look tumbles away) and is gone.
//
// Wear pictures are either sprites shown on the armour's own sprite renderer, or regions of the
// wearer's clip shown on the clip part the armour is drawn as (`clipPart`).
#include <string>
#include <vector>

#include "engine/anim/AnimatorContent.h"
#include "engine/audio/AudioClipRef.h"
#include "engine/render/PictureRef.h"
#include "game/actors/creatures/Equipment.h"
#include "game/rules/damage/DamageMultiple.h"

namespace vorn::game {

struct Damage;
class IDamageHolder;

class Armor : public Equipment {
    VORN_COMPONENT(Armor, Equipment)
public:
    float maxDefense = 10;
    DamageMultiple resistance;                // share of each element ignored before absorbing
    std::vector<PictureRef> abrasionSprites;  // from new to most worn
    std::vector<std::string> abrasionNames;   // the same as regions of the wearer's clip
    std::vector<Vec2> translatesAfterAbrase;  // armour position per region picture
    std::string clipPart;                     // the wearer's clip part that draws the armour
    AudioClipRef hitSound;                    // played when it is hit from a side
    AnimatorControllerRef dropAnimation;      // how the dropped armour tumbles

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    float defense() const { return m_Defense; }
    void defense(float value);
    // Takes what it can of the hit, changing it in place; then sounds, wears or drops. A hit the
    // armour lets pass, or one that meets it after it dropped, is left as it is, in silence.
    virtual void DefenseDamage(Damage& damage, IDamageHolder* damageHolder);
    // Asked before anything is absorbed: true lets the hit pass untouched. Armour stops every hit;
    // a door that lets some through (continuous damage from no side) answers for itself.
    virtual bool LetsPass(const Damage& damage, IDamageHolder* damageHolder) const;
    // Its defence is gone (worn through, or taken by a magnet): it filters no more hits.
    bool spent() const { return m_Defense <= 0; }
    bool dropped() const { return m_Dropped; }
    int wearIndex() const { return m_RegionIndexLastUpdate; }
    // The wear picture for the current defence, 0 when new.
    int AbrasionIndex(int pictureCount) const;

protected:
    void UpdateAbrasion();
    void Drop();

private:
    void FindClipPart();
    void PlayHitSounds(IDamageHolder* damageHolder);

    float m_Defense = 10;
    int m_ClipPart = -1;
    std::vector<int> m_AbrasionRegions;  // picture indices in the wearer's clip, −1 when missing
    Ref<MovieClip> m_MasterMovieClip;
    Ref<Object> m_Container;
    int m_RegionIndexLastUpdate = 0;
    bool m_Dropped = false;
};

}  // namespace vorn::game
