#include "game/rules/profiles/RecordEncoding.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/FloatText.h"

namespace vorn::game {

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* kPlayerKind = "Player";
constexpr const char* kTalentTreeKind = "TalentTree";

// ---- values, shared by both encodings ----

bool ReadValue(const Json& j, int& out) {
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return false;
    } else if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    } else {
        return false;
    }
    out = static_cast<int>(j.get<int64_t>());
    return true;
}
bool ReadValue(const Json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
}
bool ReadValue(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
bool ReadValue(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, int>)
        return "an integer";
    else if constexpr (std::is_same_v<T, float>)
        return "a number";
    else if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else
        return "a text";
}

// Floats go to JSON by their shortest text and to CBOR exactly.
Json FloatValue(RecordFormat format, float v) {
    return format == RecordFormat::Json ? Json(ShortestDouble(v)) : Json(static_cast<double>(v));
}
template <class T>
Json Value(RecordFormat format, const T& v) {
    if constexpr (std::is_same_v<T, float>)
        return FloatValue(format, v);
    else
        return Json(v);
}

// ---- reading members with a path for the message ----

class Members {
public:
    Members(const Json& object, std::string path, std::string& error)
        : m_Object(object), m_Path(std::move(path)), m_Error(error) {}

    const Json* Find(const char* name) const {
        auto it = m_Object.find(name);
        return it == m_Object.end() ? nullptr : &*it;
    }
    // Text records: an absent or null member leaves the value as constructed.
    template <class T>
    bool Optional(const char* name, T& out) const {
        const Json* j = Find(name);
        if (!j || j->is_null()) return true;
        return ReadValue(*j, out) || Fail(name, TypeName<T>());
    }
    // Binary records hold every field.
    template <class T>
    bool Required(const char* name, T& out) const {
        const Json* j = Find(name);
        if (!j) return Fail(name, "present");
        return ReadValue(*j, out) || Fail(name, TypeName<T>());
    }
    // Binary records hold nothing else either.
    bool ExactCount(size_t count) const {
        if (m_Object.size() == count) return true;
        m_Error = (m_Path.empty() ? std::string("the record") : "member \"" + m_Path + "\"") + " holds " +
                  std::to_string(m_Object.size()) + " members where " + std::to_string(count) +
                  " were expected";
        return false;
    }
    bool Fail(const std::string& name, const char* expected) const {
        m_Error = "member \"" + Child(name.c_str()) + "\" should be " + expected;
        return false;
    }
    std::string Child(const char* name) const { return m_Path.empty() ? name : m_Path + "." + name; }
    std::string& Error() const { return m_Error; }

private:
    const Json& m_Object;
    std::string m_Path;
    std::string& m_Error;
};

// ---- dictionaries ----

template <class K, class V>
Json DictionaryValue(RecordFormat format, const SerializableDictionary<K, V>& d) {
    if (format == RecordFormat::Json) {
        Json keys = Json::array(), values = Json::array();
        for (auto& [k, v] : d) {
            keys.push_back(Value(format, k));
            values.push_back(Value(format, v));
        }
        return Json{{"keys", std::move(keys)}, {"values", std::move(values)}};
    }
    Json entries = Json::array();
    for (auto& [k, v] : d) entries.push_back(Json::array({Value(format, k), Value(format, v)}));
    return entries;
}

template <class T>
bool ReadArray(const Json* j, std::vector<T>& out) {
    if (!j || j->is_null()) return true;
    if (!j->is_array()) return false;
    out.resize(j->size());
    for (size_t i = 0; i < out.size(); ++i) {
        T value{};
        if (!ReadValue((*j)[i], value)) return false;
        out[i] = value;
    }
    return true;
}

template <class K, class V>
bool ReadTextDictionary(const Members& parent, const char* name, SerializableDictionary<K, V>& d) {
    const Json* j = parent.Find(name);
    if (!j || j->is_null()) return true;
    if (!j->is_object()) return parent.Fail(name, "an object with \"keys\" and \"values\"");
    Members members(*j, parent.Child(name), parent.Error());
    std::vector<K> keys;
    std::vector<V> values;
    if (!ReadArray(members.Find("keys"), keys)) return members.Fail("keys", "an array");
    if (!ReadArray(members.Find("values"), values)) return members.Fail("values", "an array");
    if (!d.AddFromArrays(keys, values)) return parent.Fail(name, "two arrays of the same length");
    return true;
}

template <class K, class V>
bool ReadBinaryDictionary(const Members& parent, const char* name, SerializableDictionary<K, V>& d) {
    const Json* j = parent.Find(name);
    if (!j || !j->is_array()) return parent.Fail(name, "a list of entries");
    for (const Json& entry : *j) {
        K key{};
        V value{};
        if (!entry.is_array() || entry.size() != 2 || !ReadValue(entry[0], key) ||
            !ReadValue(entry[1], value))
            return parent.Fail(name, "a list of key and value pairs");
        d[key] = value;
    }
    return true;
}

// ---- damage records (binary only: the text tree holds its nodes alone) ----

Json DamageValue(const Damage& d) {
    Json j = Json::object();
    for (auto& [name, member] : Damage::kNumbers) j[name] = static_cast<double>(d.*member);
    j["isContinous"] = d.isContinous;
    return j;
}
Json MultipleValue(const DamageMultiple& m) {
    Json j = Json::object();
    for (auto& [name, member] : DamageMultiple::kElements) j[name] = static_cast<double>(m.*member);
    return j;
}

// No talent step makes a bonus negative or endless, so such a value means the file is damaged.
bool Plausible(float v) {
    return std::isfinite(v) && v >= 0;
}
bool Plausible(int v) {
    return v >= 0;
}
constexpr const char* kPlausible = "a bonus that talents can give (finite, not negative)";

template <class T>
bool ReadBonus(const Members& m, const char* name, T& out) {
    return m.Required(name, out) && (Plausible(out) || m.Fail(name, kPlausible));
}

bool ReadBonus(const Members& parent, const char* name, Damage& d) {
    const Json* j = parent.Find(name);
    if (!j || !j->is_object()) return parent.Fail(name, "a damage record");
    Members m(*j, parent.Child(name), parent.Error());
    for (auto& [field, member] : Damage::kNumbers)
        if (!ReadBonus(m, field, d.*member)) return false;
    return m.Required("isContinous", d.isContinous) && m.ExactCount(Damage::kNumbers.size() + 1);
}

bool ReadBonus(const Members& parent, const char* name, DamageMultiple& d) {
    const Json* j = parent.Find(name);
    if (!j || !j->is_object()) return parent.Fail(name, "a record of six elements");
    Members m(*j, parent.Child(name), parent.Error());
    for (auto& [field, member] : DamageMultiple::kElements)
        if (!ReadBonus(m, field, d.*member)) return false;
    return m.ExactCount(DamageMultiple::kElements.size());
}

size_t BonusCount() {
    static const size_t count = [] {
        size_t n = 0;
        TalentTree t;
        TalentTree::VisitBonuses(t, [&](const char*, auto&) { ++n; });
        return n;
    }();
    return count;
}

}  // namespace

// ---- the records ----

class RecordEncodingDetail {
public:
    static Json TreeBody(RecordFormat format, const TalentTree& t) {
        Json j = Json::object();
        j["version"] = t.version;
        j["m_PointedNodeDictionary"] = DictionaryValue(format, t.PointedNodes());
        if (format == RecordFormat::Json) return j;
        TalentTree::VisitBonuses(t, [&](const char* name, const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, Damage>)
                j[name] = DamageValue(value);
            else if constexpr (std::is_same_v<V, DamageMultiple>)
                j[name] = MultipleValue(value);
            else
                j[name] = Value(format, value);
        });
        return j;
    }

    static Json PlayerBody(RecordFormat format, const Player& p) {
        Json j = Json::object();
        j["name"] = p.name;
        j["coinCount"] = p.coinCount;
        j["diamondCount"] = p.diamondCount;
        j["adventureLevel"] = p.adventureLevel;
        j["exp"] = FloatValue(format, p.exp);
        j["purchasedItemDict"] = DictionaryValue(format, p.purchasedItemDict);
        j["completedMinigameDict"] = DictionaryValue(format, p.completedMinigameDict);
        j["challengeLevelDict"] = DictionaryValue(format, p.challengeLevelDict);
        j["survivalLevelDict"] = DictionaryValue(format, p.survivalLevelDict);
        // The text record leaves the tree to its own file.
        if (format == RecordFormat::Binary) j["talantTree"] = TreeBody(format, p.talantTree);
        return j;
    }

    static bool TextTree(const Members& m, TalentTree& t) {
        if (!m.Optional("version", t.version)) return false;
        if (!ReadTextDictionary(m, "m_PointedNodeDictionary", t.m_PointedNodeDictionary)) return false;
        t.AfterTextLoad();
        return true;
    }

    static bool BinaryTree(const Members& m, TalentTree& t, size_t headerMembers) {
        if (!m.Required("version", t.version)) return false;
        if (!ReadBinaryDictionary(m, "m_PointedNodeDictionary", t.m_PointedNodeDictionary)) return false;
        bool ok = true;
        TalentTree::VisitBonuses(
            t, [&](const char* name, auto& value) { ok = ok && ReadBonus(m, name, value); });
        return ok && m.ExactCount(headerMembers + 2 + BonusCount());
    }

    static bool TextPlayer(const Members& m, Player& p) {
        return m.Optional("name", p.name) && m.Optional("coinCount", p.coinCount) &&
               m.Optional("diamondCount", p.diamondCount) && m.Optional("adventureLevel", p.adventureLevel) &&
               m.Optional("exp", p.exp) && ReadTextDictionary(m, "purchasedItemDict", p.purchasedItemDict) &&
               ReadTextDictionary(m, "completedMinigameDict", p.completedMinigameDict) &&
               ReadTextDictionary(m, "challengeLevelDict", p.challengeLevelDict) &&
               ReadTextDictionary(m, "survivalLevelDict", p.survivalLevelDict);
    }

    static bool BinaryPlayer(const Members& m, Player& p) {
        if (!(m.Required("name", p.name) && m.Required("coinCount", p.coinCount) &&
              m.Required("diamondCount", p.diamondCount) && m.Required("adventureLevel", p.adventureLevel) &&
              m.Required("exp", p.exp) && ReadBinaryDictionary(m, "purchasedItemDict", p.purchasedItemDict) &&
              ReadBinaryDictionary(m, "completedMinigameDict", p.completedMinigameDict) &&
              ReadBinaryDictionary(m, "challengeLevelDict", p.challengeLevelDict) &&
              ReadBinaryDictionary(m, "survivalLevelDict", p.survivalLevelDict)))
            return false;
        const Json* tree = m.Find("talantTree");
        if (!tree || !tree->is_object()) return m.Fail("talantTree", "a talent tree");
        if (!BinaryTree(Members(*tree, m.Child("talantTree"), m.Error()), p.talantTree, 0)) return false;
        return m.ExactCount(2 + 10);
    }
};

namespace {
using Detail = RecordEncodingDetail;

bool Write(RecordFormat format, Json body, const char* kind, std::string& out, std::string& error) {
    try {
        if (format == RecordFormat::Json) {
            out = body.dump(4) + "\n";
        } else {
            Json doc = Json::object();
            doc["record"] = kind;
            doc["formatVersion"] = RecordEncoding::kBinaryFormatVersion;
            for (auto& [key, value] : body.items()) doc[key] = value;
            std::vector<uint8_t> bytes = Json::to_cbor(doc);
            out.assign(bytes.begin(), bytes.end());
        }
        return true;
    } catch (const std::exception& e) {
        error = std::string("cannot encode: ") + e.what();
        return false;
    }
}

// Builds the document through a depth limit: the CBOR reader recurses per nesting level, so a
// file of nested arrays would otherwise overflow the stack. Records nest four levels at most.
class BoundedDocument {
public:
    static constexpr int kMaxDepth = 16;
    explicit BoundedDocument(Json& out) : m_Dom(out, false) {}

    bool null() { return m_Dom.null(); }
    bool boolean(bool v) { return m_Dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return m_Dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return m_Dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return m_Dom.number_float(v, s); }
    bool string(Json::string_t& v) { return m_Dom.string(v); }
    bool binary(Json::binary_t& v) { return m_Dom.binary(v); }
    bool key(Json::string_t& v) { return m_Dom.key(v); }
    bool start_object(std::size_t n) { return Enter() && m_Dom.start_object(n); }
    bool end_object() { return Leave() && m_Dom.end_object(); }
    bool start_array(std::size_t n) { return Enter() && m_Dom.start_array(n); }
    bool end_array() { return Leave() && m_Dom.end_array(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        return m_Dom.parse_error(position, token, e);
    }

private:
    bool Enter() { return ++m_Depth <= kMaxDepth; }
    bool Leave() { return --m_Depth >= 0; }
    nlohmann::detail::json_sax_dom_parser<Json> m_Dom;
    int m_Depth = 0;
};

bool ParseDocument(RecordFormat format, std::string_view bytes, Json& doc) {
    BoundedDocument builder(doc);
    auto input = format == RecordFormat::Json ? nlohmann::detail::input_format_t::json
                                              : nlohmann::detail::input_format_t::cbor;
    return Json::sax_parse(bytes.begin(), bytes.end(), &builder, input, true);
}

// Parses the document and checks the header of a binary one; the body reader does the rest.
template <class Body>
bool Read(RecordFormat format, std::string_view bytes, const char* kind, std::string& error, Body&& body) {
    try {
        Json doc;
        if (!ParseDocument(format, bytes, doc)) {
            error =
                format == RecordFormat::Json ? "not JSON text" : "not a binary record (damaged or cut short)";
            return false;
        }
        if (!doc.is_object()) {
            error = "not a record";
            return false;
        }
        Members members(doc, "", error);
        if (format == RecordFormat::Binary) {
            std::string recordKind;
            int formatVersion = 0;
            if (!members.Required("record", recordKind) || !members.Required("formatVersion", formatVersion))
                return false;
            if (recordKind != kind) {
                error = "holds a " + recordKind + " record, not a " + kind;
                return false;
            }
            if (formatVersion != RecordEncoding::kBinaryFormatVersion) {
                error = "written in format " + std::to_string(formatVersion) + ", this game reads format " +
                        std::to_string(RecordEncoding::kBinaryFormatVersion);
                return false;
            }
        }
        return body(members);
    } catch (const std::exception& e) {
        error = std::string("damaged: ") + e.what();
        return false;
    }
}
}  // namespace

bool RecordEncoding::Encode(RecordFormat format, const Player& record, std::string& out, std::string& error) {
    return Write(format, Detail::PlayerBody(format, record), kPlayerKind, out, error);
}

bool RecordEncoding::Encode(RecordFormat format, const TalentTree& record, std::string& out,
                            std::string& error) {
    return Write(format, Detail::TreeBody(format, record), kTalentTreeKind, out, error);
}

bool RecordEncoding::Decode(RecordFormat format, std::string_view bytes, Player& out, std::string& error) {
    Player p;
    bool ok = Read(format, bytes, kPlayerKind, error, [&](const Members& m) {
        return format == RecordFormat::Json ? Detail::TextPlayer(m, p) : Detail::BinaryPlayer(m, p);
    });
    if (ok) out = std::move(p);
    return ok;
}

bool RecordEncoding::Decode(RecordFormat format, std::string_view bytes, TalentTree& out,
                            std::string& error) {
    TalentTree t;
    bool ok = Read(format, bytes, kTalentTreeKind, error, [&](const Members& m) {
        return format == RecordFormat::Json ? Detail::TextTree(m, t) : Detail::BinaryTree(m, t, 2);
    });
    if (ok) out = std::move(t);
    return ok;
}

}  // namespace vorn::game
