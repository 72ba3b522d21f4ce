#pragma once
// Reads one JSON object of a parameter file, checks every value as it is taken, and words each
// problem with the file name and the full field path. Finish() rejects fields nobody asked for,
// so a misspelt field is an error instead of a silently ignored setting.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vorn::synth {

class ParamReader {
public:
    // `node` must outlive the reader; a non-object node is reported at once.
    ParamReader(const nlohmann::json& node, const std::string& file, std::string path);

    const std::string& Path() const { return m_Path; }
    std::string FieldPath(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailAt(const std::string& fieldPath, const std::string& message) const;

    bool Has(const std::string& key) const;
    double Number(const std::string& key, double fallback, double min, double max);
    double RequiredNumber(const std::string& key, double min, double max);
    std::optional<double> OptionalNumber(const std::string& key, double min, double max);
    int Integer(const std::string& key, int fallback, int min, int max);
    bool Bool(const std::string& key, bool fallback);
    std::string RequiredString(const std::string& key);
    std::optional<std::string> OptionalString(const std::string& key);
    // Index of the value among `names`; `fallback` when the field is absent.
    int Choice(const std::string& key, int fallback, std::initializer_list<const char*> names);

    std::optional<ParamReader> OptionalChild(const std::string& key);
    std::vector<ParamReader> ObjectArray(const std::string& key);
    std::vector<std::string> StringArray(const std::string& key);
    // An object whose members are objects (name -> reader), in key order.
    std::vector<std::pair<std::string, ParamReader>> ObjectMembers(const std::string& key);
    // An object whose members are strings.
    std::vector<std::pair<std::string, std::string>> StringMembers(const std::string& key);
    // This object's own members, each a string or a list of strings (long text split into
    // lines), the list joined with spaces.
    std::vector<std::pair<std::string, std::string>> OwnTextMembers();

    void Finish() const;

private:
    const nlohmann::json* Take(const std::string& key);
    [[noreturn]] void WrongType(const std::string& key, const char* expected) const;
    std::string Join(const std::string& key) const;

    const nlohmann::json* m_Node;
    const std::string* m_File;
    std::string m_Path;
    std::set<std::string> m_Seen;
};

}  // namespace vorn::synth
