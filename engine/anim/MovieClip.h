#pragma once
// The movie clip player on an object: plays the named sequences of a clip asset, fires frame
// events, and draws the parts as textured quads in the clip's sorting layer and order (its
// "layer value"), part after part in the clip's own order, tinted by its colour. Frame numbers
// are absolute along the asset's timeline.
//
// Requesting a state records its name and starts the sequence of that name unless it is already
// playing, so code may request its state every frame. The speed multiplies every frame rate (0
// while frozen); per-sequence rates set by code replace the asset's.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ClipAssetRef.h"
#include "engine/anim/ClipClock.h"
#include "engine/anim/ClipPart.h"
#include "engine/anim/FrameEvents.h"
#include "engine/render/Renderer.h"

namespace vorn {

class ClipModule;
class Picture;

class MovieClip : public Renderer, private ClipClock::Listener {
    VORN_COMPONENT(MovieClip, Renderer)
public:
    // --- designer fields ---
    ClipAssetRef clip;
    std::string sequence;  // played on wake; the asset's default when empty
    bool playOnAwake = true;
    float speed = 1;
    // Tint. With the creature material the fourth channel is the hit-flash strength and parts
    // keep their own opacity; otherwise it is opacity too.
    Color color{1, 1, 1, 1};
    Vec2 offset{};  // drawing offset in the clip's own space (mirrors with the object)
    bool unscaledTime = false;

    void VisitFields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // --- asset ---
    const ClipAsset* Asset() const { return m_Asset.get(); }
    // Replaces the asset (code-built clips, tests); restarts like a fresh wake.
    void SetAsset(std::shared_ptr<const ClipAsset> asset);

    // --- sequences ---
    bool HasSequence(std::string_view name) const;
    // -1 (with a warning) when the clip has no such sequence.
    int FirstFrame(std::string_view name) const;
    int LastFrame(std::string_view name) const;
    // Empty when nothing plays.
    const std::string& CurrentSequence() const;
    // The playing sequence's index in the asset (-1 for none), for callers that resolved a name
    // once and compare every frame.
    int CurrentSequenceIndex() const { return m_Clock.Sequence(); }
    const std::string& State() const { return m_State; }
    int CurrentFrame() const { return m_Clock.Frame(); }
    // Frames of a named frame list of the source ("eat", "destroy"); empty when unknown.
    std::span<const int> NamedFrames(std::string_view name) const;

    // --- playback ---
    void RequestState(std::string_view state);
    void SetStateName(std::string_view state) {
        if (m_State != state) m_State.assign(state);
    }
    // Starts the sequence from its first frame, or from an absolute frame inside it.
    bool Play(std::string_view name, int fromFrame = -1);
    bool GotoFrame(int frame);
    bool GotoAndStop(int frame);
    void Stop() { m_Clock.Stop(); }
    void Resume() { m_Clock.Resume(); }
    bool IsPlaying() const { return m_Clock.IsPlaying(); }
    // Played once when the current pass ends instead of looping.
    bool SetNextSequence(std::string_view name);
    void ClearNextSequence() { m_Clock.SetNext(-1); }
    bool SetSequenceRate(std::string_view name, float fps);
    float SequenceRate(std::string_view name) const;
    void SetSpeed(float s);
    float Speed() const { return m_Clock.Speed(); }
    // Starts a sequence as far into it as the leader is into its own, to the fraction of a frame.
    bool PlayInStep(std::string_view name, const MovieClip& leader);
    // Moves this clip's playhead to the leader's offset into its sequence; the sequence stays.
    void CopyClock(const MovieClip& leader);
    int Passes() const { return m_Clock.Passes(); }
    const ClipClock& Clock() const { return m_Clock; }

    // --- frame events ---
    template <class T>
    bool AddFrameEvent(int frame, T& owner, void (T::*method)()) {
        return CheckEventFrame(frame) && m_Events.Add(frame, owner, method);
    }
    bool AddFrameEvent(int frame, Component& owner, std::string_view methodName) {
        return CheckEventFrame(frame) && m_Events.Add(frame, owner, methodName);
    }
    // At the last frame of a sequence: its end.
    template <class T>
    bool AddEndEvent(std::string_view sequenceName, T& owner, void (T::*method)()) {
        int last = LastFrame(sequenceName);
        return last >= 0 && m_Events.Add(last, owner, method);
    }
    void RemoveFrameEvents(const Component& owner, int frame = -1) { m_Events.Remove(owner, frame); }
    const FrameEvents& Events() const { return m_Events; }

    // --- drawing ---
    void SetTint(Color c) { color = c; }
    Color Tint() const { return color; }
    // The clip's order in its sorting layer; worn items copy their wearer's.
    int LayerValue() const { return SortingOrder(); }
    void SetLayerValue(int value) { SetSortingOrder(value); }
    void SetOffset(Vec2 o) { offset = o; }
    Vec2 Offset() const { return offset; }
    // Rebuilds what drawing and snapshots read (world matrices, pictures, order) from the current
    // frame now; drawing does the same each frame.
    void Refresh();
    // World matrix of the clip's own space: the object's transform, then the drawing offset.
    Affine2 ClipToWorld() const;

    // --- parts ---
    int PartCount() const { return m_Asset ? m_Asset->PartCount() : 0; }
    ClipPart FindPart(std::string_view name);
    int PartIndex(std::string_view name) const { return m_Asset ? m_Asset->FindPart(name) : -1; }
    // The part's pose relative to its parent part at the current frame (interpolated).
    ClipPose PartLocalPose(int part) const;
    Affine2 PartClipMatrix(int part) const;  // in the clip's own space
    Affine2 PartWorldMatrix(int part) const;
    bool IsPartVisible(int part) const;  // keys and code together, parents included
    void SetPartVisible(int part, bool visible);
    void ResetPartVisible(int part);
    // Shows the named picture on the part until cleared; false when the asset has no such picture.
    bool SetPartPicture(int part, std::string_view pictureName);
    void ClearPartPicture(int part);
    int PartPicture(int part) const;  // index into the asset's pictures, -1 for none
    // The object follows the part from the end of each frame; with keepOffset it stays where it
    // is relative to the part, otherwise it sits on the part's origin.
    void AttachToPart(Object& object, int part, bool keepOffset = true, bool followRotation = false);
    void Detach(const Object& object);

    // The part's own copy of the clip's material, made on first use (a pult's ammunition).
    Material& PartMaterial(int part);
    const Material* PartMaterialOrNull(int part) const;

    void Draw(DrawContext& context) override;

    // One drawn piece of the current look, in world space, back to front.
    struct DrawPiece {
        int part = -1;
        int picture = -1;
        Affine2 world;  // maps picture space (pivot at origin, world units) to world space
        Color color;    // part colour times tint; the tint's fourth channel stays separate
    };
    const std::vector<DrawPiece>& DrawPieces() const { return m_Pieces; }
    // The asset's pictures, by index, as loaded for drawing.
    const std::vector<std::shared_ptr<Picture>>& Pictures() const { return m_Pictures; }

private:
    friend class ClipModule;
    void OnEnterFrame(int frame) override { m_Events.Fire(frame); }
    void OnNextSequence(int s) override { SetStateName(m_Asset->sequences[s].name); }
    void Advance(double seconds) { m_Clock.Advance(seconds, *this); }
    void UpdateAttachments();
    bool CheckEventFrame(int frame) const;
    void Bind();
    int Sequence(std::string_view name, const char* use) const;
    // Where the playhead stands: a baked row and the fraction of the way to the next.
    struct Sample {
        int row = 0;
        float t = 0;
    };
    Sample CurrentSample() const;
    ClipPose PoseAt(const Sample& sample, int part) const;

    struct PartState {
        int8_t visible = -1;   // -1 follows the keys, 0 hidden, 1 shown
        int16_t picture = -1;  // a picture set by code, -1 for the keyed one
    };
    struct Attachment {
        Ref<Object> object;
        int part = -1;
        Affine2 offset;
        bool followRotation = false;
    };

    std::shared_ptr<const ClipAsset> m_Asset;
    ClipClock m_Clock;
    FrameEvents m_Events;
    std::string m_State;
    std::vector<PartState> m_Parts;
    std::vector<Attachment> m_Attachments;
    std::vector<DrawPiece> m_Pieces;
    struct Evaluated {
        ClipPose pose;
        Affine2 world;
        Color color;
        bool visible = false;
    };
    std::vector<Evaluated> m_Scratch;                  // per part, reused by Refresh
    std::vector<std::shared_ptr<Picture>> m_Pictures;  // per asset picture, loaded on bind
    std::vector<std::shared_ptr<Material>> m_PartMaterials;
    // Parts fading under the creature material are drawn with this copy of it that reads the
    // fourth channel as opacity, since that material spends it on the flash.
    Material m_FadeMaterial;
    size_t m_RegistryIndex = SIZE_MAX;
    ClipModule* m_Module = nullptr;
    mutable std::string m_LastWarned;
};

}  // namespace vorn
