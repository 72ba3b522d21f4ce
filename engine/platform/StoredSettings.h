#pragma once
// A small persistent store of named strings, ints and floats, kept as settings.json in the data
// folder. Setters change memory only; Flush writes the store (atomically, with a backup). Keys
// this version never reads, whatever their type, survive a flush unchanged. The store in memory
// belongs to the current runtime and is read from disk on its first use there, so a new runtime
// sees the file as the next run of the program would.
#include <cstdint>
#include <string>

namespace vorn {

class StoredSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // A key stored with another type reads as the default (an int is accepted as a float).
    static int GetInt(const std::string& key, int defaultValue = 0);
    // A whole number past the int range too (seconds since 1970 after 2038); an int key reads.
    static int64_t GetInt64(const std::string& key, int64_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static bool HasKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    // Stored as a plain int while it fits, so older readers of the key still read it.
    static void SetInt64(const std::string& key, int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);
    static void DeleteKey(const std::string& key);

    // Writes the store to disk; false (with the reason logged) when the write fails, in which
    // case the file on disk is the previous one.
    static bool Flush();
};

}  // namespace vorn
