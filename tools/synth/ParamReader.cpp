/*
 * Turns fields of a parsed JSON object into checked C++ values. Getters that name a field fetch it
 * through Take, which also records the name, then test type and range; a bad value ends in FailAt,
 * which throws SynthError. Nested objects get readers of their own, with a longer path and a
 * separate record of seen names, so each needs its own Finish. Call Finish after the last getter,
 * or fields not yet read count as unknown.
 */
#include "synth/ParamReader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "synth/SynthError.h"

namespace vorn::synth {

namespace {

// %g keeps bounds short in messages: 1 prints as "1", not "1.000000".
std::string FormatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Long values are cut to 37 characters plus the dots, 40 in all, so a whole nested object cannot
// flood the message.
std::string Shown(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// An infinite maximum means there is no upper bound, so only the lower one is worded.
std::string RangeText(double min, double max) {
    const double inf = std::numeric_limits<double>::infinity();
    if (max == inf) return "a number >= " + FormatNumber(min);
    return "a number from " + FormatNumber(min) + " to " + FormatNumber(max);
}

}  // namespace

// Only the addresses of node and file are kept, so the file name string must outlive the reader
// too. The members are set before the check because Fail reads them.
ParamReader::ParamReader(const nlohmann::json& node, const std::string& file, std::string path)
    : m_Node(&node), m_File(&file), m_Path(std::move(path)) {
    if (!node.is_object()) Fail("must be an object {...}, got " + Shown(node));
}

// The root reader has an empty path, so "gain" stays "gain"; under "voices[0]" it becomes
// "voices[0].gain".
std::string ParamReader::Join(const std::string& key) const {
    return m_Path.empty() ? key : m_Path + "." + key;
}

std::string ParamReader::FieldPath(const std::string& key) const {
    return Join(key);
}

void ParamReader::FailAt(const std::string& fieldPath, const std::string& message) const {
    if (fieldPath.empty()) throw SynthError(*m_File + ": " + message);
    throw SynthError(*m_File + ": " + fieldPath + ": " + message);
}

void ParamReader::Fail(const std::string& message) const {
    FailAt(m_Path, message);
}

// Call this only once the key is known to exist: at() throws the JSON library's own exception for
// an absent key.
void ParamReader::WrongType(const std::string& key, const char* expected) const {
    FailAt(Join(key), std::string("must be ") + expected + ", got " + Shown(m_Node->at(key)));
}

// Does not mark the field as seen, so one that is merely tested here is still rejected by Finish.
bool ParamReader::Has(const std::string& key) const {
    return m_Node->contains(key);
}

// Recording a name that turns out to be absent does no harm, because Finish walks the fields
// present. A JSON null counts as present: it gives a non-null pointer and then fails the caller's
// type check instead of selecting the fallback.
const nlohmann::json* ParamReader::Take(const std::string& key) {
    m_Seen.insert(key);
    auto it = m_Node->find(key);
    return it == m_Node->end() ? nullptr : &*it;
}

std::optional<double> ParamReader::OptionalNumber(const std::string& key, double min, double max) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    if (!value->is_number()) WrongType(key, RangeText(min, max).c_str());
    const double number = value->get<double>();
    // Both bounds are inclusive. The negated form also rejects NaN, for which every comparison is
    // false.
    if (!(number >= min && number <= max)) WrongType(key, RangeText(min, max).c_str());
    return number;
}

// The fallback is not range-checked, so a default outside the range can mark an absent field.
double ParamReader::Number(const std::string& key, double fallback, double min, double max) {
    return OptionalNumber(key, min, max).value_or(fallback);
}

double ParamReader::RequiredNumber(const std::string& key, double min, double max) {
    if (!Has(key)) FailAt(Join(key), "is missing (" + RangeText(min, max) + ")");
    // The optional holds a value here, since OptionalNumber returns empty only for an absent key
    // and that case has already thrown.
    return *OptionalNumber(key, min, max);
}

int ParamReader::Integer(const std::string& key, int fallback, int min, int max) {
    const nlohmann::json* value = Take(key);
    if (!value) return fallback;
    const std::string expected = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // The test is on how the number is written: 4.0 parses as floating point and is refused, 4 is
    // accepted.
    if (!value->is_number_integer()) WrongType(key, expected.c_str());
    const long long number = value->get<long long>();
    // The range is tested in the wide type, before the cast to int could cut the value down.
    if (number < min || number > max) WrongType(key, expected.c_str());
    return static_cast<int>(number);
}

bool ParamReader::Bool(const std::string& key, bool fallback) {
    const nlohmann::json* value = Take(key);
    if (!value) return fallback;
    if (!value->is_boolean()) WrongType(key, "true or false");
    return value->get<bool>();
}

std::optional<std::string> ParamReader::OptionalString(const std::string& key) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    if (!value->is_string()) WrongType(key, "a string");
    return value->get<std::string>();
}

std::string ParamReader::RequiredString(const std::string& key) {
    if (!Has(key)) FailAt(Join(key), "is missing");
    return *OptionalString(key);
}

// Returns a position, so the order of the names must match the caller's numbering: with "a", "b",
// "c", the text "b" gives 1. Matching is case-sensitive.
int ParamReader::Choice(const std::string& key, int fallback, std::initializer_list<const char*> names) {
    std::string list;
    for (const char* name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    const nlohmann::json* value = Take(key);
    if (!value) return fallback;
    if (value->is_string()) {
        int index = 0;
        for (const char* name : names) {
            if (value->get<std::string>() == name) return index;
            ++index;
        }
    }
    // Both an unknown name and a value that is not a string end up here.
    FailAt(Join(key), "must be one of " + list + ", got " + Shown(*value));
}

std::optional<ParamReader> ParamReader::OptionalChild(const std::string& key) {
    const nlohmann::json* value = Take(key);
    if (!value) return std::nullopt;
    // The constructor throws if the value is not an object, so a child that is returned can be
    // read at once.
    return ParamReader(*value, *m_File, Join(key));
}

std::vector<ParamReader> ParamReader::ObjectArray(const std::string& key) {
    const nlohmann::json* value = Take(key);
    if (!value) FailAt(Join(key), "is missing (a list [...] of objects)");
    if (!value->is_array()) WrongType(key, "a list [...] of objects");
    std::vector<ParamReader> items;
    for (size_t i = 0; i < value->size(); ++i) {
        // The index becomes part of the path, so an error inside the third item of "voices" is
        // reported under "voices[2]". An empty list is accepted and gives no readers.
        items.emplace_back((*value)[i], *m_File, Join(key) + "[" + std::to_string(i) + "]");
    }
    return items;
}

std::vector<std::string> ParamReader::StringArray(const std::string& key) {
    const nlohmann::json* value = Take(key);
    if (!value) FailAt(Join(key), "is missing (a list [...] of strings)");
    if (!value->is_array()) WrongType(key, "a list [...] of strings");
    std::vector<std::string> items;
    for (size_t i = 0; i < value->size(); ++i) {
        if (!(*value)[i].is_string()) {
            FailAt(Join(key) + "[" + std::to_string(i) + "]", "must be a string, got " + Shown((*value)[i]));
        }
        items.push_back((*value)[i].get<std::string>());
    }
    return items;
}

// The member names are data chosen by the file, not known settings, so they are handed back
// instead of being checked against a list.
std::vector<std::pair<std::string, ParamReader>> ParamReader::ObjectMembers(const std::string& key) {
    const nlohmann::json* value = Take(key);
    if (!value) FailAt(Join(key), "is missing (an object {...})");
    if (!value->is_object()) WrongType(key, "an object {...}");
    std::vector<std::pair<std::string, ParamReader>> members;
    for (auto it = value->begin(); it != value->end(); ++it) {
        members.emplace_back(it.key(), ParamReader(it.value(), *m_File, Join(key) + "." + it.key()));
    }
    return members;
}

namespace {

std::vector<std::pair<std::string, std::string>> StringsOf(const ParamReader& owner,
                                                           const nlohmann::json& node,
                                                           const std::string& path) {
    std::vector<std::pair<std::string, std::string>> members;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it.value().is_string()) {
            // The path is already complete here, so it goes to FailAt directly without another
            // Join.
            owner.FailAt(path.empty() ? it.key() : path + "." + it.key(),
                         "must be a string, got " + Shown(it.value()));
        }
        members.emplace_back(it.key(), it.value().get<std::string>());
    }
    return members;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ParamReader::StringMembers(const std::string& key) {
    const nlohmann::json* value = Take(key);
    if (!value) FailAt(Join(key), "is missing (an object {...})");
    if (!value->is_object()) WrongType(key, "an object {...}");
    return StringsOf(*this, *value, Join(key));
}

std::vector<std::pair<std::string, std::string>> ParamReader::OwnTextMembers() {
    std::vector<std::pair<std::string, std::string>> members;
    for (auto it = m_Node->begin(); it != m_Node->end(); ++it) {
        // Each member is marked as it is visited, so a later Finish on this reader finds nothing
        // unknown.
        m_Seen.insert(it.key());
        const nlohmann::json& value = it.value();
        std::string text;
        bool ok = value.is_string() || value.is_array();
        if (value.is_string()) text = value.get<std::string>();
        // The first item that is not a string clears ok and ends the loop. ["a", "b"] becomes "a
        // b", and an empty list becomes an empty text.
        for (size_t i = 0; ok && value.is_array() && i < value.size(); ++i) {
            ok = value[i].is_string();
            if (ok) text += (i ? " " : "") + value[i].get<std::string>();
        }
        if (!ok) FailAt(Join(it.key()), "must be a string or a list of strings, got " + Shown(value));
        members.emplace_back(it.key(), std::move(text));
    }
    return members;
}

// Checks this object's own level and throws at the first name that was not taken.
void ParamReader::Finish() const {
    for (auto it = m_Node->begin(); it != m_Node->end(); ++it) {
        if (!m_Seen.count(it.key())) FailAt(Join(it.key()), "is not a known field");
    }
}

}  // namespace vorn::synth
