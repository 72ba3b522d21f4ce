/*
 * Keeps settings as typed values in a map that belongs to the current runtime. The map is filled
 * from disk on first use and written back only by Flush. Getters reach it through Find and setters
 * through Loaded, so whichever call comes first triggers Load. Each JSON member becomes one
 * alternative of Value, with Foreign taking whatever is not a string, an int or a float. Flush
 * turns each alternative back into JSON and passes the text to Files::WriteAtomic.
 */
#include "engine/platform/StoredSettings.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/JsonBounds.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/FloatText.h"

namespace vorn {

namespace {
using Json = nlohmann::ordered_json;

// A value of a type this store does not offer, kept as its JSON text.
struct Foreign {
    std::string json;
    bool operator==(const Foreign&) const = default;
};
using Value = std::variant<int, float, std::string, Foreign>;

struct Store final : EngineModule {
    bool loaded = false;
    std::map<std::string, Value> values;
};

std::string FilePath() {
    return DataFolder::Join(StoredSettings::kFileName);
}

// Unsigned numbers are compared as uint64_t first: read as int64_t, 18446744073709551615 would
// become -1 and pass the range test below.
bool FitsInt(const Json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max());
    return v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
           v.get<int64_t>() <= std::numeric_limits<int>::max();
}

bool Parse(const std::string& text, std::map<std::string, Value>& out) {
    if (JsonNestingFault(text)) return false;
    // With exceptions turned off, broken text gives a discarded value, which is not an object, so
    // the next check catches it together with a root of the wrong kind.
    Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    for (auto& [key, v] : doc.items()) {
        if (v.is_string()) {
            out[key] = v.get<std::string>();
        } else if (FitsInt(v)) {
            out[key] = static_cast<int>(v.get<int64_t>());
        } else if (v.is_number_float()) {
            out[key] = static_cast<float>(v.get<double>());
        } else {
            // Booleans, null, arrays and objects land here, and so do whole numbers past the int
            // range: 5000000000 is kept as text for GetInt64 and Flush.
            out[key] = Foreign{v.dump()};
        }
    }
    return true;
}

// A missing file counts as success with `present` false, so a first run starts empty without
// turning to the backup.
bool TryLoad(const std::string& path, std::map<std::string, Value>& out, bool& present) {
    ReadResult file = Files::ReadAll(path);
    present = !file.Missing();
    if (file.Missing()) return true;
    if (!file.Ok()) {
        Log::Error("stored settings: " + file.error);
        return false;
    }
    if (!Parse(file.data, out)) {
        Log::Error("stored settings: " + path + " is damaged");
        return false;
    }
    return true;
}

// A damaged file is kept aside (it is not ours to throw away) and the backup is used if it reads.
void Load(Store& store) {
    // Set before reading, so a load that fails is not tried again on each access.
    store.loaded = true;
    std::string path = FilePath();
    bool present = false;
    if (TryLoad(path, store.values, present)) return;
    std::string aside = path + ".damaged";
    if (Files::Copy(path, aside)) Log::Error("stored settings: the damaged file was kept as " + aside);
    store.values.clear();
    bool backupPresent = false;
    // TryLoad also succeeds when there is no backup, so backupPresent tells a real restore from
    // finding nothing.
    if (TryLoad(Files::BackupPath(path), store.values, backupPresent) && backupPresent) {
        Log::Warn("stored settings: restored from the backup");
        return;
    }
    store.values.clear();
}

Store& Loaded() {
    Store& store = RuntimeState<Store>("the stored settings");
    if (!store.loaded) Load(store);
    return store;
}

// Null means that the key is absent or holds another type. The pointer leads into the map, so it
// must not be kept past a later set or delete of that key.
template <class T>
const T* Find(const std::string& key) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

int StoredSettings::GetInt(const std::string& key, int defaultValue) {
    const int* v = Find<int>(key);
    return v ? *v : defaultValue;
}

int64_t StoredSettings::GetInt64(const std::string& key, int64_t defaultValue) {
    if (const int* v = Find<int>(key)) return *v;
    // Past the int range the store keeps the number as its JSON text.
    const Foreign* text = Find<Foreign>(key);
    if (!text) return defaultValue;
    Json v = Json::parse(text->json, nullptr, false);
    // A number above the int64_t maximum, from 9223372036854775808 on, would turn negative in the
    // cast, so it reads as the default.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()) ? int64_t(v.get<uint64_t>())
                                                                                  : defaultValue;
    return v.is_number_integer() ? v.get<int64_t>() : defaultValue;
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) {
    if (const float* v = Find<float>(key)) return *v;
    // A number written in the file without a decimal point, such as 24, is loaded as an int. Large
    // ints can be rounded here: 16777217 reads as 16777216.
    if (const int* v = Find<int>(key)) return static_cast<float>(*v);
    return defaultValue;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : defaultValue;
}

bool StoredSettings::HasKey(const std::string& key) {
    return Loaded().values.count(key) > 0;
}

// Assigning replaces the whole variant, so a key takes the type of its last setter; GetString on
// it then returns the default.
void StoredSettings::SetInt(const std::string& key, int value) {
    Loaded().values[key] = value;
}
void StoredSettings::SetInt64(const std::string& key, int64_t value) {
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        Loaded().values[key] = static_cast<int>(value);
    else
        Loaded().values[key] = Foreign{std::to_string(value)};
}
// JSON has no form for NaN or infinity: Flush writes such a float as null, which loads as Foreign
// and reads as the default.
void StoredSettings::SetFloat(const std::string& key, float value) {
    Loaded().values[key] = value;
}
void StoredSettings::SetString(const std::string& key, std::string value) {
    Loaded().values[key] = std::move(value);
}
void StoredSettings::DeleteKey(const std::string& key) {
    Loaded().values.erase(key);
}

bool StoredSettings::Flush() {
    Json doc = Json::object();
    // The map iterates in key order and ordered_json keeps insertion order, so the same values
    // give the same text on each flush.
    for (auto& [key, value] : Loaded().values) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = ShortestDouble(*f);
        else if (auto* s = std::get_if<std::string>(&value))
            doc[key] = *s;
        else
            doc[key] = Json::parse(std::get<Foreign>(value).json);
    }
    std::string text;
    try {
        text = doc.dump(2);
    } catch (const Json::exception& e) {
        // Only text that is not UTF-8 gets here; the store on disk stays as it was.
        Log::Error(std::string("stored settings: cannot encode: ") + e.what());
        return false;
    }
    std::string error;
    // A failed write leaves the values in memory as they are, so a later Flush can try again.
    if (!Files::WriteAtomic(FilePath(), text + "\n", &error)) {
        Log::Error("stored settings: " + error);
        return false;
    }
    return true;
}

}  // namespace vorn
