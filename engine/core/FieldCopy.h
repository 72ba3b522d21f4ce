/*
 * The writer appends an entry for each value, reference, asset and array size it is shown; the
 * reader, walking VisitFields on the other instance, takes them back by position alone. Field
 * names are not recorded, so both walks must visit the same fields in the same order. An array's
 * size goes on the tape ahead of its elements, which lets the target resize before they are read.
 */
#pragma once
// Copies designer fields from one instance to another of the same class by recording the
// fields of the source in declaration order and replaying them into the copy. References that
// point into the copied tree are remapped to their copies; all others are kept.
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Fields.h"

namespace vorn {

using RemapTable = std::unordered_map<const Referable*, Referable*>;

// Entries are copies, except for assets: AssetRefBase is abstract and cannot sit in the variant by
// value, so its address is kept and must still be valid at replay. The size_t alternative holds
// array lengths.
class FieldTape {
public:
    using Entry = std::variant<bool, int, int64_t, float, double, std::string, Vec2, Vec3, Color, RefBase,
                               const AssetRefBase*, size_t>;
    std::vector<Entry> entries;
};

class FieldTapeWriter final : public FieldVisitor {
public:
    explicit FieldTapeWriter(FieldTape& tape) : m_Tape(tape) {}
    void Value(const char*, bool& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, int& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, int64_t& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, float& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, double& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, std::string& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, Vec2& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, Vec3& v) override { m_Tape.entries.emplace_back(v); }
    void Value(const char*, Color& v) override { m_Tape.entries.emplace_back(v); }
    // An enum travels as its int; FieldVisitor::Field casts it back, so the names are not needed
    // on either side.
    void Enum(const char*, int& v, const EnumNames&) override { m_Tape.entries.emplace_back(v); }
    // Only the RefBase part is stored. The reader sets the target on the copy's own reference, so
    // the static type need not be on the tape.
    void ObjectRef(const char*, RefBase& ref) override { m_Tape.entries.emplace_back(ref); }
    void ComponentRef(const char*, RefBase& ref, ComponentTypeCheck, const char*) override {
        m_Tape.entries.emplace_back(ref);
    }
    void Asset(const char*, AssetRefBase& ref) override {
        m_Tape.entries.emplace_back(static_cast<const AssetRefBase*>(&ref));
    }
    void BeginRecord(const char*) override {}
    void EndRecord() override {}
    // Returning the size unchanged keeps the source's vector as it is, since Field resizes to
    // whatever comes back. Maps arrive here through the default BeginMap with keys and values
    // counted separately: 3 entries are recorded as 6.
    size_t BeginArray(const char*, size_t currentSize) override {
        m_Tape.entries.emplace_back(currentSize);
        return currentSize;
    }
    void EndArray() override {}

private:
    FieldTape& m_Tape;
};

class FieldTapeReader final : public FieldVisitor {
public:
    FieldTapeReader(const FieldTape& tape, const RemapTable* remap) : m_Tape(tape), m_Remap(remap) {}
    void Value(const char*, bool& v) override { Read(v); }
    void Value(const char*, int& v) override { Read(v); }
    void Value(const char*, int64_t& v) override { Read(v); }
    void Value(const char*, float& v) override { Read(v); }
    void Value(const char*, double& v) override { Read(v); }
    void Value(const char*, std::string& v) override { Read(v); }
    void Value(const char*, Vec2& v) override { Read(v); }
    void Value(const char*, Vec3& v) override { Read(v); }
    void Value(const char*, Color& v) override { Read(v); }
    void Enum(const char*, int& v, const EnumNames&) override { Read(v); }
    void ObjectRef(const char*, RefBase& ref) override { ReadRef(ref); }
    void ComponentRef(const char*, RefBase& ref, ComponentTypeCheck, const char*) override { ReadRef(ref); }
    void Asset(const char*, AssetRefBase& ref) override {
        // Stays null if the entry is not an asset, and the target then keeps the asset it had.
        const AssetRefBase* source = nullptr;
        Read(source);
        if (source) ref.CopyFrom(*source);
    }
    void BeginRecord(const char*) override {}
    void EndRecord() override {}
    size_t BeginArray(const char*, size_t currentSize) override {
        // The recorded size replaces the target's own: with 1 element here and 3 in the source, 3
        // is returned and Field grows the vector before visiting its elements.
        size_t n = currentSize;
        Read(n);
        return n;
    }
    void EndArray() override {}

private:
    // Takes the next entry only if it holds exactly a T; otherwise `out` keeps its value. The
    // position moves on either way, so one mismatch does not shift the entries after it.
    template <class T>
    void Read(T& out) {
        if (m_Next < m_Tape.entries.size())
            if (auto* v = std::get_if<T>(&m_Tape.entries[m_Next])) out = *v;
        ++m_Next;
    }
    // A target found in the table is swapped for its copy. One that is not in it, or any target
    // when there is no table, is kept, so the copy then shares it with the source. A null
    // reference is written as null over whatever the copy held.
    void ReadRef(RefBase& ref) {
        RefBase source;
        Read(source);
        Referable* target = source.GetReferable();
        if (m_Remap && target) {
            auto it = m_Remap->find(target);
            if (it != m_Remap->end()) target = it->second;
        }
        ref.SetReferable(target);
    }
    const FieldTape& m_Tape;
    const RemapTable* m_Remap;
    size_t m_Next = 0;
};

// Copies every designer field of `from` into `to` (same class).
template <class T>
void CopyFields(T& from, T& to, const RemapTable* remap = nullptr) {
    // `from` cannot be const because visitors receive mutable references, even though the writer
    // assigns nothing to them.
    FieldTape tape;
    FieldTapeWriter writer(tape);
    from.VisitFields(writer);
    FieldTapeReader reader(tape, remap);
    to.VisitFields(reader);
}

}  // namespace vorn
