#pragma once
// A dictionary kept in profile files. The text encoding stores it as two arrays, "keys" and
// "values", at matching positions; the binary encoding stores its entries. Entries enumerate in
// key order, so files come out the same for the same content.
#include <map>
#include <vector>

namespace vorn::game {

template <class K, class V>
class SerializableDictionary : public std::map<K, V> {
public:
    using std::map<K, V>::map;

    bool ContainsKey(const K& key) const { return this->find(key) != this->end(); }

    // The two arrays of the text encoding, in enumeration order.
    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(this->size());
        for (auto& entry : *this) out.push_back(entry.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(this->size());
        for (auto& entry : *this) out.push_back(entry.second);
        return out;
    }

    // After a text load: keys[i] := values[i] in array order (so a repeated key keeps its later
    // value); entries already present remain. Arrays of different lengths are refused.
    bool AddFromArrays(const std::vector<K>& keyArray, const std::vector<V>& valueArray) {
        if (keyArray.size() != valueArray.size()) return false;
        for (size_t i = 0; i < keyArray.size(); ++i) (*this)[keyArray[i]] = valueArray[i];
        return true;
    }
};

}  // namespace vorn::game
