/*
 * Gives the test components their behaviour and registers them, with the data assets, under the
 * class names that content JSON uses. Marker writes its lifecycle steps and calls to one shared
 * journal, so a test can compare their order as plain strings, while Probe keeps what it saw on
 * waking in its own members. Text assets get their loader here too.
 */
#include "ContentTestTypes.h"

#include "engine/scene/ContentPaths.h"

namespace vorn::test {

// The list lasts as long as the process, so a test that compares it must clear it first.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Marker::Awake() { Journal().push_back("Awake " + Owner().Name()); }
void Marker::OnDisable() { Journal().push_back("OnDisable " + Owner().Name()); }
void Marker::OnDestroy() { Journal().push_back("OnDestroy " + Owner().Name()); }
void Marker::Action_Add(int amount) {
    value += amount;
    Journal().push_back("Add " + std::to_string(amount));
}
void Marker::Action_Say(std::string text) { Journal().push_back("Say " + text); }
void Marker::OnSlide(float position) { Journal().push_back("Slide " + std::to_string(position)); }

void Probe::Awake() {
    otherSetOnAwake = static_cast<bool>(other);
    if (marker) markerValueOnAwake = marker->value;
}

// The names are JSON keys, and the round-trip test compares them with the fixture's, so renaming
// one means changing Fields.json.
void AllFields::VisitFields(FieldVisitor& v) {
    v.Field("flag", flag);
    v.Field("count", count);
    v.Field("big", big);
    v.Field("ratio", ratio);
    v.Field("precise", precise);
    v.Field("label", label);
    v.Field("offset", offset);
    v.Field("spot", spot);
    v.Field("tint", tint);
    v.Field("mood", mood);
    v.Field("friendObject", friendObject);
    v.Field("friendMarker", friendMarker);
    v.Field("prefabObject", prefabObject);
    v.Field("prefab", prefab);
    v.Field("chain", chain);
    v.Field("note", note);
    v.Field("head", head);
    v.Field("hit", hit);
    v.Field("hits", hits);
    v.Field("weights", weights);
    v.Field("onPoke", onPoke);
}

VORN_REGISTER_COMPONENT(Marker, "Test::Marker", [](TypeBuilder<Marker>& t) {
    t.Method("Action_Add", &Marker::Action_Add);
    t.Method("Action_Say", &Marker::Action_Say);
    t.Method("OnSlide", &Marker::OnSlide);
});
VORN_REGISTER_COMPONENT_PLAIN(Probe, "Test::Probe");
VORN_REGISTER_COMPONENT_PLAIN(AllFields, "Test::AllFields");
VORN_REGISTER_DATA_ASSET(Chain, "Test::Chain");
VORN_REGISTER_DATA_ASSET(BossChain, "Test::BossChain");
VORN_REGISTER_DATA_ASSET(Roster, "Test::Roster");

static AssetLoaderRegistration s_TextLoader("text", [](const AssetLoadRequest& request) -> std::shared_ptr<void> {
    auto asset = std::make_shared<TextAsset>();
    // An unreadable file becomes a fault naming the requested path, and the null result keeps a
    // half-made asset from being handed out.
    if (!ReadTextFile(request.file, asset->text)) {
        request.faults.Add({request.path, "", "", "", "cannot be read"});
        return nullptr;
    }
    return asset;
});

}  // namespace vorn::test
