/*
 * Declares the types that fixture JSON is loaded into. Those with content fields name them in
 * VisitFields, and the same list serves loading and dumping, so a member left out of it is
 * invisible to content. Chain and BossChain cover inheritance and references between assets, Probe
 * covers the state of references at wake time, and AllFields gathers the field kinds for the
 * round-trip tests.
 */
#pragma once
// Components and data assets that the content tests load from their fixtures.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/AssetRefs.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/DataAsset.h"

namespace vorn::test {

// Lifecycle steps and calls, in order, as "<step> <object>".
std::vector<std::string>& Journal();

enum class Mood { Calm, Angry, Sleepy };
// The order must match the enumerators; the fault for a bad mood lists these names.
VORN_ENUM_NAMES(Mood, "Calm", "Angry", "Sleepy")

struct Hit {
    float amount = 0;
    std::string element;
    void VisitFields(FieldVisitor& v) {
        v.Field("amount", amount);
        v.Field("element", element);
    }
};

struct TextAsset {
    std::string text;
};

class Marker : public Component {
    VORN_COMPONENT(Marker, Component)
public:
    int value = 0;
    void VisitFields(FieldVisitor& v) override { v.Field("value", value); }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Action_Add(int amount);
    void Action_Say(std::string text);
    void OnSlide(float position);
};

// Reads its references in Awake, before anything else runs.
class Probe : public Component {
    VORN_COMPONENT(Probe, Component)
public:
    Ref<Object> other;
    Ref<Marker> marker;
    // Neither result is visited below, so content can't set them; -1 means marker was unset when
    // Awake ran, or that Awake has not run.
    int markerValueOnAwake = -1;
    bool otherSetOnAwake = false;
    void VisitFields(FieldVisitor& v) override {
        v.Field("other", other);
        v.Field("marker", marker);
    }
    void Awake() override;
};

class Chain : public DataAsset {
    VORN_DATA_ASSET(Chain, DataAsset)
public:
    int id = 0;
    DataRef<Chain> next;
    Ref<Object> prefab;
    std::vector<Hit> hits;
    void VisitFields(FieldVisitor& v) override {
        v.Field("id", id);
        v.Field("next", next);
        v.Field("prefab", prefab);
        v.Field("hits", hits);
    }
};

class BossChain : public Chain {
    VORN_DATA_ASSET(BossChain, Chain)
public:
    float rage = 0;
    void VisitFields(FieldVisitor& v) override {
        // Without the base call a BossChain would lose id, next, prefab and hits in loading.
        Chain::VisitFields(v);
        v.Field("rage", rage);
    }
};

class Roster : public DataAsset {
    VORN_DATA_ASSET(Roster, DataAsset)
public:
    std::vector<TemplateRef> zombies;
    void VisitFields(FieldVisitor& v) override { v.Field("zombies", zombies); }
};

// One field of every kind content can hold.
class AllFields : public Component {
    VORN_COMPONENT(AllFields, Component)
public:
    // These defaults are what a refused value leaves behind: count stays 0 after 2.5 is rejected.
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float ratio = 0;
    double precise = 0;
    std::string label;
    Vec2 offset;
    Vec3 spot;
    Color tint;
    Mood mood = Mood::Calm;
    Ref<Object> friendObject;
    Ref<Marker> friendMarker;
    Ref<Object> prefabObject;
    TemplateRef prefab;
    DataRef<Chain> chain;
    AssetRef<TextAsset> note;
    ClipPartRef head;
    Hit hit;
    std::vector<Hit> hits;
    std::vector<float> weights;
    CallbackList onPoke;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace vorn::test

template <>
struct vorn::AssetTraits<vorn::test::TextAsset> {
    // Has to equal the kind the text loader is registered under, or AssetRef<TextAsset> would not
    // find it.
    static constexpr const char* kKind = "text";
};
