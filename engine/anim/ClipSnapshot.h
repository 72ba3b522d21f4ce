#pragma once
// A standalone copy of the current look of a clip, or of one part with the parts under it:
// dropped limbs and armour. The copy is a new top-level object at depth 0 that draws the same
// pictures in the same places and keeps that pose whatever the clip does next. It sits at the
// middle of what it shows (or at the part's origin), carrying the clip object's scale, so it
// turns about its middle and giving it the clip object's scale again changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipAsset.h"
#include "engine/render/Renderer.h"

namespace vorn {

class MovieClip;
class Object;
class Picture;

// It draws in the clip's sorting layer and order, with its own copy of the clip's material that
// reads the colour's fourth channel as opacity, so a dropped limb can fade without flashing.
class ClipSnapshot : public Renderer {
    VORN_COMPONENT(ClipSnapshot, Renderer)
public:
    struct Piece {
        int picture = -1;
        Affine2 local;  // picture space to the snapshot object's space
        Color color;
    };

    Color color{1, 1, 1, 1};  // multiplies every piece; fade it out by its fourth channel

    const ClipAsset* Asset() const { return m_Asset.get(); }
    const std::vector<Piece>& Pieces() const { return m_Pieces; }
    // Extent of the pieces in the snapshot object's own space.
    Vec2 BoundsMin() const { return m_Min; }
    Vec2 BoundsMax() const { return m_Max; }

    void VisitFields(FieldVisitor& v) override;
    void Assign(std::shared_ptr<const ClipAsset> asset, std::vector<std::shared_ptr<Picture>> pictures,
                std::vector<Piece> pieces);
    void Draw(DrawContext& context) override;

private:
    std::shared_ptr<const ClipAsset> m_Asset;
    std::vector<std::shared_ptr<Picture>> m_Pictures;
    std::vector<Piece> m_Pieces;
    Vec2 m_Min{}, m_Max{};
};

struct SnapshotOptions {
    bool withChildren = true;  // a part's snapshot takes the parts under it too
    bool centred = true;       // at the middle of its bounds; otherwise at the part's (clip's) origin
};

// Nothing when the part does not exist or nothing of it is visible.
Object* SnapshotPart(MovieClip& clip, int part, const SnapshotOptions& options = {});
Object* SnapshotClip(MovieClip& clip, const SnapshotOptions& options = {});

}  // namespace vorn
