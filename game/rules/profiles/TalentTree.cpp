/*
 * Turns pointed nodes into bonus totals: the node key without its suffix finds a step in the
 * talent table, and the step is applied to this tree. Pointing a level node applies its step at
 * once, while a text load of the current version replays the enabled level nodes. Nothing here
 * resets the bonuses, so a replay has to start from a tree whose bonuses are still at their
 * defaults.
 */
#include "game/rules/profiles/TalentTree.h"

#include "engine/core/Log.h"

namespace vorn::game {

namespace {
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}
// Looks at the last character alone, so a level node must not use "S" as its one character.
bool IsSpecialNode(std::string_view key) {
    return EndsWith(key, "S");
}
}  // namespace

// A node whose talent key this version does not know adds nothing and stays pointed, so a
// layout change never costs the player a point or stops the profile from loading.
void TalentTree::ApplyStepOf(const std::string& nodeKey) {
    std::string_view talentKey = nodeKey;
    // Drops the dot and the character after it, so "abc.1" looks up "abc"; the min keeps a shorter
    // key from removing more than it holds, which is undefined.
    talentKey.remove_suffix(std::min<size_t>(2, talentKey.size()));
    auto it = TalantMap().find(talentKey);
    if (it == TalantMap().end()) {
        Log::Warn("talent node \"" + nodeKey + "\" names no known talent; it adds nothing");
        return;
    }
    it->second.ApplyTo(*this);
}

bool TalentTree::HaveKey(std::string_view talentKey) {
    return TalantMap().count(talentKey) > 0;
}

void TalentTree::PointNode(const std::string& key) {
    m_PointedNodeDictionary[key] = kEnabled;
    if (!IsSpecialNode(key)) ApplyStepOf(key);
}

bool TalentTree::SpecialNodeEnabled(std::string key) const {
    if (!EndsWith(key, ".S")) key += ".S";
    auto it = m_PointedNodeDictionary.find(key);
    return it != m_PointedNodeDictionary.end() && it->second == kEnabled;
}

// Changes the mark of a pointed node and ignores other keys; bonuses already added stay as they
// are.
void TalentTree::SetNodeEnabled(const std::string& key, bool enabled) {
    auto it = m_PointedNodeDictionary.find(key);
    if (it != m_PointedNodeDictionary.end()) it->second = enabled ? kEnabled : kDisabled;
}

// Adds to whatever the bonuses hold, so a second call counts the same nodes again.
void TalentTree::AttributeAllPointedNode() {
    for (auto& [key, value] : m_PointedNodeDictionary)
        if (value == kEnabled && !IsSpecialNode(key)) ApplyStepOf(key);
}

void TalentTree::VisitFields(FieldVisitor& v) {
    v.Field("version", version);
    v.Field("m_PointedNodeDictionary", m_PointedNodeDictionary);
    VisitBonuses(*this, [&](const char* name, auto& value) {
        v.Field(name, value, {.textOmits = true, .nonNegative = true});
    });
}

void TalentTree::AfterTextLoad() {
    if (version == Version)
        AttributeAllPointedNode();
    else
        m_PointedNodeDictionary.clear();
}

}  // namespace vorn::game
