// The content check's text rule: every string in the content's scenes, templates and data
// assets (markup removed) must be drawable by the game's font, or the player would see gaps.
#include "engine/ui/TextContentCheck.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPaths.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace vorn {

namespace {

using nlohmann::json;

// Joins with append: GCC 12 warns falsely about operator+ chains at -O3.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

std::string Describe(const std::vector<char32_t>& missing) {
    std::string out;
    for (char32_t cp : missing) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        if (!out.empty()) out += ", ";
        out += code;
    }
    return out;
}

// Walks a content file; object names along "objects" and "children" give the object path.
void Walk(const json& value, const std::string& file, const std::string& objectPath, const std::string& field,
          ContentFaults& faults) {
    if (value.is_string()) {
        CheckTextGlyphs(value.get<std::string>(), {file, objectPath, "", field, ""}, faults);
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            Walk(value[i], file, objectPath, Join(field, Join("[", std::to_string(i), "]")), faults);
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            const bool objectList = it.key() == "objects" || it.key() == "children";
            if (!objectList) {
                Walk(it.value(), file, objectPath, field.empty() ? it.key() : Join(field, ".", it.key()),
                     faults);
                continue;
            }
            if (!it.value().is_array()) continue;  // the loader reports the shape
            for (size_t i = 0; i < it.value().size(); ++i) {
                const json& o = it.value()[i];
                std::string name = o.is_object() && o.contains("name") && o["name"].is_string()
                                       ? o["name"].get<std::string>()
                                       : Join("[", std::to_string(i), "]");
                Walk(o, file, objectPath.empty() ? name : Join(objectPath, "/", name), "", faults);
            }
        }
    }
}

ContentCheckerRegistration s_TextCheck("text glyphs", [](ContentCheckContext& context) {
    std::vector<std::string> files = ContentPaths::List("scenes", ".json");
    for (const std::string& f : ContentPaths::List("templates", ".json")) files.push_back(f);
    for (const char* folder : ContentCheck::kDataFolders)
        for (const std::string& f : ContentPaths::List(folder, ".json")) files.push_back(f);
    // Files that do not parse were reported by the loaders already.
    ContentFaults ignored(false);
    for (const std::string& file : files) {
        json document;
        if (ReadContentJson(file, document, ignored) == ContentReadResult::Ok)
            Walk(document, file, "", "", context.faults);
    }
});

}  // namespace

void CheckTextGlyphs(std::string_view text, ContentFault where, ContentFaults& faults) {
    std::vector<char32_t> missing = FontLibrary::MissingGlyphs(StripRichText(text));
    if (missing.empty()) return;
    where.message = Join("the font cannot show ", Describe(missing));
    faults.Add(std::move(where));
}

}  // namespace vorn
