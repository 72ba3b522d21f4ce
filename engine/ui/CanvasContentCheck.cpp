// The content check's canvas rule: a camera canvas covers the whole view, so one placed inside
// another canvas draws its children over the view instead of in its own box (a bar on a panel
// shrinks to a dot at the centre). Inside a canvas only a world canvas may stand.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentJson.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {

using nlohmann::json;

// The index of the object's camera canvas among its components, or -1.
int CameraCanvasIndex(const json& object, bool& anyCanvas) {
    anyCanvas = false;
    auto components = object.find("components");
    if (components == object.end() || !components->is_array()) return -1;
    for (size_t i = 0; i < components->size(); ++i) {
        const json& component = (*components)[i];
        if (!component.is_object() || component.value("class", "") != "UI::Canvas") continue;
        anyCanvas = true;
        const json* fields = component.contains("fields") ? &component["fields"] : nullptr;
        bool world = fields && fields->is_object() && fields->value("renderMode", "") == "World";
        if (!world) return static_cast<int>(i);
    }
    return -1;
}

void WalkObjects(const json& list, const std::string& file, const std::string& parentPath, bool insideCanvas,
                 ContentFaults& faults);

void WalkObject(const json& object, const std::string& file, const std::string& path, bool insideCanvas,
                ContentFaults& faults) {
    if (!object.is_object()) return;  // the loader reports the shape
    bool anyCanvas = false;
    int camera = CameraCanvasIndex(object, anyCanvas);
    if (insideCanvas && camera >= 0)
        faults.Add({file, path, "UI::Canvas", "components[" + std::to_string(camera) + "]",
                    "a camera canvas inside another canvas covers the whole view, not its box; "
                    "draw on the outer canvas or make it a world canvas"});
    if (auto children = object.find("children"); children != object.end())
        WalkObjects(*children, file, path, insideCanvas || anyCanvas, faults);
}

void WalkObjects(const json& list, const std::string& file, const std::string& parentPath, bool insideCanvas,
                 ContentFaults& faults) {
    if (!list.is_array()) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const json& object = list[i];
        std::string name = object.is_object() && object.contains("name") && object["name"].is_string()
                               ? object["name"].get<std::string>()
                               : "[" + std::to_string(i) + "]";
        WalkObject(object, file, parentPath.empty() ? name : parentPath + "/" + name, insideCanvas, faults);
    }
}

ContentCheckerRegistration s_CanvasCheck("nested canvases", [](ContentCheckContext& context) {
    // Files that do not parse were reported by the loaders already.
    ContentFaults ignored(false);
    for (const char* folder : {"scenes", "templates"})
        for (const std::string& file : ContentPaths::List(folder, ".json")) {
            json document;
            if (ReadContentJson(file, document, ignored) != ContentReadResult::Ok || !document.is_object())
                continue;
            if (document.contains("objects"))
                WalkObjects(document["objects"], file, "", false, context.faults);
            else
                WalkObject(document, file, document.value("name", ""), false, context.faults);
        }
});

}  // namespace

}  // namespace vorn
