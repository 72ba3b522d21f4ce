#pragma once
// A handle to one part of a live movie clip. A handle to a destroyed clip reads as invalid and
// every call on it does nothing.
#include <string>
#include <string_view>

#include "engine/anim/ClipAsset.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/scene/AssetRefs.h"

namespace vorn {

class MovieClip;
class Object;

class ClipPart {
public:
    ClipPart() = default;
    ClipPart(MovieClip* clip, int index);

    bool Valid() const;
    explicit operator bool() const { return Valid(); }
    MovieClip* Clip() const;
    int Index() const { return m_Index; }
    std::string_view Name() const;

    // Relative to the parent part, at the current frame.
    ClipPose LocalPose() const;
    Vec2 LocalPosition() const { return LocalPose().position; }
    float LocalRotation() const { return LocalPose().rotation; }
    Vec2 LocalScale() const { return LocalPose().scale; }
    Affine2 WorldMatrix() const;
    Vec2 WorldPosition() const;

    bool IsVisible() const;
    void SetVisible(bool visible);
    void ResetVisible();  // back to what the keys say
    // Switches to a named picture (region) of the clip's asset; call Refresh on the clip after.
    bool SetPicture(std::string_view pictureName);
    void ClearPicture();
    void Attach(Object& object, bool keepOffset = true, bool followRotation = false);

    bool operator==(const ClipPart& o) const { return Clip() == o.Clip() && m_Index == o.m_Index; }

private:
    Ref<MovieClip> m_Clip;
    int m_Index = -1;
};

// The live part a content reference names ("clips/zombie.clip.json#Head"), on the given clip;
// invalid, with a warning, when the clip plays another asset or has no such part.
ClipPart ResolveClipPart(MovieClip* clip, const ClipPartRef& ref);

}  // namespace vorn
