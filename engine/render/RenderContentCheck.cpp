// The drawing module's part of the content check: pictures the rasteriser cannot draw, PNGs
// that do not decode, material files, the sorting layer list, and sorting layer names in scenes
// and templates that are not in that list.
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SvgCheck.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {

// Path and field stay empty for faults that concern a file as a whole.
void Add(ContentCheckContext& context, std::string file, std::string message, std::string objectPath = {},
         std::string field = {}) {
    ContentFault fault;
    fault.file = std::move(file);
    fault.objectPath = std::move(objectPath);
    fault.field = std::move(field);
    fault.message = std::move(message);
    context.faults.Add(std::move(fault));
}

// One SVG can add several faults, one per problem, while a PNG adds at most one. A listed path
// that no longer resolves to a file is skipped.
void CheckPictures(ContentCheckContext& context) {
    for (const std::string& path : ContentPaths::List("pictures", ".svg")) {
        auto file = ContentPaths::Find(path);
        if (!file) continue;
        for (const SvgProblem& p : CheckSvgFile(file->string())) {
            std::string where = "line " + std::to_string(p.line) + ": ";
            if (!p.element.empty()) where += "<" + p.element + ">: ";
            Add(context, path, where + p.message);
        }
    }
    for (const std::string& path : ContentPaths::List("pictures", ".png")) {
        auto file = ContentPaths::Find(path);
        if (!file) continue;
        // The decode is only a test, so the surface is freed at once.
        if (SDL_Surface* surface = IMG_Load(file->string().c_str()))
            SDL_FreeSurface(surface);
        else
            Add(context, path, std::string("does not decode as a PNG: ") + IMG_GetError());
    }
}

void CheckMaterials(ContentCheckContext& context) {
    for (const std::string& path : ContentPaths::List("materials", ".json")) {
        std::string error;
        // The loaded material is dropped; only the error text matters here.
        if (!MaterialCache::Load(path, error)) Add(context, path, error);
    }
}

// Walks a scene or template file for "sortingLayer" values.
void CheckLayerNames(ContentCheckContext& context, const SortingLayers& layers, const std::string& file,
                     const nlohmann::json& node, const std::string& jsonPath, const std::string& objectPath) {
    if (node.is_object()) {
        std::string here = objectPath;
        // Only a node with both a string name and components counts as an object and extends the
        // path. A child "Arm" under "Body" is reported as "Body/Arm", while other named nodes
        // leave the path as it is.
        if (auto name = node.find("name");
            name != node.end() && name->is_string() && node.contains("components"))
            here =
                objectPath.empty() ? name->get<std::string>() : objectPath + "/" + name->get<std::string>();
        for (auto& [key, value] : node.items()) {
            // Spells out where the value sits, as in "children[0].components[1].sortingLayer"; a
            // key at the root gets no leading dot.
            std::string path = jsonPath.empty() ? key : jsonPath + "." + key;
            // A known layer name, or a value that is not a string, falls through to the recursive
            // call, which does nothing for plain values and descends into objects and arrays.
            if (key == "sortingLayer" && value.is_string() && layers.IndexOf(value.get<std::string>()) < 0)
                Add(context, file,
                    "sorting layer '" + value.get<std::string>() + "' is not in " +
                        SortingLayers::kProjectFile,
                    here, path);
            else
                CheckLayerNames(context, layers, file, value, path, here);
        }
    } else if (node.is_array()) {
        // Elements keep the object path of the node that holds the array; only the JSON path gains
        // an index.
        for (size_t i = 0; i < node.size(); ++i)
            CheckLayerNames(context, layers, file, node[i], jsonPath + "[" + std::to_string(i) + "]",
                            objectPath);
    }
}

void CheckSortingLayers(ContentCheckContext& context) {
    // Without a list the game draws everything on "Normal", so only other names are faults.
    SortingLayers layers = SortingLayers::FallbackList();
    if (auto file = ContentPaths::Find(SortingLayers::kProjectFile)) {
        std::string error;
        // With an unreadable list there is nothing to compare names against, so the list itself is
        // the single fault and the scenes are not walked.
        if (!SortingLayers::Load(file->string(), layers, error)) {
            Add(context, SortingLayers::kProjectFile, error);
            return;
        }
    }
    for (const char* folder : {"scenes", "templates"})
        for (const std::string& path : ContentPaths::List(folder, ".json")) {
            auto found = ContentPaths::Find(path);
            std::string text;
            // Files that fail to parse are reported by the scene loader.
            if (!found || !ReadTextFile(*found, text) || JsonNestingFault(text)) continue;
            // With exceptions turned off, a syntax error yields a discarded value instead of a
            // throw, so one broken file does not end the check. The nesting test comes first
            // because both this parse result and the walk over it can go as deep as the text does.
            nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
            if (!document.is_discarded()) CheckLayerNames(context, layers, path, document, "", "");
        }
}

// These static objects hand each check to the registry under its name during static
// initialisation, so no code here calls the checks directly.
ContentCheckerRegistration s_Pictures("pictures", CheckPictures);
ContentCheckerRegistration s_Materials("materials", CheckMaterials);
ContentCheckerRegistration s_SortingLayers("sorting layers", CheckSortingLayers);

}  // namespace

}  // namespace vorn
