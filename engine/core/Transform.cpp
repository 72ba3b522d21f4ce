/*
 * Derives world position, rotation and scale by walking up the parent chain on each call, and
 * converts world values back to local ones through the same parents. The links and the owning
 * child lists live on the Objects and are edited here: sibling moves reorder one list, while
 * SetParent carries the owning pointer from one list to another, then restores the pose, reports
 * the move and updates the active state. Move reports walk down the subtree, since a parent's move
 * also moves its descendants.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace vorn {

namespace {
float SafeDivide(float a, float b) {
    // A zero scale has no inverse, so the value passes through undivided instead of becoming
    // infinite or NaN.
    return b == 0 ? a : a / b;
}
}  // namespace

Transform::~Transform() {
    if (m_Watcher) m_Watcher->OnTransformGone(*this);
}

void Transform::Watch(TransformWatcher& watcher) {
    // There is one watcher pointer, so the latest caller replaces an earlier one; the count only
    // tells how many Unwatch calls it takes to clear it.
    m_Watcher = &watcher;
    ++m_WatchCount;
}

void Transform::Unwatch() {
    if (m_WatchCount > 0 && --m_WatchCount > 0) return;
    m_WatchCount = 0;
    m_Watcher = nullptr;
    m_MoveNoted = false;
}

void Transform::NotifyMoved() {
    // Once the watcher returns true it isn't called again until m_MoveNoted is cleared. Children
    // are still visited, as each has its own watcher and flag.
    if (m_Watcher && !m_MoveNoted) m_MoveNoted = m_Watcher->OnTransformMoved(*this);
    for (auto& child : m_Owner.m_Children) child->m_Transform.NotifyMoved();
}

Transform* Transform::Parent() const {
    Object* p = m_Owner.m_Parent;
    return p ? &p->m_Transform : nullptr;
}

Affine2 Transform::LocalToWorld() const {
    Transform* p = Parent();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
    Transform* p = Parent();
    if (!p) return m_LocalPosition;
    Affine2 m = LocalToWorld();
    // The 2D matrix carries no z, so depth is worked out apart: parent z 5, parent scale 2 and
    // local z 3 give 11.
    return {m.tx, m.ty, p->Position().z + m_LocalPosition.z * p->LossyScale().z};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = Parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    Vec2 local = p->WorldToLocal().Apply(world.xy());
    // Inverse of the depth rule in Position: (11 - 5) / 2 gives back 3.
    float z = SafeDivide(world.z - p->Position().z, p->LossyScale().z);
    SetLocalPosition({local.x, local.y, z});
}

float Transform::Rotation() const {
    Transform* p = Parent();
    return p ? p->Rotation() + m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(float worldDegrees) {
    Transform* p = Parent();
    SetLocalRotation(p ? worldDegrees - p->Rotation() : worldDegrees);
}

Vec3 Transform::LossyScale() const {
    Transform* p = Parent();
    if (!p) return m_LocalScale;
    Vec3 ps = p->LossyScale();
    return {ps.x * m_LocalScale.x, ps.y * m_LocalScale.y, ps.z * m_LocalScale.z};
}

int Transform::ChildCount() const {
    return static_cast<int>(m_Owner.m_Children.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &m_Owner.m_Children[static_cast<size_t>(index)]->m_Transform;
}

namespace {
std::vector<std::unique_ptr<Object>>* SiblingList(Object& o) {
    if (o.ParentObject())
        return const_cast<std::vector<std::unique_ptr<Object>>*>(&o.ParentObject()->Children());
    // Roots() closes any holes first, so the indexes used by the sibling methods count real
    // objects only.
    if (o.GetScene()) return const_cast<std::vector<std::unique_ptr<Object>>*>(&o.GetScene()->Roots());
    return nullptr;
}
}  // namespace

int Transform::SiblingIndex() const {
    auto* list = SiblingList(m_Owner);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &m_Owner) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = SiblingList(m_Owner);
    if (!list || list->empty()) return;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto item = std::move((*list)[static_cast<size_t>(from)]);
    list->erase(list->begin() + from);
    // The index is the final place, counted after the removal: moving A to 2 in [A, B, C] leaves
    // [B, C], then gives [B, C, A].
    list->insert(list->begin() + to, std::move(item));
    // Roots remember their slots for TakeRoot, so a reorder must renumber them; children of an
    // object keep no slot.
    if (!m_Owner.m_Parent && m_Owner.m_Scene) m_Owner.m_Scene->RenumberRoots();
}

void Transform::SetAsLastSibling() {
    auto* list = SiblingList(m_Owner);
    if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->m_Owner.m_Children)
            if (child->Name() == head) {
                next = &child->m_Transform;
                break;
            }
        if (!next) return nullptr;
        current = next;
        // "a/b" looks up "a", then continues with "b" below it. Only the first child of a matching
        // name is followed, and an empty path returns this transform.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == Parent()) return;
    // IsChildOf also counts the transform itself, so this refuses self-parenting as well as
    // cycles, which would make the walks up the chain endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + m_Owner.Name() + "' cannot become a child of its own descendant");
        return;
    }
    // Read before detaching, because the world values depend on the old parent chain.
    Vec3 worldPosition = Position();
    float worldRotation = Rotation();
    Vec3 worldScale = LossyScale();

    Runtime* rt = Runtime::TryCurrent();
    Object& self = m_Owner;
    std::unique_ptr<Object> owned;
    if (self.m_Parent) {
        auto& from = self.m_Parent->m_Children;
        for (auto it = from.begin(); it != from.end(); ++it)
            if (it->get() == &self) {
                owned = std::move(*it);
                from.erase(it);
                break;
            }
    } else if (self.m_Scene) {
        owned = self.m_Scene->TakeRoot(self);
    }
    // The object was in no list that owns it; nothing has been changed yet, so stopping here is
    // harmless.
    if (!owned) return;
    ++s_ChangeCount;
    bool wasActive = self.m_ActiveInHierarchy;
    if (parent) {
        Object& p = parent->m_Owner;
        self.m_Parent = &p;
        if (self.m_Scene != p.m_Scene) {
            // Each object stores its own scene pointer, so a move between scenes must update the
            // whole subtree.
            std::function<void(Object&)> move = [&](Object& o) {
                o.m_Scene = p.m_Scene;
                for (auto& c : o.m_Children) move(*c);
            };
            move(self);
        }
        p.m_Children.push_back(std::move(owned));
    } else {
        self.m_Parent = nullptr;
        self.m_Scene->AddRoot(std::move(owned));
    }

    if (keepWorldPose) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // World scale 3 under a parent scale of 2 becomes local 1.5, so the product in LossyScale
        // is 3 again.
        m_LocalScale = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                        SafeDivide(worldScale.z, ps.z)};
    }
    // Without keepWorldPose the local values stay put, but the new parent still changes the world
    // pose.
    NotifyMoved();

    // A top-level object has no parent to ask: it counts as under an active one unless it is in
    // the template store.
    bool parentActive =
        parent ? parent->m_Owner.m_ActiveInHierarchy : (self.m_Scene && !self.m_Scene->IsTemplateStore());
    self.RecomputeActive(parentActive);
    // Comes after links and pose are settled, and only on a flip: an active object put under an
    // inactive parent has its tree deactivated.
    if (rt && self.m_ActiveInHierarchy != wasActive) {
        if (self.m_ActiveInHierarchy)
            rt->ActivateTree(self);
        else
            rt->DeactivateTree(self);
    }
}

}  // namespace vorn
