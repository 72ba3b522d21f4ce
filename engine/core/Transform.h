#pragma once
// Position, rotation about z and scale of an object, relative to its parent. z is used for
// drawing order and depth only; rotation is about the z axis in degrees.
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace vorn {

class Object;
class Transform;

// Keeps something derived from a transform's world pose (a physics body) and is told when that
// may have changed: the transform or one of its ancestors moved, or its object changed layer.
class TransformWatcher {
public:
    // True when the watcher took note; the transform then stays quiet until ClearMoved.
    virtual bool OnTransformMoved(Transform& transform) = 0;
    virtual void OnTransformGone(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(Object& owner) : m_Owner(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& Owner() const { return m_Owner; }

    // Setting the value a transform already has is no change: nothing downstream is told.
    Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 p) {
        if (SameBits(p, m_LocalPosition)) return;
        m_LocalPosition = p;
        Changed();
    }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) {
        if (SameBits(degrees, m_LocalRotation)) return;
        m_LocalRotation = degrees;
        Changed();
    }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 s) {
        if (SameBits(s, m_LocalScale)) return;
        m_LocalScale = s;
        Changed();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain; a negative x means the object faces the other way.
    Vec3 LossyScale() const;

    Affine2 LocalMatrix() const {
        return Affine2::TRS(m_LocalPosition.xy(), m_LocalRotation, m_LocalScale.xy());
    }
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    Transform* Parent() const;
    // keepWorldPose keeps the world position, rotation and scale; otherwise the local values stay.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Grows with every change of any transform, so a cache of world poses (the physics bodies)
    // can tell cheaply that nothing moved since it last looked.
    static uint64_t ChangeCount() { return s_ChangeCount; }

    // One watcher at a time, counted: each Watch is undone by one Unwatch.
    void Watch(TransformWatcher& watcher);
    void Unwatch();
    TransformWatcher* Watcher() const { return m_Watcher; }
    // The watcher has caught up with this transform; the next move tells it again.
    void ClearMoved() { m_MoveNoted = false; }
    // Tells the watchers of this transform and of everything below it.
    void NotifyMoved();

private:
    // Bit for bit, so a -0 replacing a 0 (or a NaN its twin) still counts as a change.
    static bool SameBits(float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    }
    static bool SameBits(Vec3 a, Vec3 b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
    }
    void Changed() {
        ++s_ChangeCount;
        NotifyMoved();
    }

    static inline uint64_t s_ChangeCount = 0;
    Object& m_Owner;
    Vec3 m_LocalPosition{};
    float m_LocalRotation = 0;
    Vec3 m_LocalScale{1, 1, 1};
    TransformWatcher* m_Watcher = nullptr;
    int m_WatchCount = 0;
    bool m_MoveNoted = false;
};

}  // namespace vorn
