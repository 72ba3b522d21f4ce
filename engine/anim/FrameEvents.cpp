/*
 * Stores callbacks by frame number and calls the matching ones when Fire is given a frame. An
 * entry holds either a registered named method or the bytes of a member pointer with a thunk that
 * restores it. Removal only marks entries dead, and they are erased once no Fire is running, so a
 * callback can add or remove others without shifting the entries being walked.
 */
#include "engine/anim/FrameEvents.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace vorn {

bool FrameEvents::Add(int frame, Component& owner, std::string_view methodName) {
    const NamedMethod* method = owner.Type().FindMethod(methodName);
    if (!method) {
        Log::Error("frame event: " + owner.Type().name + " has no method '" + std::string(methodName) + "'");
        return false;
    }
    Entry e;
    e.frame = frame;
    e.owner = Ref<Component>(&owner);
    e.named = method;
    return Insert(std::move(e));
}

bool FrameEvents::Insert(Entry e) {
    for (const Entry& x : m_Entries) {
        // Dead entries do not count as duplicates, so a callback can remove itself and register
        // again during Fire.
        if (x.dead || x.frame != e.frame || x.owner.Get() != e.owner.Get()) continue;
        // Comparing whole byte arrays works because unused bytes start at zero. A named entry
        // matches only a named one, so the same method given both ways counts as two.
        if (e.named ? x.named == e.named : (!x.named && x.thunk == e.thunk && x.method == e.method))
            return false;
    }
    m_Entries.push_back(std::move(e));
    return true;
}

void FrameEvents::Remove(const Component& owner, int frame) {
    for (Entry& e : m_Entries) {
        if (e.owner.Get() == &owner && (frame < 0 || e.frame == frame)) {
            e.dead = true;
            m_HasDead = true;
        }
    }
    if (m_Firing == 0) Compact();
}

void FrameEvents::Clear() {
    for (Entry& e : m_Entries) e.dead = true;
    m_HasDead = !m_Entries.empty();
    if (m_Firing == 0) Compact();
}

size_t FrameEvents::Count() const {
    return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) {
        // An entry whose owner is gone stays in the list until Fire reaches its frame, so it has
        // to be filtered out here.
        return !e.dead && e.owner.Get() && !e.owner->IsRemoved();
    }));
}

void FrameEvents::Fire(int frame) {
    ++m_Firing;
    const size_t count = m_Entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Index access on purpose: a callback may register more and grow the vector.
        if (m_Entries[i].dead || m_Entries[i].frame != frame) continue;
        Component* owner = m_Entries[i].owner.Get();
        if (!owner || owner->IsRemoved()) {
            m_Entries[i].dead = true;
            m_HasDead = true;
            continue;
        }
        if (const NamedMethod* named = m_Entries[i].named) {
            (*named)(*owner, {});
        } else {
            // Copied out first: the callback may grow the vector, and the thunk takes the bytes by
            // reference.
            Thunk thunk = m_Entries[i].thunk;
            MethodBytes method = m_Entries[i].method;
            thunk(*owner, method);
        }
    }
    // When calls to Fire nest, only the outermost one may erase.
    if (--m_Firing == 0) Compact();
}

void FrameEvents::Compact() {
    if (!m_HasDead) return;
    std::erase_if(m_Entries, [](const Entry& e) { return e.dead; });
    m_HasDead = false;
}

}  // namespace vorn
