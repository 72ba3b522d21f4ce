#pragma once
// Animator controllers as content: JSON files under content/animators/, loaded through the
// asset cache (kind "animator") and shared by every animator that names them.
//
// {
//   "flags": {"Show": false},
//   "defaultState": "Hidden",                      (the first state when absent)
//   "states": [{
//     "name": "Show", "duration": 0.5, "loop": false, "speed": 1, "sequence": "Idle",
//     "tracks": [{"path": "Panel", "property": "position", "curve": "smooth", "relative": false,
//                 "keys": [[0, [0, -300]], [0.5, [0, 0]]]}],
//     "events": [{"time": 0.5, "method": "Trigger_AfterShow", "arg": 1}],
//     "transitions": [{"to": "Idle", "onEnd": true}, {"to": "Hide", "when": {"Show": false}}]
//   }],
//   "anyState": [{"to": "Glow", "when": {"Glow": true}}]
// }
//
// Properties: position (x, y), rotation (degrees), scale (x, y), color (r, g, b, a), alpha, fill,
// active (true/false, always stepped). Curves: linear (default), step, smooth. A relative track
// adds its keys to the value the object had when the animator bound (scales multiply). A state
// with a "sequence" plays it on the object's movie clip and ends with a pass of it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/AssetRefs.h"

namespace vorn {

// Null with a message naming the source and the field on bad content.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view json,
                                                                  const std::string& source,
                                                                  std::string& error);

class AnimatorLibrary {
public:
    // A controller by content path through the runtime's asset cache; null (reported) when
    // the file is missing or bad.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
};

// Designer field holding an animator controller by its content path.
class AnimatorControllerRef : public ContentAssetRef {
public:
    const char* AssetKind() const override { return "animator"; }
    const std::shared_ptr<const AnimatorController>& Get() const;
    // A controller made in code; the path becomes its source name.
    void Set(std::shared_ptr<const AnimatorController> controller);
    void CopyFrom(const AssetRefBase& other) override;
    std::string Verify() const override;

protected:
    void OnPathChanged() override {
        m_Controller.reset();
        m_Serial = 0;
        m_Fixed = false;
    }

private:
    mutable std::shared_ptr<const AnimatorController> m_Controller;
    mutable uint64_t m_Serial = 0;
    bool m_Fixed = false;  // set in code, not loaded
};

}  // namespace vorn
