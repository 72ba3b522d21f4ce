// Parts from code: poses, visibility, pictures switched to named regions, attachments, snapshots.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/ClipSnapshot.h"
#include "tests/engine/anim/ClipFixture.h"

namespace vorn::test {
namespace {

// Controls the parts of a playing clip from code and checks the poses, the draw pieces and the
// copies that result. The fixture's clip comes from `TimelineAsset`, where Root's x equals the
// frame offset, so the time played can be read from a position. Updates run at 60 a second and the
// clip at 10 frames, which makes six updates one frame. Changes are made through `ClipPart`
// handles and seen in DrawPieces after a Refresh, and the snapshot test compares whole matrices,
// which covers position, turn, scale and mirroring at once.
void ExpectMatrixNear(const Affine2& a, const Affine2& b) {
    EXPECT_NEAR(a.a, b.a, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.c, b.c, 1e-4f);
    EXPECT_NEAR(a.d, b.d, 1e-4f);
    EXPECT_NEAR(a.tx, b.tx, 1e-4f);
    EXPECT_NEAR(a.ty, b.ty, 1e-4f);
}

class ClipPartsTest : public ClipTest {
protected:
    void SetUp() override {
        ClipTest::SetUp();
        clip = MakeClip(TimelineAsset({{"Idle", 10}}));
        // Placed away from the origin, so that a mix-up of local and world positions shows in the
        // numbers.
        clip->GetTransform().SetPosition(Vec3(2, 1, 0));
    }
    // Refreshes first, so the answer includes changes made since the last update. A hidden part
    // has no piece, and -2 then stands for "not drawn".
    int PiecePicture(int part) {
        clip->Refresh();
        for (auto& p : clip->DrawPieces())
            if (p.part == part) return p.picture;
        return -2;  // not drawn
    }
    MovieClip* clip = nullptr;
};

TEST_F(ClipPartsTest, FindPartAndReadItsPose) {
    ClipPart arm = clip->FindPart("Arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm.Name(), "Arm");
    EXPECT_FALSE(clip->FindPart("Tail"));
    Frames(12);  // frame 2
    // The arm turns 10 degrees a frame, so frame 2 gives 20.
    EXPECT_NEAR(arm.LocalRotation(), 20, 1e-3f);
    EXPECT_NEAR(arm.LocalPosition().x, 0.3f, 1e-5f);
    // World: object (2, 1), then Root at x = 2, then the arm at (0.3, 0.8).
    Vec2 w = arm.WorldPosition();
    EXPECT_NEAR(w.x, 4.3f, 1e-4f);
    EXPECT_NEAR(w.y, 1.8f, 1e-4f);

    clip->SetOffset({0, -0.2f});
    EXPECT_NEAR(arm.WorldPosition().y, 1.6f, 1e-4f) << "the drawing offset moves every part";
    EXPECT_NEAR(arm.LocalPosition().y, 0.8f, 1e-5f) << "but not the parts' own poses";
}

TEST_F(ClipPartsTest, PartReferencesOfContentResolveOnTheLiveClip) {
    ClipPartRef ref;
    // The path names the clip's asset before the '#' and the part after it, and both have to match
    // the live clip.
    ref.SetPath("test.clip#Arm");
    ClipPart part = ResolveClipPart(clip, ref);
    ASSERT_TRUE(part);
    EXPECT_EQ(part.Index(), 1);
    ref.SetPath("other.clip#Arm");
    EXPECT_FALSE(ResolveClipPart(clip, ref)) << "a reference into another clip's asset";
    ref.SetPath("test.clip#Tail");
    EXPECT_FALSE(ResolveClipPart(clip, ref));

    Destroy(&clip->Owner());
    // The handle is tested after one more update, once the destruction has gone through.
    Frames(1);
    EXPECT_FALSE(part) << "a handle to a destroyed clip reads as invalid";
    part.SetVisible(false);  // and does nothing
}

TEST_F(ClipPartsTest, RegionSwapShowsAfterRefreshAndCanBeCleared) {
    ClipPart arm = clip->FindPart("Arm");
    // Pictures count in the asset's order: 1 is "arm" and 2 is "arm_stump".
    EXPECT_EQ(PiecePicture(1), 1);
    ASSERT_TRUE(arm.SetPicture("arm_stump"));
    EXPECT_EQ(PiecePicture(1), 2);
    // The poses played meanwhile all name picture 1, so the swap has to outlast them.
    Frames(20);
    EXPECT_EQ(PiecePicture(1), 2) << "the region stays while the clip plays on";
    // An unknown name returns false and leaves the earlier swap in place.
    EXPECT_FALSE(arm.SetPicture("no_such_region"));
    EXPECT_EQ(PiecePicture(1), 2);
    arm.ClearPicture();
    EXPECT_EQ(PiecePicture(1), 1);
}

TEST_F(ClipPartsTest, HidingAPartHidesThePartsUnderIt) {
    ClipPart root = clip->FindPart("Root");
    root.SetVisible(false);
    EXPECT_FALSE(clip->FindPart("Arm").IsVisible());
    EXPECT_EQ(PiecePicture(1), -2);
    // Gives visibility back to the clip's own poses, and the arm returns with its parent.
    root.ResetVisible();
    EXPECT_EQ(PiecePicture(1), 1);
}

TEST_F(ClipPartsTest, DrawPiecesFollowOrderTintAndMirroring) {
    clip->SetTint({0.5f, 1, 1, 0.9f});
    clip->GetTransform().SetLocalScale({-1, 1, 1});
    clip->Refresh();
    const auto& pieces = clip->DrawPieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].part, 0) << "back to front by order";
    EXPECT_EQ(pieces[1].part, 1);
    EXPECT_FLOAT_EQ(pieces[0].color.r, 0.5f);
    EXPECT_FLOAT_EQ(pieces[0].color.a, 1) << "the flash channel stays with the tint";
    // The determinant of the matrix is negative exactly when it mirrors.
    EXPECT_LT(pieces[1].world.a * pieces[1].world.d - pieces[1].world.b * pieces[1].world.c, 0) << "mirrored";
    // At frame 0 Root is at x = 0 and the arm 0.3 to its right; mirrored, that is 0.3 to the left
    // of the object at 2.
    EXPECT_NEAR(pieces[1].world.tx, 2 - 0.3f, 1e-4f);
}

TEST_F(ClipPartsTest, AttachedObjectFollowsThePart) {
    Object* fume = Object::Create("Fume");
    fume->GetTransform().SetPosition(Vec3(2.3f, 1.8f, 5));  // on the arm's origin
    // The object already sits on the arm's origin, so it has no offset to the part and the arm's
    // turning does not move it sideways.
    clip->FindPart("Arm").Attach(*fume);
    Frames(12);  // Root moved to x = 2
    Vec3 p = fume->GetTransform().Position();
    EXPECT_NEAR(p.x, 4.3f, 1e-4f);
    EXPECT_NEAR(p.y, 1.8f, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, 5) << "depth is the object's own";
    Destroy(fume);
    // Further updates run with the attached object gone, and the clip must not try to move it.
    Frames(2);  // the clip lets go of destroyed objects
}

TEST_F(ClipPartsTest, SnapshotKeepsItsPoseAndTurnsAboutItsMiddle) {
    Frames(18);  // frame 3
    clip->GetTransform().SetLocalScale({-1, 1, 1});
    clip->Refresh();
    // Kept as a copy, because the pieces change as the clip plays on.
    Affine2 armWorld = clip->DrawPieces()[1].world;
    Object* copy = SnapshotPart(*clip, clip->PartIndex("Arm"));
    ASSERT_NE(copy, nullptr);
    auto* snap = copy->GetComponent<ClipSnapshot>();
    ASSERT_EQ(snap->Pieces().size(), 1u);
    // The object's matrix times the piece's local one must give the part's world matrix, mirroring
    // included.
    ExpectMatrixNear(copy->GetTransform().LocalToWorld() * snap->Pieces()[0].local, armWorld);

    Frames(30);  // the clip plays on; the copy does not
    ExpectMatrixNear(copy->GetTransform().LocalToWorld() * snap->Pieces()[0].local, armWorld);

    // Its object sits at the middle of what it shows, so turning it leaves the middle in place.
    Vec2 middle = (snap->BoundsMin() + snap->BoundsMax()) * 0.5f;
    EXPECT_NEAR(middle.x, 0, 1e-4f);
    EXPECT_NEAR(middle.y, 0, 1e-4f);
    copy->GetTransform().SetLocalScale(clip->GetTransform().LocalScale());  // what dropped limbs do
    // Setting the clip's scale changes nothing, which shows that the copy's object already carries
    // it, -1 included.
    ExpectMatrixNear(copy->GetTransform().LocalToWorld() * snap->Pieces()[0].local, armWorld);

    Object* whole = SnapshotClip(*clip);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetComponent<ClipSnapshot>()->Pieces().size(), 2u);

    clip->FindPart("Arm").SetVisible(false);
    // Callers have to expect null when the part is hidden.
    EXPECT_EQ(SnapshotPart(*clip, 1), nullptr) << "nothing visible, nothing to copy";
}

}  // namespace
}  // namespace vorn::test
