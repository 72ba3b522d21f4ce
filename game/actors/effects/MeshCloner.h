#pragma once
// Standalone copies of what an object looks like, for pieces that leave their owner: dropped
// armour, broken limbs. A copy keeps the look of the moment whatever the original does next,
// and has its own material, so it can be tinted or faded alone.
namespace vorn {
class MovieClip;
class Object;
}  // namespace vorn

namespace vorn::game {

class MeshCloner {
public:
    // A copy of the object's own look (its sprite, or its clip's current frame) at its position
    // (depth 0) and rotation with its local scale, free of any parent. Null when it draws nothing.
    static Object* CloneMesh(Object& object);
    // The same copy under a new empty object at the middle of what it shows, so it turns about
    // its middle. Null when it draws nothing.
    static Object* GetCenteredMesh(Object& object);
    // One part of a clip with the parts under it, as it looks now.
    static Object* CloneChildMesh(MovieClip& clip, int part);
    static Object* GetCenteredChildMesh(MovieClip& clip, int part);
};

}  // namespace vorn::game
