/*
 * Turns a record into JSON text or CBOR bytes and back by handing a field visitor to the caller's
 * visit function, so one list of fields drives both directions. Writing starts from a header with
 * kind and format version, builds nested values on a stack of frames, and for checked kinds ends
 * the binary form with a CRC. Reading parses under a depth limit, tests header and check before
 * touching the record, then walks the fields with a matching stack. A mark given before a field
 * applies to the next named field. The first error stops further reading, and exceptions become
 * error messages.
 */
#include "game/rules/profiles/RecordEncoding.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Crc32.h"
#include "engine/platform/FloatText.h"

namespace vorn::game {

namespace {
using Json = nlohmann::ordered_json;

// A record must not visit a top-level field with one of these names. The writer would overwrite
// the header member in place, and a "check" member already in the document would not move to the
// end, where its digits are patched.
constexpr const char* kKindMember = "record";
constexpr const char* kVersionMember = "formatVersion";
constexpr const char* kCheckMember = "check";
// Development files of format 1 were written before the text form carried its header.
constexpr int kHeaderlessTextVersion = 1;

// ---- the check of a binary file ----

// A checked file ends with its last member, "check", holding the CRC-32 of every byte before
// the value's eight hex digits. The member's text key and 8-byte text head are fixed, so the
// check sits at a known place and needs no re-encoding. CRC-32 catches every burst of up to 32
// flipped bits, and every one, two or three flipped bits in a file of a record's size.
constexpr std::string_view kCheckTrailer =
    "\x65"
    "check"
    "\x68";
// Tied to the 0x68 that ends the trailer, which is CBOR's 0x60 for text plus the length 8.
// Changing one without the other breaks the check.
constexpr size_t kCheckDigits = 8;

// The highest four bits come first: the shift runs from 28 down to 0. Leading zeros stay, so a CRC
// of 0xAB12 gives "0000ab12" and the result can replace the placeholder without changing the
// file's length.
std::string CheckDigits(std::string_view covered) {
    static constexpr char kHex[] = "0123456789abcdef";
    uint32_t crc = Crc32(covered.data(), covered.size());
    std::string out(kCheckDigits, '0');
    for (size_t i = 0; i < kCheckDigits; ++i) out[i] = kHex[(crc >> (28 - 4 * i)) & 0xF];
    return out;
}

// Tests the raw bytes as well as the parsed member. The raw end shows where the digits lie and
// what they cover; the parsed member shows that those bytes really are the document's own "check"
// and not the tail of some nested value.
bool CheckHolds(std::string_view bytes, const Json& doc) {
    if (bytes.size() < kCheckTrailer.size() + kCheckDigits) return false;
    std::string_view covered = bytes.substr(0, bytes.size() - kCheckDigits);
    if (!covered.ends_with(kCheckTrailer)) return false;
    auto member = doc.find(kCheckMember);
    std::string digits = CheckDigits(covered);
    return member != doc.end() && member->is_string() && *member == digits &&
           bytes.substr(covered.size()) == digits;
}

// ---- values ----

bool ReadValue(const Json& j, int& out) {
    // Unsigned comes first because the library also counts unsigned numbers as integers. Read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the range test below.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return false;
    } else if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    } else {
        // A number with a fraction or exponent, such as 3.0, is a float to the parser and is
        // refused rather than rounded. As in the other overloads, `out` is unchanged on refusal.
        return false;
    }
    out = static_cast<int>(j.get<int64_t>());
    return true;
}
bool ReadValue(const Json& j, int64_t& out) {
    // Values above the int64_t maximum would wrap to negative ones in the conversion below.
    if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        return false;
    if (!j.is_number_integer()) return false;
    out = j.get<int64_t>();
    return true;
}
bool ReadValue(const Json& j, float& out) {
    if (!j.is_number()) return false;
    double v = j.get<double>();
    // Converting a finite double beyond the float range is undefined, so it is refused here.
    // Infinity and NaN convert well and pass; they are refused later for fields marked as not
    // negative.
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
}
bool ReadValue(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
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

// The words complete the sentence `member "x" should be ...` in the reader's errors.
template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int64_t>)
        return "an integer";
    else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
        return "a number";
    else if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else
        return "a text";
}

// No talent step makes a bonus negative or endless, so such a value means the file is damaged.
template <class T>
bool Plausible(T v) {
    // The finite test is needed for infinity, which would pass `v >= 0`; NaN fails both. Booleans
    // count as integral types in C++ and are excluded below, so they pass like texts.
    if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(v) && v >= 0;
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        return v >= 0;
    else
        return true;
}
constexpr const char* kPlausible = "finite and not negative";

// Decides how a frame places or finds a value: by name in a record, by position in an array, by
// alternating key and value in a map.
enum class Shape { Record, Array, Map };

// Records keep numbers, strings, lists and maps; a field of any other kind is the visitor's
// fault to report.
class RecordVisitor : public FieldVisitor {
public:
    void Value(const char* name, Vec2&) override { Unsupported(name); }
    void Value(const char* name, Vec3&) override { Unsupported(name); }
    void Value(const char* name, Color&) override { Unsupported(name); }
    void Enum(const char* name, int&, const EnumNames&) override { Unsupported(name); }
    void ObjectRef(const char* name, RefBase&) override { Unsupported(name); }
    void ComponentRef(const char* name, RefBase&, ComponentTypeCheck, const char*) override {
        Unsupported(name);
    }
    void Asset(const char* name, AssetRefBase&) override { Unsupported(name); }

protected:
    // Called for each field kind above. An override must also use up the pending mark, or it would
    // apply to the following field.
    virtual void Unsupported(const char* name) = 0;
};

// ---- writing ----

class RecordWriter final : public RecordVisitor {
public:
    using RecordVisitor::Value;
    // The header is the root frame's starting content. The ordered JSON type keeps insertion
    // order, so kind and version come before the visited fields in the file.
    explicit RecordWriter(RecordFormat format, Json header) : m_Format(format) {
        m_Frames.push_back({std::move(header), Shape::Record, nullptr, false});
    }
    // Moves the document out, so it works once, after the visit has closed each container it
    // opened.
    Json Take() { return std::move(m_Frames.front().json); }
    const std::string& Error() const { return m_Error; }

    void Value(const char* name, bool& v) override { Put(name, Json(v)); }
    void Value(const char* name, int& v) override { Put(name, Json(v)); }
    void Value(const char* name, int64_t& v) override { Put(name, Json(v)); }
    // Floats go to JSON by their shortest text and to CBOR exactly.
    void Value(const char* name, float& v) override {
        // Widening 0.1f directly would show up in the text file as 0.10000000149011612.
        Put(name, m_Format == RecordFormat::Json ? Json(ShortestDouble(v)) : Json(static_cast<double>(v)));
    }
    void Value(const char* name, double& v) override { Put(name, Json(v)); }
    void Value(const char* name, std::string& v) override { Put(name, Json(v)); }

    // A container is filled in a frame of its own and attached to its parent when it closes, so an
    // empty one is written too.
    void BeginRecord(const char* name) override { Open(name, Json::object(), Shape::Record); }
    void EndRecord() override { Close(); }
    size_t BeginArray(const char* name, size_t currentSize) override {
        Open(name, Json::array(), Shape::Array);
        return currentSize;
    }
    void EndArray() override { Close(); }
    // The text form keeps a dictionary as two arrays at matching positions, the binary form as
    // its entries.
    size_t BeginMap(const char* name, size_t currentSize) override {
        // Whether this starts as an object or an array is what later tells Add which of the two
        // map forms it is filling.
        Json empty = m_Format == RecordFormat::Json ? Json{{"keys", Json::array()}, {"values", Json::array()}}
                                                    : Json::array();
        Open(name, std::move(empty), Shape::Map);
        return currentSize;
    }
    void EndMap() override { Close(); }
    void Mark(const SaveMark& mark) override { m_Mark = mark; }

private:
    // `name` is kept as a pointer until the frame closes, so the caller's string must live that
    // long. `keyNext` is used by maps alone and flips after each value, since keys and values
    // arrive in turn.
    struct Frame {
        Json json;
        Shape shape;
        const char* name;
        bool skipped;
        bool keyNext = true;
    };

    // Whether the field now being visited is written; takes the mark it came with.
    bool Keeps(const char* name) {
        // Opening a container inside a skipped one also comes through here, so skipping passes
        // down to whatever is nested in it.
        if (m_Frames.back().skipped) return false;
        if (!name) return true;
        bool keep = !(m_Format == RecordFormat::Json && m_Mark.textOmits);
        m_Mark = {};
        return keep;
    }
    void Put(const char* name, Json value) {
        // Copied first because Keeps clears the pending mark, and its limits are still needed for
        // the range test.
        SaveMark mark = m_Mark;
        if (!Keeps(name)) return;
        // A value the reader would refuse is not written: the file would be lost at the next load.
        if (name && value.is_number() && m_Error.empty()) {
            double v = value.get<double>();
            if ((mark.nonNegative && !(std::isfinite(v) && v >= 0)) || v > mark.atMost)
                m_Error = std::string("field \"") + name + "\" holds " + value.dump() + ", out of its range";
        }
        // The value is added even after an error. EncodeFields looks at the error before it takes
        // the document, so such a document is never written out.
        Add(m_Frames.back(), name, std::move(value));
    }
    static void Add(Frame& frame, const char* name, Json value) {
        switch (frame.shape) {
            case Shape::Record:
                frame.json[name] = std::move(value);
                break;
            case Shape::Array:
                frame.json.push_back(std::move(value));
                break;
            case Shape::Map:
                // For the entry 3 to "a", the text form grows from keys [3] to keys [3] and values
                // ["a"]. The binary form grows from [[3]] to [[3, "a"]]: a key opens a new pair
                // and its value completes the last one.
                if (frame.json.is_object())
                    frame.json[frame.keyNext ? "keys" : "values"].push_back(std::move(value));
                else if (frame.keyNext)
                    frame.json.push_back(Json::array({std::move(value)}));
                else
                    frame.json.back().push_back(std::move(value));
                frame.keyNext = !frame.keyNext;
                break;
        }
    }
    void Open(const char* name, Json empty, Shape shape) {
        // Must run before the push, because Keeps judges by the top frame, which here still has to
        // be the parent.
        bool keep = Keeps(name);
        m_Frames.push_back({std::move(empty), shape, name, !keep});
    }
    void Close() {
        // Moved out before the pop, so that the top frame is the parent when the finished value is
        // added.
        Frame done = std::move(m_Frames.back());
        m_Frames.pop_back();
        if (!done.skipped) Add(m_Frames.back(), done.name, std::move(done.json));
    }
    void Unsupported(const char* name) override {
        // A field this format leaves out is no error, whatever its type.
        if (Keeps(name) && m_Error.empty())
            m_Error = std::string("field \"") + (name ? name : "") + "\" is of a type records do not keep";
    }

    RecordFormat m_Format;
    std::vector<Frame> m_Frames;
    SaveMark m_Mark;
    std::string m_Error;
};

// ---- reading ----

// Reads a parsed document into the record's fields. Text records are lenient (a member that is
// absent or null keeps its value, unknown members are ignored); binary ones and headerless text
// ones must hold every field of their version; binary ones nothing else either.
class RecordReader final : public RecordVisitor {
public:
    using RecordVisitor::Value;
    // The error string belongs to the caller and also serves as the failure flag, so it must be
    // empty at the start; otherwise nothing is read. The document is held by pointer and must
    // outlive the reader.
    RecordReader(const Json& doc, RecordFormat format, int version, bool everyField, std::string& error)
        : m_Format(format), m_Version(version), m_EveryField(everyField), m_Error(error) {
        m_Frames.push_back({&doc, Shape::Record, "", false});
    }

    // The members of the document besides the header must be exactly the fields read.
    bool Finish(size_t headerMembers) {
        if (Failed()) return false;
        Frame& top = m_Frames.front();
        // A checked binary file with 5 fields must have 8 members: those 5, the two of the header
        // and the check. Text files skip the count, so unknown members do no harm.
        return m_Format != RecordFormat::Binary || CountIs(top, top.expected + headerMembers);
    }

    void Value(const char* name, bool& v) override { Read(name, v); }
    void Value(const char* name, int& v) override { Read(name, v); }
    void Value(const char* name, int64_t& v) override { Read(name, v); }
    void Value(const char* name, float& v) override { Read(name, v); }
    void Value(const char* name, double& v) override { Read(name, v); }
    void Value(const char* name, std::string& v) override { Read(name, v); }

    void BeginRecord(const char* name) override {
        const Json* j = Member(name);
        if (j && !j->is_object()) {
            Fail(name, "a record");
            // The frame is pushed even without a node. The visitor goes on and calls EndRecord, so
            // the stack has to stay balanced.
            j = nullptr;
        }
        Push(j, Shape::Record, name);
    }
    void EndRecord() override {
        Frame& frame = m_Frames.back();
        // CountIs overwrites the error text, so it runs only when no earlier error would be lost.
        // A null node has nothing to count.
        if (frame.node && m_Format == RecordFormat::Binary && !Failed()) CountIs(frame, frame.expected);
        m_Frames.pop_back();
    }
    size_t BeginArray(const char* name, size_t currentSize) override {
        const Json* j = Member(name);
        if (j && !j->is_array()) {
            Fail(name, "an array");
            j = nullptr;
        }
        Push(j, Shape::Array, name);
        // The visitor visits as many elements as this returns. For an absent array that is the
        // present size, and each element then finds no node and keeps its value.
        return j ? j->size() : currentSize;
    }
    void EndArray() override { m_Frames.pop_back(); }
    size_t BeginMap(const char* name, size_t currentSize) override {
        const Json* j = Member(name);
        size_t count = 0;
        if (j && !(m_Format == RecordFormat::Json ? TextMap(name, *j, count) : BinaryMap(name, *j, count)))
            j = nullptr;
        Push(j, Shape::Map, name);
        if (j) {
            // TextMap leaves the two arrays in members because this frame does not exist yet while
            // it runs. Binary maps do not use them; their entries are found through the node.
            m_Frames.back().keys = m_MapKeys;
            m_Frames.back().values = m_MapValues;
        }
        return j ? count : currentSize;
    }
    void EndMap() override { m_Frames.pop_back(); }
    void Mark(const SaveMark& mark) override { m_Mark = mark; }

private:
    struct Frame {
        const Json* node;  // null: the field is absent or skipped and keeps its value
        Shape shape;
        std::string path;
        // Set by the container's own mark or inherited from the frame around it, so one mark
        // covers everything nested inside.
        bool nonNegative;
        size_t expected = 0;         // members read from a record
        size_t next = 0;             // elements read from an array or map
        const Json* keys = nullptr;  // of a text dictionary
        const Json* values = nullptr;
    };

    bool Failed() const { return !m_Error.empty(); }
    std::string Child(const char* name) const {
        const std::string& path = m_Frames.back().path;
        return path.empty() ? name : path + "." + name;
    }
    // Keeps the first error, since later ones may only follow from it. It returns false so that
    // callers can refuse and report in one statement.
    bool Fail(const char* name, const char* expected) {
        if (!Failed()) m_Error = "member \"" + Child(name ? name : "") + "\" should be " + expected;
        return false;
    }
    bool CountIs(const Frame& frame, size_t count) {
        if (frame.node->size() == count) return true;
        m_Error = (frame.path.empty() ? std::string("the record") : "member \"" + frame.path + "\"") +
                  " holds " + std::to_string(frame.node->size()) + " members where " + std::to_string(count) +
                  " were expected";
        return false;
    }
    void Push(const Json* node, Shape shape, const char* name) {
        // Member has just stored the container's own mark in the pending flag. It is moved into
        // the frame and cleared, so that it does not reach a sibling read afterwards.
        bool nonNegative = m_Frames.back().nonNegative || m_PendingNonNegative;
        m_PendingNonNegative = false;
        std::string path = name ? Child(name) : m_Frames.back().path;
        // After a failure each new frame gets no node, so the rest of the visit reads nothing from
        // the document.
        m_Frames.push_back({Failed() ? nullptr : node, shape, std::move(path), nonNegative});
    }

    // The JSON value of the field now being visited, or null when it keeps its value.
    const Json* Member(const char* name) {
        // The mark is used up before any early return, so a field that is skipped cannot leave its
        // mark to the next one.
        SaveMark mark = m_Mark;
        m_Mark = {};
        m_PendingNonNegative = mark.nonNegative;
        m_PendingAtMost = mark.atMost;
        Frame& frame = m_Frames.back();
        if (Failed() || !frame.node) return nullptr;
        if (!name) return Element(frame);
        // With a field added in version 3 and a file of version 2, the field keeps its value.
        // Leaving before the counter below also means the member count does not expect it.
        if (mark.sinceVersion > m_Version) return nullptr;  // the file's format had no such field
        if (m_Format == RecordFormat::Json && mark.textOmits) return nullptr;
        auto it = frame.node->find(name);
        // Null counts as absent only in text files with a header. Elsewhere it is present and then
        // fails the type test, because those files must hold real values.
        bool present =
            it != frame.node->end() && !(m_Format == RecordFormat::Json && !m_EveryField && it->is_null());
        if (m_Format == RecordFormat::Binary) ++frame.expected;
        if (present) return &*it;
        if (m_EveryField) Fail(name, "present");
        return nullptr;
    }
    const Json* Element(Frame& frame) {
        // In a map, keys and values each take one step: step 5 is entry 2 (5 / 2) and its value (5
        // % 2 is 1). Arrays are tested against their size, but maps are not, so a visitor must
        // read no more pairs than BeginMap returned.
        size_t i = frame.next++;
        switch (frame.shape) {
            case Shape::Array:
                return i < frame.node->size() ? &(*frame.node)[i] : nullptr;
            case Shape::Map:
                if (m_Format == RecordFormat::Binary) return &(*frame.node)[i / 2][i % 2];
                return i % 2 == 0 ? &(*frame.keys)[i / 2] : &(*frame.values)[i / 2];
            case Shape::Record:
                break;
        }
        return nullptr;
    }

    bool TextMap(const char* name, const Json& j, size_t& count) {
        if (!j.is_object()) return Fail(name, "an object with \"keys\" and \"values\"");
        const Json* arrays[2] = {nullptr, nullptr};
        const char* members[2] = {"keys", "values"};
        for (int i = 0; i < 2; ++i) {
            auto it = j.find(members[i]);
            // A missing or null array counts as empty. With both missing the map is empty; with
            // two keys and no values the lengths differ and the map is refused.
            if (it == j.end() || it->is_null()) continue;
            if (!it->is_array()) return Fail((std::string(name) + "." + members[i]).c_str(), "an array");
            arrays[i] = &*it;
        }
        size_t keys = arrays[0] ? arrays[0]->size() : 0, values = arrays[1] ? arrays[1]->size() : 0;
        if (keys != values) return Fail(name, "two arrays of the same length");
        count = keys;
        m_MapKeys = arrays[0];
        m_MapValues = arrays[1];
        return true;
    }
    bool BinaryMap(const char* name, const Json& j, size_t& count) {
        if (!j.is_array()) return Fail(name, "a list of entries");
        // Element indexes straight into the pairs, so each entry has to be shown to hold exactly
        // two items first.
        for (const Json& entry : j)
            if (!entry.is_array() || entry.size() != 2) return Fail(name, "a list of key and value pairs");
        count = j.size();
        return true;
    }

    template <class T>
    void Read(const char* name, T& out) {
        bool inMap = !name && m_Frames.back().shape == Shape::Map;
        // Must come before the two lines below: it sets the pending limits from this field's mark.
        // A null result leaves `out` as it was.
        const Json* j = Member(name);
        bool nonNegative = m_Frames.back().nonNegative || m_PendingNonNegative;
        m_PendingNonNegative = false;
        if (!j) return;
        const char* where = name ? name : nullptr;
        std::string elementOf = m_Frames.back().path;
        if (!ReadValue(*j, out)) {
            if (where)
                Fail(where, TypeName<T>());
            else
                FailElement(elementOf, !inMap ? TypeName<T>()
                                       : m_Format == RecordFormat::Binary
                                           ? "a list of key and value pairs"
                                           : "keys and values of the record's types");
            return;
        }
        // By now `out` already holds the refused value. After a failed decode the record can be
        // partly filled, so the caller must not use it.
        if (nonNegative && !Plausible(out)) {
            if (where)
                Fail(where, kPlausible);
            else
                FailElement(elementOf, kPlausible);
        }
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            double atMost = m_PendingAtMost;
            m_PendingAtMost = SaveMark{}.atMost;
            // The upper limit applies to named fields alone; elements of arrays and maps are not
            // held to it.
            if (where && static_cast<double>(out) > atMost) {
                // A whole limit is written without decimals, as "at most 5", where std::to_string
                // of the double would give "5.000000". A limit of 0.5 goes through JSON and reads
                // "0.5".
                std::string bound =
                    "at most " + (atMost == std::floor(atMost) ? std::to_string(static_cast<int64_t>(atMost))
                                                               : Json(atMost).dump());
                Fail(where, bound.c_str());
            }
        }
    }
    void FailElement(const std::string& path, const char* expected) {
        if (!Failed()) m_Error = "member \"" + path + "\" should be " + expected;
    }
    void Unsupported(const char* name) override {
        // Called for its side effects: it uses up the mark and may report the field as missing, an
        // error that then takes precedence.
        Member(name);
        if (!Failed())
            m_Error = std::string("field \"") + (name ? name : "") + "\" is of a type records do not keep";
    }

    RecordFormat m_Format;
    int m_Version;
    bool m_EveryField;
    std::string& m_Error;
    std::vector<Frame> m_Frames;
    SaveMark m_Mark;
    // The pending members carry a mark's limits from Member to whichever of Read or Push handles
    // the same field.
    bool m_PendingNonNegative = false;
    double m_PendingAtMost = SaveMark{}.atMost;
    const Json* m_MapKeys = nullptr;
    const Json* m_MapValues = nullptr;
};

// Builds the document through a depth limit: the CBOR reader recurses per nesting level, so a
// file of nested arrays would otherwise overflow the stack. Records nest four levels at most.
class BoundedDocument {
public:
    // The sixteenth nested container still opens; the seventeenth makes Enter return false, which
    // ends the parse as a failure.
    static constexpr int kMaxDepth = 16;
    // The false turns off exceptions for syntax errors, so a malformed file ends as a false result
    // from the parse.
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
    // The final true asks for the whole input to be used up, so extra bytes after the document are
    // refused.
    return Json::sax_parse(bytes.begin(), bytes.end(), &builder, input, true);
}
}  // namespace

bool RecordEncoding::EncodeFields(RecordFormat format, Kind kind, const Visit& visit, std::string& out,
                                  std::string& error) {
    // Besides errors from the visit, this catches the JSON library's exception for a text that is
    // not valid UTF-8 when it is dumped.
    try {
        RecordWriter writer(format, Json{{kKindMember, kind.name}, {kVersionMember, kind.formatVersion}});
        visit(writer);
        // Tested before the document is taken, so `out` is unchanged when a field is refused.
        if (!writer.Error().empty()) {
            error = "cannot encode: " + writer.Error();
            return false;
        }
        Json doc = writer.Take();
        if (format == RecordFormat::Json) {
            out = doc.dump(4) + "\n";
        } else {
            // A `checkedSince` of 0 means the kind has no check. With 2, files of format 2 and
            // later carry one.
            bool checked = kind.checkedSince > 0 && kind.formatVersion >= kind.checkedSince;
            // Added after the visit so that it is the last member. The eight zeros hold the place,
            // and the real digits overwrite them without moving a byte or altering a length.
            if (checked) doc[kCheckMember] = std::string(kCheckDigits, '0');
            std::vector<uint8_t> bytes = Json::to_cbor(doc);
            out.assign(bytes.begin(), bytes.end());
            if (checked) {
                // Of a 100-byte file the first 92 bytes are covered, including the key "check" and
                // its text head, but not the digits themselves. DecodeFields tests the same range.
                std::string_view covered(out.data(), out.size() - kCheckDigits);
                out.replace(covered.size(), kCheckDigits, CheckDigits(covered));
            }
        }
        return true;
    } catch (const std::exception& e) {
        error = std::string("cannot encode: ") + e.what();
        return false;
    }
}

// `error` must be empty on entry, since the reader takes any text in it as a failure. The record
// is touched only once the header and the check have passed.
bool RecordEncoding::DecodeFields(RecordFormat format, std::string_view bytes, Kind kind, const Visit& visit,
                                  std::string& error) {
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
        auto kindMember = doc.find(kKindMember);
        auto versionMember = doc.find(kVersionMember);
        // Both members must be absent. A file with just one of them goes through the header tests
        // below and is refused for the one it lacks.
        bool headerless = kindMember == doc.end() && versionMember == doc.end();
        int version = kHeaderlessTextVersion;
        size_t headerMembers = 0;
        if (headerless && format == RecordFormat::Json) {
            // Such a file was written whole by the game; a partial one is not a record.
        } else {
            std::string recordKind;
            if (kindMember == doc.end() || !ReadValue(*kindMember, recordKind)) {
                error = std::string("member \"") + kKindMember + "\" should be present and a text";
                return false;
            }
            if (versionMember == doc.end() || !ReadValue(*versionMember, version)) {
                error = std::string("member \"") + kVersionMember + "\" should be present and an integer";
                return false;
            }
            // The kind is compared before the version, because a version number means nothing for
            // another kind of record.
            if (recordKind != kind.name) {
                error = "holds a " + recordKind + " record, not a " + kind.name;
                return false;
            }
            // The message fits the range: a newest format of 3 gives "formats 1 to 3", and 1 gives
            // "format 1".
            if (version < 1 || version > kind.formatVersion) {
                error = "written in format " + std::to_string(version) + ", this game reads format" +
                        (kind.formatVersion > 1 ? "s 1 to " : " ") + std::to_string(kind.formatVersion);
                return false;
            }
            headerMembers = 2;
            // The file's own version decides, so older binary files from before the check still
            // load, while a newer one without its check is refused.
            if (format == RecordFormat::Binary && kind.checkedSince > 0 && version >= kind.checkedSince) {
                if (!CheckHolds(bytes, doc)) {
                    error = "damaged: the check of its bytes fails";
                    return false;
                }
                headerMembers = 3;
            }
        }
        bool everyField = format == RecordFormat::Binary || headerless;
        RecordReader reader(doc, format, version, everyField, error);
        // The visit has no result of its own and runs to its end even after a failure; Finish then
        // reports whether it succeeded.
        visit(reader);
        return reader.Finish(headerMembers);
    } catch (const std::exception& e) {
        error = std::string("damaged: ") + e.what();
        return false;
    }
}

}  // namespace vorn::game
