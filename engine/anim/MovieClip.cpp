/*
 * Plays a clip asset on an object. The clock holds the sequence and the offset into it,
 * CurrentSample turns these into a pose row and a blend fraction, and PoseAt reads a part's pose
 * there and lays the part's overrides on top. Refresh does this for the whole hierarchy and leaves
 * a list of draw pieces, which Draw paints. Bind has to follow each change of asset, as it sizes
 * the per-part state that the other methods index. While enabled, the clip is registered with the
 * module that advances it.
 */
#include "engine/anim/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipModule.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureDraw.h"

namespace vorn {

void MovieClip::VisitFields(FieldVisitor& v) {
    Super::VisitFields(v);
    v.Field("clip", clip);
    v.Field("sequence", sequence);
    v.Field("playOnAwake", playOnAwake);
    v.Field("speed", speed);
    v.Field("color", color);
    v.Field("offset", offset);
    v.Field("unscaledTime", unscaledTime);
}

void MovieClip::Awake() {
    // Being set also marks that Awake has run: SetAsset rebinds at once only after this point, and
    // OnEnable and OnDisable skip the module before it.
    m_Module = &ClipModule::Of(Runtime::Current());
    Bind();
}

void MovieClip::OnEnable() {
    Super::OnEnable();
    if (m_Module) m_Module->Register(*this);
}

void MovieClip::OnDisable() {
    if (m_Module) m_Module->Unregister(*this);
    Super::OnDisable();
}

void MovieClip::SetAsset(std::shared_ptr<const ClipAsset> asset) {
    clip.Set(std::move(asset));
    if (m_Module) Bind();
}

// Rebuilds everything that depends on the asset. Visibility and picture overrides and the parts'
// own materials are lost, as their indices would mean other parts in another asset.
void MovieClip::Bind() {
    m_Asset = clip.Shared();
    m_Clock.Bind(m_Asset.get());
    m_Clock.SetSpeed(speed);
    const size_t parts = static_cast<size_t>(PartCount());
    m_Parts.assign(parts, PartState{});
    m_Scratch.assign(parts, Evaluated{});
    m_Pieces.clear();
    m_Pieces.reserve(parts);
    m_PartMaterials.clear();
    m_Pictures.clear();
    // Keeps one slot for each picture of the asset, null where it has no path, so picture indices
    // found in poses can be used here unchanged.
    if (m_Asset)
        for (const ClipPicture& p : m_Asset->pictures)
            m_Pictures.push_back(p.path.empty() ? nullptr : LoadPicture(p.path));
    if (!m_Asset || !playOnAwake) return;
    int first = sequence.empty() ? m_Asset->defaultSequence : Sequence(sequence, "play on wake");
    // An unknown sequence name has been warned about by now, and the default plays in its place.
    if (first < 0) first = m_Asset->defaultSequence;
    m_State = m_Asset->sequences[first].name;
    m_Clock.Play(first);
}

// Gives -1 for an unknown name, and also when there is no asset, then without a warning. A name
// equal to the last one warned about is not logged again, so a wrong call repeated each frame logs
// once, while two wrong names in turn log every time. FindPart shares this memory.
int MovieClip::Sequence(std::string_view name, const char* use) const {
    if (!m_Asset) return -1;
    int index = m_Asset->FindSequence(name);
    if (index < 0 && m_LastWarned != name) {
        m_LastWarned.assign(name);
        Log::Warn("clip '" + m_Asset->path + "' on '" + Owner().Name() + "' has no sequence '" +
                  std::string(name) + "' (" + use + ")");
    }
    return index;
}

bool MovieClip::HasSequence(std::string_view name) const {
    return m_Asset && m_Asset->FindSequence(name) >= 0;
}

int MovieClip::FirstFrame(std::string_view name) const {
    int s = Sequence(name, "first frame");
    return s < 0 ? -1 : m_Asset->sequences[s].first;
}

int MovieClip::LastFrame(std::string_view name) const {
    int s = Sequence(name, "last frame");
    return s < 0 ? -1 : m_Asset->sequences[s].last;
}

const std::string& MovieClip::CurrentSequence() const {
    // Static, because a reference is returned and must outlive the call.
    static const std::string kNone;
    int s = m_Clock.Sequence();
    return s < 0 ? kNone : m_Asset->sequences[s].name;
}

std::span<const int> MovieClip::NamedFrames(std::string_view name) const {
    const ClipMarker* m = m_Asset ? m_Asset->FindMarker(name) : nullptr;
    return m ? std::span<const int>(m->frames) : std::span<const int>();
}

void MovieClip::RequestState(std::string_view state) {
    // Recorded before the look-up, so the state name changes even if the clip has no such
    // sequence. Play does it only after finding one.
    SetStateName(state);
    int s = Sequence(state, "request state");
    if (s < 0) return;
    // Asking for the sequence that is already playing leaves it alone, so this can be called every
    // frame without restarting it.
    if (m_Clock.Sequence() != s || !m_Clock.IsPlaying()) m_Clock.Play(s);
}

bool MovieClip::Play(std::string_view name, int fromFrame) {
    int s = Sequence(name, "play");
    if (s < 0) return false;
    const ClipSequence& seq = m_Asset->sequences[s];
    // Frames are numbered across the whole clip, not from the start of the sequence: for frames
    // 10-19, 12 is accepted and 3 is not. A bad frame is no failure; the sequence plays from its
    // start and the result is still true.
    if (fromFrame >= 0 && !seq.Contains(fromFrame)) {
        Log::Warn("clip '" + m_Asset->path + "': frame " + std::to_string(fromFrame) + " is outside '" +
                  seq.name + "' (" + std::to_string(seq.first) + "-" + std::to_string(seq.last) +
                  "); playing from its start");
        fromFrame = -1;
    }
    SetStateName(name);
    m_Clock.Play(s, fromFrame);
    return true;
}

bool MovieClip::GotoFrame(int frame) {
    if (m_Clock.GotoFrame(frame)) return true;
    // With no asset the call fails without a log line.
    if (m_Asset)
        Log::Warn("clip '" + m_Asset->path + "': frame " + std::to_string(frame) + " is in no sequence");
    return false;
}

bool MovieClip::GotoAndStop(int frame) {
    if (!GotoFrame(frame)) return false;
    m_Clock.Stop();
    return true;
}

bool MovieClip::SetNextSequence(std::string_view name) {
    int s = Sequence(name, "next sequence");
    if (s < 0) return false;
    m_Clock.SetNext(s);
    return true;
}

bool MovieClip::SetSequenceRate(std::string_view name, float fps) {
    int s = Sequence(name, "frame rate");
    if (s < 0) return false;
    m_Clock.SetRate(s, fps);
    return true;
}

float MovieClip::SequenceRate(std::string_view name) const {
    int s = Sequence(name, "frame rate");
    return s < 0 ? 0 : m_Clock.Rate(s);
}

void MovieClip::SetSpeed(float s) {
    // Negative values and NaN both become 0, since neither is greater than 0. The field and the
    // clock are kept equal because Bind sets the clock from the field.
    speed = s > 0 ? s : 0;
    m_Clock.SetSpeed(speed);
}

bool MovieClip::PlayInStep(std::string_view name, const MovieClip& leader) {
    int s = Sequence(name, "play in step");
    if (s < 0) return false;
    const ClipSequence& seq = m_Asset->sequences[s];
    // Wraps the leader's offset to this sequence's length. With a leader at 13.25 and a sequence
    // of length 10 starting at frame 20, the offset is 3.25 and play starts at frame 23.
    double offset = std::fmod(leader.m_Clock.Offset(), static_cast<double>(seq.Length()));
    if (offset < 0) offset = 0;
    SetStateName(name);
    m_Clock.Play(s, seq.first + static_cast<int>(std::floor(offset)));
    // Play takes a whole frame, so the fraction, .25 in that example, is put back afterwards.
    m_Clock.SetOffset(offset);
    return true;
}

void MovieClip::CopyClock(const MovieClip& leader) {
    m_Clock.SetOffset(leader.m_Clock.Offset());
}

bool MovieClip::CheckEventFrame(int frame) const {
    // Without an asset there is nothing to check the frame against, so it is accepted.
    if (!m_Asset) return true;
    if (m_Asset->SequenceAt(frame) >= 0) return true;
    Log::Warn("clip '" + m_Asset->path + "' on '" + Owner().Name() + "': frame event at " +
              std::to_string(frame) + ", which is in no sequence, would never fire");
    return false;
}

Affine2 MovieClip::ClipToWorld() const {
    // The offset is applied before the object's transform, so it turns and scales with the object:
    // an offset of 1 on an object scaled by 2 moves the clip by 2.
    return GetTransform().LocalToWorld() * Affine2::TRS(offset, 0, {1, 1});
}

// ---------------------------------------------------------------- parts

ClipPart MovieClip::FindPart(std::string_view name) {
    int index = PartIndex(name);
    if (index < 0 && m_Asset && m_LastWarned != name) {
        m_LastWarned.assign(name);
        Log::Warn("clip '" + m_Asset->path + "' on '" + Owner().Name() + "' has no part '" +
                  std::string(name) + "'");
    }
    return index < 0 ? ClipPart{} : ClipPart(this, index);
}

// Needs an asset, which callers check first. Before any sequence has started, it gives the first
// row of the default one.
MovieClip::Sample MovieClip::CurrentSample() const {
    const ClipAsset& a = *m_Asset;
    int s = m_Clock.Sequence();
    if (s < 0) return {a.sequences[a.defaultSequence].poseRow, 0};
    const ClipSequence& seq = a.sequences[s];
    double offset = m_Clock.Offset();
    // Offset 2.75 in a sequence whose rows start at 40 gives row 42 and fraction 0.75. The index
    // stops at the last frame, but a fraction beyond it is kept, and PoseAt then blends with the
    // row that follows.
    int i = std::clamp(static_cast<int>(std::floor(offset)), 0, seq.Length() - 1);
    return {seq.poseRow + i, static_cast<float>(std::clamp(offset - i, 0.0, 1.0))};
}

ClipPose MovieClip::PoseAt(const Sample& sample, int part) const {
    const ClipAsset& a = *m_Asset;
    // At a fraction of 0 the next row is not read at all.
    ClipPose pose = sample.t > 0 ? LerpPose(a.Pose(sample.row, part), a.Pose(sample.row + 1, part), sample.t)
                                 : a.Pose(sample.row, part);
    const PartState& state = m_Parts[part];
    // Overrides come after the blend and win over the keys; -1 means none is set.
    if (state.visible >= 0) pose.visible = state.visible != 0;
    if (state.picture >= 0) pose.picture = state.picture;
    return pose;
}

ClipPose MovieClip::PartLocalPose(int part) const {
    if (!m_Asset || part < 0 || part >= PartCount()) return {};
    return PoseAt(CurrentSample(), part);
}

Affine2 MovieClip::PartClipMatrix(int part) const {
    if (!m_Asset || part < 0 || part >= PartCount()) return {};
    const Sample sample = CurrentSample();
    // Starts from the part's own pose and multiplies each parent on from the left, up to the root.
    // One sample serves the whole chain, so all its matrices belong to the same moment.
    Affine2 m = PoseMatrix(PoseAt(sample, part));
    for (int p = m_Asset->parts[part].parent; p >= 0; p = m_Asset->parts[p].parent)
        m = PoseMatrix(PoseAt(sample, p)) * m;
    return m;
}

Affine2 MovieClip::PartWorldMatrix(int part) const {
    return ClipToWorld() * PartClipMatrix(part);
}

bool MovieClip::IsPartVisible(int part) const {
    if (!m_Asset || part < 0 || part >= PartCount()) return false;
    const Sample sample = CurrentSample();
    // A hidden ancestor hides the part. A part without a picture can still count as visible.
    for (int p = part; p >= 0; p = m_Asset->parts[p].parent)
        if (!PoseAt(sample, p).visible) return false;
    return true;
}

void MovieClip::SetPartVisible(int part, bool visible) {
    // Later pose queries see the change at once, but the draw pieces keep the old look until
    // Refresh.
    if (part >= 0 && part < PartCount()) m_Parts[part].visible = visible ? 1 : 0;
}

void MovieClip::ResetPartVisible(int part) {
    if (part >= 0 && part < PartCount()) m_Parts[part].visible = -1;
}

bool MovieClip::SetPartPicture(int part, std::string_view pictureName) {
    if (!m_Asset || part < 0 || part >= PartCount()) return false;
    int picture = m_Asset->FindPicture(pictureName);
    if (picture < 0) {
        Log::Warn("clip '" + m_Asset->path + "' has no picture '" + std::string(pictureName) +
                  "' for part '" + m_Asset->parts[part].name + "'");
        return false;
    }
    // Stored in 16 bits, so a picture's index must not exceed 32767.
    m_Parts[part].picture = static_cast<int16_t>(picture);
    return true;
}

void MovieClip::ClearPartPicture(int part) {
    if (part >= 0 && part < PartCount()) m_Parts[part].picture = -1;
}

int MovieClip::PartPicture(int part) const {
    return PartLocalPose(part).picture;
}

void MovieClip::AttachToPart(Object& object, int part, bool keepOffset, bool followRotation) {
    if (!m_Asset || part < 0 || part >= PartCount()) return;
    // An object follows at most one part of this clip, so an earlier attachment is replaced.
    Detach(object);
    Attachment a;
    a.object = Ref<Object>(&object);
    a.part = part;
    a.followRotation = followRotation;
    // The offset is the object's matrix seen from the part. With an unturned, unscaled part at (5,
    // 0) and an object at (7, 1) it is a shift of (2, 1), and multiplying it by the part's later
    // matrices carries the object along.
    if (keepOffset) a.offset = PartWorldMatrix(part).Inverse() * object.GetTransform().LocalToWorld();
    m_Attachments.push_back(std::move(a));
}

void MovieClip::Detach(const Object& object) {
    std::erase_if(m_Attachments, [&](const Attachment& a) { return a.object.Get() == &object; });
}

void MovieClip::UpdateAttachments() {
    if (m_Attachments.empty()) return;
    bool stale = false;
    for (const Attachment& a : m_Attachments) {
        Object* o = a.object.Get();
        if (!o || o->IsDestroyPending()) {
            stale = true;
            continue;
        }
        Affine2 m = PartWorldMatrix(a.part) * a.offset;
        Transform& t = o->GetTransform();
        // Only x and y follow the part. The object keeps its depth, and its scale is left alone.
        t.SetPosition(Vec3(m.Apply({0, 0}), t.Position().z));
        if (a.followRotation) t.SetRotation(std::atan2(m.b, m.a) * kRadToDeg);
    }
    // Erased after the walk, since erasing inside the loop would invalidate its iterators.
    if (stale)
        std::erase_if(m_Attachments,
                      [](const Attachment& a) { return !a.object.Get() || a.object->IsDestroyPending(); });
}

// ---------------------------------------------------------------- drawing

void MovieClip::Refresh() {
    m_Pieces.clear();
    if (!m_Asset) return;
    const ClipAsset& a = *m_Asset;
    const Affine2 root = ClipToWorld();
    const int parts = a.PartCount();
    const Sample sample = CurrentSample();
    // Parents come before their children, so one pass gives every world matrix, visibility and
    // colour; colour and opacity multiply down the hierarchy like visibility does.
    for (int p = 0; p < parts; ++p) {
        Evaluated& e = m_Scratch[p];
        e.pose = PoseAt(sample, p);
        int parent = a.parts[p].parent;
        e.world = (parent < 0 ? root : m_Scratch[parent].world) * PoseMatrix(e.pose);
        e.visible = e.pose.visible && (parent < 0 || m_Scratch[parent].visible);
        e.color = e.pose.color;
        if (parent >= 0) {
            const Color& pc = m_Scratch[parent].color;
            e.color = {e.color.r * pc.r, e.color.g * pc.g, e.color.b * pc.b, e.color.a * pc.a};
        }
    }
    // The order is taken from the whole row and does not blend; it changes when the row does.
    for (uint16_t p : a.DrawOrder(sample.row)) {
        const Evaluated& e = m_Scratch[p];
        // A part without a picture draws nothing itself but has already passed its matrix,
        // visibility and colour to its children.
        if (!e.visible || e.pose.picture < 0) continue;
        DrawPiece piece;
        piece.part = p;
        piece.picture = e.pose.picture;
        // The pivot shifts only the picture. Children were built from e.world without it, so they
        // do not move with it.
        piece.world = e.world * Affine2::TRS(a.parts[p].pivot, 0, {1, 1});
        // The clip's fourth channel is left out here because its meaning depends on the shader;
        // Draw applies it.
        piece.color = {e.color.r * color.r, e.color.g * color.g, e.color.b * color.b, e.color.a};
        m_Pieces.push_back(piece);
    }
}

Material& MovieClip::PartMaterial(int part) {
    // Gives callers a reference even for a bad index. Changes made to it show nowhere.
    static Material s_Unused;
    if (part < 0 || part >= PartCount()) return s_Unused;
    if (m_PartMaterials.size() < static_cast<size_t>(PartCount())) m_PartMaterials.resize(PartCount());
    auto& slot = m_PartMaterials[part];
    // Copied on first request; later changes to the clip's material no longer reach this part. The
    // reference holds until the next Bind, which clears the list.
    if (!slot) {
        const Material* shared = ActiveMaterial();
        slot = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    }
    return *slot;
}

// Draw asks through this so that drawing does not itself create part materials.
const Material* MovieClip::PartMaterialOrNull(int part) const {
    if (part < 0 || static_cast<size_t>(part) >= m_PartMaterials.size()) return nullptr;
    return m_PartMaterials[part].get();
}

void MovieClip::Draw(DrawContext& context) {
    Refresh();
    const Material* clipMaterial = ActiveMaterial();
    for (const DrawPiece& piece : m_Pieces) {
        Picture* picture = static_cast<size_t>(piece.picture) < m_Pictures.size()
                               ? m_Pictures[piece.picture].get()
                               : nullptr;
        if (!picture) continue;
        const Material* material = PartMaterialOrNull(piece.part);
        if (!material) material = clipMaterial;
        Color c = piece.color;
        if (material && ReadsFlashChannel(material->GetShader())) {
            // At this point c.a is the opacity of the part and its parents alone.
            if (c.a < 1) {
                // Opacity wins over the flash for a part that is fading out.
                m_FadeMaterial = *material;
                // Changed on a copy, as material may point to one that other pieces use.
                m_FadeMaterial.SetShader(Shader::Sprite);
                material = &m_FadeMaterial;
            } else {
                // Here the fourth channel carries the flash, so the clip's value replaces the
                // part's opacity, which is not below 1.
                c.a = color.a;
            }
        } else {
            // Here both are opacity and multiply: 0.5 for the part and 0.5 for the clip draw at
            // 0.25.
            c.a *= color.a;
        }
        DrawPicture(context, *picture, piece.world, c, material);
    }
}

VORN_REGISTER_COMPONENT_PLAIN(MovieClip, "Anim::MovieClip");

}  // namespace vorn
