/*
 * Gathers the core headers behind one include and forwards the free Instantiate and Destroy calls
 * to whichever runtime is current. The plain overloads only pack their arguments into
 * InstantiateOptions; the template finds its component by position in the source object and takes
 * the same position in the copy.
 */
#pragma once
// Everything game code needs from the core, and the short free functions it calls.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace vorn {

inline Object* Instantiate(const Object& original, const InstantiateOptions& options = {}) {
    return Runtime::Current().Instantiate(original, options);
}
inline Object* Instantiate(const Object& original, Vec3 position, std::optional<float> rotation = {},
                           Transform* parent = nullptr) {
    // The options are filled by position, so this list and the one below depend on the member
    // order of InstantiateOptions.
    return Runtime::Current().Instantiate(original, {position, rotation, parent, true});
}
inline Object* Instantiate(const Object& original, Transform* parent) {
    return Runtime::Current().Instantiate(original, {std::nullopt, std::nullopt, parent, true});
}
// Copies the object holding `original` and returns the matching component of the copy.
template <class T>
T* Instantiate(const T& original, const InstantiateOptions& options = {}) {
    const Object& source = original.Owner();
    // Matching goes by index: if `original` is the third component of its owner, index ends at 2
    // and the copy's third component is returned.
    size_t index = 0;
    for (auto& c : source.Components()) {
        if (c.get() == &original) break;
        ++index;
    }
    Object* copy = Runtime::Current().Instantiate(source, options);
    // Null when nothing was copied or the copy has no component at that index; the cast also gives
    // null if the one there is not a T.
    if (!copy || index >= copy->Components().size()) return nullptr;
    return dynamic_cast<T*>(copy->Components()[index].get());
}
inline void Destroy(Object* object, float delay = 0) { Runtime::Current().Destroy(object, delay); }
inline void Destroy(Component* component) { Runtime::Current().Destroy(component); }

}  // namespace vorn
