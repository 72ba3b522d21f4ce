/*
 * Freezes what a clip shows at this moment into a new object that draws by itself. Snapshot
 * refreshes the clip's draw pieces, picks the wanted ones, measures them in the world and converts
 * their matrices to the new object's space. The component then owns its list of pieces and shares
 * the asset and pictures, so it no longer needs the clip. Draw maps each piece back through the
 * object's current transform.
 */
#include "engine/anim/ClipSnapshot.h"

#include <cmath>
#include <limits>

#include "engine/anim/MovieClip.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/PictureDraw.h"

namespace vorn {

namespace {

// Climbs the parent indices until a negative one ends the chain. A part counts as being under
// itself.
bool IsUnder(const ClipAsset& a, int part, int ancestor) {
    for (int p = part; p >= 0; p = a.parts[p].parent)
        if (p == ancestor) return true;
    return false;
}

// All four corners are mapped, because under rotation the extremes need not come from min and max.
// For a unit square turned by 45 degrees, one diagonal can collapse to a single x while the other
// spans about 1.41.
void Extend(Vec2& lo, Vec2& hi, const Affine2& m, const ClipPicture& picture) {
    const Vec2 corners[] = {
        picture.min, {picture.max.x, picture.min.y}, picture.max, {picture.min.x, picture.max.y}};
    for (Vec2 c : corners) {
        Vec2 w = m.Apply(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
}

Object* Snapshot(MovieClip& clip, int root, const SnapshotOptions& options) {
    const ClipAsset* asset = clip.Asset();
    if (!asset || root >= asset->PartCount()) return nullptr;
    // Brings in changes of visibility or picture made since the last draw. The pointers in chosen
    // lead into this list and hold only until the next Refresh.
    clip.Refresh();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Starting inside out lets the first corner set both limits.
    Vec2 lo{kInf, kInf}, hi{-kInf, -kInf};
    std::vector<const MovieClip::DrawPiece*> chosen;
    for (const MovieClip::DrawPiece& piece : clip.DrawPieces()) {
        bool take =
            root < 0 || piece.part == root || (options.withChildren && IsUnder(*asset, piece.part, root));
        if (!take) continue;
        chosen.push_back(&piece);
        Extend(lo, hi, piece.world, asset->pictures[piece.picture]);
    }
    if (chosen.empty()) return nullptr;

    Vec2 origin = options.centred
                      ? (lo + hi) * 0.5f
                      : (root >= 0 ? clip.PartWorldMatrix(root) : clip.ClipToWorld()).Apply({0, 0});
    Vec3 scale = clip.GetTransform().LossyScale();
    // A scale near zero has no usable inverse, so both axes fall back to 1.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) scale = {1, 1, 1};
    // Undoes the position and scale the object gets below, so that the object's matrix times the
    // local one gives back the piece's world matrix. With origin (10, 0) and scale 2, the world
    // point (14, 0) becomes (2, 0). The clip's rotation stays inside the pieces.
    const Affine2 toLocal = Affine2::TRS(origin, 0, {scale.x, scale.y}).Inverse();

    Object* object = Object::Create(root >= 0 ? asset->parts[root].name : clip.Owner().Name());
    object->GetTransform().SetPosition(Vec3(origin, 0));
    object->GetTransform().SetLocalScale({scale.x, scale.y, 1});
    auto* snapshot = object->AddComponent<ClipSnapshot>();
    snapshot->SetSortingLayerName(clip.SortingLayerName());
    snapshot->SetSortingOrder(clip.SortingOrder());
    // A copy, since setting the shader on the clip's own material would change the clip as well.
    auto material = clip.ActiveMaterial() ? std::make_shared<Material>(*clip.ActiveMaterial())
                                          : std::make_shared<Material>();
    material->SetShader(Shader::Sprite);
    snapshot->SetSharedMaterial(std::move(material));
    std::vector<ClipSnapshot::Piece> pieces;
    pieces.reserve(chosen.size());
    for (const MovieClip::DrawPiece* piece : chosen)
        pieces.push_back({piece->picture, toLocal * piece->world, piece->color});
    snapshot->Assign(clip.clip.Shared(), clip.Pictures(), std::move(pieces));
    return object;
}

}  // namespace

void ClipSnapshot::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("color", color);
}

void ClipSnapshot::Assign(std::shared_ptr<const ClipAsset> asset,
                          std::vector<std::shared_ptr<Picture>> pictures, std::vector<Piece> pieces) {
    m_Asset = std::move(asset);
    m_Pictures = std::move(pictures);
    m_Pieces = std::move(pieces);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    m_Min = {kInf, kInf};
    m_Max = {-kInf, -kInf};
    for (const Piece& p : m_Pieces)
        if (m_Asset && p.picture >= 0) Extend(m_Min, m_Max, p.local, m_Asset->pictures[p.picture]);
    // With no pieces the limits would stay at infinity, so the extent becomes zero.
    if (m_Pieces.empty()) m_Min = m_Max = {};
}

void ClipSnapshot::Draw(DrawContext& context) {
    const Affine2 toWorld = GetTransform().LocalToWorld();
    const Material* material = ActiveMaterial();
    for (const Piece& p : m_Pieces) {
        // The cast turns a picture of -1 into a huge number, so one comparison catches both unset
        // and out-of-range indices.
        Picture* picture =
            static_cast<size_t>(p.picture) < m_Pictures.size() ? m_Pictures[p.picture].get() : nullptr;
        if (!picture) continue;
        Color c{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a};
        DrawPicture(context, *picture, toWorld * p.local, c, material);
    }
}

Object* SnapshotPart(MovieClip& clip, int part, const SnapshotOptions& options) {
    // Snapshot reads a negative root as the whole clip, so a failed part look-up must stop here.
    if (part < 0) return nullptr;
    return Snapshot(clip, part, options);
}

Object* SnapshotClip(MovieClip& clip, const SnapshotOptions& options) {
    return Snapshot(clip, -1, options);
}

VORN_REGISTER_COMPONENT_PLAIN(ClipSnapshot, "Anim::ClipSnapshot");

}  // namespace vorn
