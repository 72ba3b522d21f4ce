/*
 * Builds still copies of what an object draws, by two routes: a sprite is copied setting by
 * setting into a new object, while a clip or a part of one goes to the snapshot functions. When an
 * object has both, the sprite is used. For a centred sprite the caller receives the pivot, with
 * the copy as its child.
 */
#include "game/actors/effects/MeshCloner.h"

#include "engine/anim/ClipSnapshot.h"
#include "engine/anim/MovieClip.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

namespace vorn::game {

namespace {

Object* CopySprite(Object& object, const SpriteRenderer& source) {
    Transform& from = object.GetTransform();
    Object* copy = Object::Create(object.Name() + " Mesh");
    Vec3 at = from.Position();
    copy->GetTransform().SetPosition(Vec3(at.x, at.y, 0));
    copy->GetTransform().SetRotation(from.Rotation());
    // Only the local scale is taken, so scaling that the original gets from its parents is not
    // carried over.
    copy->GetTransform().SetLocalScale(from.LocalScale());
    auto* sprite = copy->AddComponent<SpriteRenderer>();
    sprite->picture = source.picture;
    sprite->color = source.color;
    sprite->drawMode = source.drawMode;
    sprite->size = source.size;
    sprite->SetSortingLayerName(source.SortingLayerName());
    sprite->SetSortingOrder(source.SortingOrder());
    // Assigned by value into the new sprite's own material, so tinting or fading the copy leaves
    // the original as it is.
    if (const Material* material = source.ActiveMaterial()) sprite->GetMaterial() = *material;
    return copy;
}

// The middle of a sprite's picture in world space.
Vec2 SpriteMiddle(const Object& copy, const SpriteRenderer& sprite) {
    // Without a picture there are no bounds to measure, so the object's position serves as the
    // middle.
    Picture* picture = sprite.picture.Get();
    if (!picture) return copy.GetTransform().Position().xy();
    const PictureBounds& b = picture->Bounds();
    // Bounds from 0 to 2 across and −1 to 1 up give the local point (1, 0), which the transform
    // then rotates and scales into the world.
    return copy.GetTransform().TransformPoint({(b.left + b.right) * 0.5f, (b.bottom + b.top) * 0.5f});
}

}  // namespace

Object* MeshCloner::CloneMesh(Object& object) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) return CopySprite(object, *sprite);
    if (auto* clip = object.GetComponent<MovieClip>())
        return SnapshotClip(*clip, {.withChildren = true, .centred = false});
    return nullptr;
}

Object* MeshCloner::GetCenteredMesh(Object& object) {
    // The clip is asked first here, so the sprite has to be ruled out to keep the same preference
    // as CloneMesh.
    if (auto* clip = object.GetComponent<MovieClip>(); clip && !object.GetComponent<SpriteRenderer>())
        return SnapshotClip(*clip, {.withChildren = true, .centred = true});
    auto* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite) return nullptr;
    Object* copy = CopySprite(object, *sprite);
    Object* pivot = Object::Create(object.Name() + " Drop");
    // Measured on the copy, not the original, because the two may differ in world scale.
    pivot->GetTransform().SetPosition(Vec3(SpriteMiddle(*copy, *copy->GetComponent<SpriteRenderer>()), 0));
    copy->GetTransform().SetParent(&pivot->GetTransform(), true);
    return pivot;
}

Object* MeshCloner::CloneChildMesh(MovieClip& clip, int part) {
    return SnapshotPart(clip, part, {.withChildren = true, .centred = false});
}

Object* MeshCloner::GetCenteredChildMesh(MovieClip& clip, int part) {
    return SnapshotPart(clip, part, {.withChildren = true, .centred = true});
}

}  // namespace vorn::game
