#pragma once
// Animator controllers as content: JSON files under content/animators/, parsed once and shared.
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
// adds its keys to the value the object had when the animator bound (scales multiply).
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Fields.h"

namespace vorn {

// Null with a message naming the source and the field on bad content.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view json,
                                                                  const std::string& source,
                                                                  std::string& error);

class AnimatorLibrary {
public:
    // Paths are relative to the content folder and may not leave it; each file is parsed once.
    // Errors are logged and give null.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    static std::string ResolvePath(const std::string& path);
};

// Designer field holding an animator controller by its content path.
class AnimatorControllerRef : public AssetRefBase {
public:
    const char* AssetKind() const override { return "animator"; }
    const std::shared_ptr<const AnimatorController>& Get() const;
    void Set(std::shared_ptr<const AnimatorController> controller);
    void CopyFrom(const AssetRefBase& other) override;

protected:
    void OnPathChanged() override { m_Resolved = false; }

private:
    mutable std::shared_ptr<const AnimatorController> m_Controller;
    mutable bool m_Resolved = false;
};

}  // namespace vorn
