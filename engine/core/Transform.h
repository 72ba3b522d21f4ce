#pragma once
// Position, rotation about z and scale of an object, relative to its parent. z is used for
// drawing order and depth only; rotation is about the z axis in degrees.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace vorn {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& Owner() const { return m_Owner; }

    Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 p) {
        m_LocalPosition = p;
        ++s_ChangeCount;
    }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) {
        m_LocalRotation = degrees;
        ++s_ChangeCount;
    }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 s) {
        m_LocalScale = s;
        ++s_ChangeCount;
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    float Rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain; a negative x means the object faces the other way.
    Vec3 LossyScale() const;

    Affine2 LocalMatrix() const { return Affine2::TRS(m_LocalPosition.xy(), m_LocalRotation, m_LocalScale.xy()); }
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

private:
    static inline uint64_t s_ChangeCount = 0;
    Object& m_Owner;
    Vec3 m_LocalPosition{};
    float m_LocalRotation = 0;
    Vec3 m_LocalScale{1, 1, 1};
};

}  // namespace vorn
