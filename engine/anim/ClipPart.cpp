/*
 * Pairs a weakly held clip with a part index and forwards each call to the clip once both prove
 * good. The test runs anew on every call, because the clip may since have been destroyed or given
 * an asset with fewer parts. The handle keeps an index and no name, so after a change of asset it
 * means whichever part has that index.
 */
#include "engine/anim/ClipPart.h"

#include "engine/anim/MovieClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace vorn {

ClipPart::ClipPart(MovieClip* clip, int index) : m_Clip(clip), m_Index(index) {}

MovieClip* ClipPart::Clip() const {
    return m_Clip.Get();
}

bool ClipPart::Valid() const {
    MovieClip* c = m_Clip.Get();
    return c && m_Index >= 0 && m_Index < c->PartCount();
}

std::string_view ClipPart::Name() const {
    // The view points into the asset's own string and must not outlive the asset.
    return Valid() ? std::string_view(Clip()->Asset()->parts[m_Index].name) : "";
}

ClipPose ClipPart::LocalPose() const {
    return Valid() ? Clip()->PartLocalPose(m_Index) : ClipPose{};
}

Affine2 ClipPart::WorldMatrix() const {
    return Valid() ? Clip()->PartWorldMatrix(m_Index) : Affine2{};
}

Vec2 ClipPart::WorldPosition() const {
    // A part's origin is (0, 0) in its own space, so mapping that point gives its place in the
    // world.
    return WorldMatrix().Apply({0, 0});
}

bool ClipPart::IsVisible() const {
    return Valid() && Clip()->IsPartVisible(m_Index);
}

void ClipPart::SetVisible(bool visible) {
    if (Valid()) Clip()->SetPartVisible(m_Index, visible);
}

void ClipPart::ResetVisible() {
    if (Valid()) Clip()->ResetPartVisible(m_Index);
}

bool ClipPart::SetPicture(std::string_view pictureName) {
    return Valid() && Clip()->SetPartPicture(m_Index, pictureName);
}

void ClipPart::ClearPicture() {
    if (Valid()) Clip()->ClearPartPicture(m_Index);
}

void ClipPart::Attach(Object& object, bool keepOffset, bool followRotation) {
    if (Valid()) Clip()->AttachToPart(object, m_Index, keepOffset, followRotation);
}

ClipPart ResolveClipPart(MovieClip* clip, const ClipPartRef& ref) {
    if (!clip || ref.Empty()) return {};
    const ClipAsset* asset = clip->Asset();
    if (!asset) return {};
    // Names such as "Head" can occur in many clips. Without this test, a reference to one clip
    // would quietly pick the like-named part of another.
    if (asset->path != ref.ClipPath()) {
        Log::Warn("part reference '" + ref.Path() + "' on '" + clip->Owner().Name() + "', whose clip is '" +
                  asset->path + "'");
        return {};
    }
    return clip->FindPart(ref.PartName());
}

}  // namespace vorn
