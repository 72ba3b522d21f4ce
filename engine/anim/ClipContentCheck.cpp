// The clips' part of the content check: every clip source under clips/ expands without fault,
// every movie clip in scenes and templates names a sequence its clip has, and every component
// that uses the clip on its object (a ClipUser) is checked against it.
#include <string>

#include "engine/anim/ClipAssetRef.h"
#include "engine/anim/ClipCheck.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Object.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/ContentPaths.h"

namespace vorn {

namespace {

std::string PathBelow(const Object& object, const Object& root) {
    std::string path = object.Name();
    for (const Object* o = object.ParentObject(); o && o != root.ParentObject(); o = o->ParentObject())
        path = o->Name() + "/" + path;
    return path;
}

void CheckTree(const Object& object, const Object& root, const std::string& file, ContentFaults& faults) {
    for (const auto& c : object.Components()) {
        ContentFault place{file, PathBelow(object, root), c->Type().name, "", ""};
        if (auto* clip = dynamic_cast<const MovieClip*>(c.get())) CheckMovieClip(*clip, place, faults);
        auto* user = dynamic_cast<const ClipUser*>(c.get());
        if (!user) continue;
        const MovieClip* clip = object.GetComponentInParent<MovieClip>();
        const ClipAsset* asset = clip ? clip->clip.Get() : nullptr;
        if (!asset) {
            if (!clip) {
                place.message = "uses a movie clip, but neither its object nor a parent has one";
                faults.Add(place);
            }
            continue;  // an asset that does not load is reported with the clip
        }
        ClipCheck check(*asset, place, faults);
        user->CheckClipUse(check);
    }
    for (const auto& child : object.Children()) CheckTree(*child, root, file, faults);
}

void CheckClips(ContentCheckContext& context) {
    // Sources nothing refers to yet are checked too; their faults are reported as they load.
    std::string summary;
    for (const std::string& path : ContentPaths::List("clips", ".clip.json"))
        context.cache.Asset(ClipAssetRef::kKind, path, &summary);
    for (Object* root : context.runtime.TemplateStore().RootObjects()) {
        const std::string* file = context.cache.TemplatePath(root);
        CheckTree(*root, *root, file ? *file : std::string(), context.faults);
    }
}

const ContentCheckerRegistration s_ClipChecker("clips", CheckClips);

}  // namespace

}  // namespace vorn
