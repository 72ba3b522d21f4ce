/*
 * Loads the project's layer matrix for the game, and separately registers a content check that
 * parses the same file and reports what is wrong with it.
 */
#include "engine/physics/ProjectLayers.h"

#include "engine/core/Log.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

// False means either that no content root has the file or that LoadFile failed.
bool LoadProjectLayers(PhysicsLayers& layers) {
    auto file = ContentPaths::Find(kPhysicsLayersPath);
    if (!file) return false;
    return layers.LoadFile(file->string());
}

namespace {
ContentCheckerRegistration s_CheckLayers("physics layers", [](ContentCheckContext& context) {
    auto file = ContentPaths::Find(kPhysicsLayersPath);
    if (!file) return;
    std::string text, error;
    // A local matrix takes the parse, so checking never alters the layers in use. A missing file
    // was already accepted above, as the matrix is optional.
    PhysicsLayers layers;
    if (!ReadTextFile(*file, text))
        error = "cannot be read";
    else if (layers.Parse(text, error))
        return;
    ContentFault fault;
    fault.file = kPhysicsLayersPath;
    fault.message = error;
    context.faults.Add(std::move(fault));
});
}  // namespace

}  // namespace vorn
