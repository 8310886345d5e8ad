/*
 * Drags jigsaw pieces about a table with simulated touches and checks where they come to rest. The
 * fixture builds a row of linked pieces, and places are given from the middle of the screen with y
 * upwards. Put moves a piece at once, without a touch. DropAt goes through a finger's press, move
 * and lift, so that letting go can snap the piece to its neighbours or bring it back onto the
 * table.
 */
#include "minigames/forensic_games/jigsaw/jigsaw_piece.h"

#include "engine/render/image.h"
#include "engine/ui/box_collider.h"
#include "support/touch_test.h"

namespace tarnwick {
namespace {

constexpr float kSide = 120;

/// A row of four square pieces, each with a transparent top left quarter, held from the table's top left as a puzzle's
/// are. They start far apart, one above another.
class JigsawPieceTest : public TouchTest {
protected:
    JigsawPieceTest() {
        Pixels picture(2, 2, {255, 255, 255, 255});
        picture.At(0, 1) = {};
        const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(picture));
        const auto table = Add(R"({"name": "Table", "rect": {"anchor": "stretch", "pivot": [0, 1]}})");
        for (int index = 0; index < 4; ++index) {
            const auto object = SceneObject::Create("Piece", table);
            object->transform.sizeDelta = {kSide, kSide};
            object->transform.anchorMin = object->transform.anchorMax = {0, 1};
            object->transform.anchoredPosition = {kSide * static_cast<float>(index), 0};
            object->AddComponent<Image>()->SetSprite(sprite);
            object->AddComponent<BoxCollider>();
            row.push_back(object->AddComponent<JigsawPuzzlePickup>());
            // Neighbours are linked in both directions, and the whole row is linked before the
            // next loop initializes its first piece.
            if (index > 0) {
                row[index - 1]->Link.push_back(row[index]);
                row[index]->Link.push_back(row[index - 1]);
            }
        }
        for (const auto& piece : row) {
            piece->Initialize();
            piece->Activate();
        }
        for (int index = 0; index < 4; ++index) {
            Put(index, {-500, 225 - 150 * static_cast<float>(index)});
        }
        Step();
    }

    Vec2 At(int piece) const { return row[piece]->GetTransform().Position() - kMiddle; }
    void Put(int piece, Vec2 place) { row[piece]->GetTransform().SetPosition(kMiddle + place); }

    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        Move(to);
        Up(to);
    }

    void DropAt(int piece, Vec2 place) {
        // The grip lies right of and below the middle, in an opaque quarter. A press on the
        // transparent one would go through the piece.
        constexpr Vec2 kGrip{30, -30};
        Drag(At(piece) + kGrip, place + kGrip);
    }

    std::vector<Ref<JigsawPuzzlePickup>> row;
};

TEST_F(JigsawPieceTest, SnapsOnlyWithinReach) {
    Put(0, {0, 0});
    // A drop 96 from the fitting place stays loose and the next one, 94 from it, snaps, which
    // holds the reach between the two.
    DropAt(1, {kSide + 96, 0});
    EXPECT_FALSE(row[0]->IsSnappedAllRound());

    DropAt(1, {kSide, 94});
    EXPECT_TRUE(row[0]->IsSnappedAllRound());
    EXPECT_LT(Distance(At(1), {kSide, 0}), 0.01F);
}

TEST_F(JigsawPieceTest, StillFitsAfterTheTableIsRescaled) {
    // At a scale of 0.9 neighbours fit 108 apart, so the drop at 120 is pulled in by 12.
    row[0]->Node().Parent()->transform.scale = {0.9F, 0.9F};
    Put(0, {0, 0});
    DropAt(1, {kSide, 0});
    EXPECT_LT(Distance(At(1), {kSide * 0.9F, 0}), 0.01F);
}

TEST_F(JigsawPieceTest, AGroupSnapsWholeByItsFarEndAndThenMovesAsOne) {
    Put(0, {-200, 200});
    DropAt(1, At(0) + Vec2{kSide, 0});
    DropAt(2, At(1) + Vec2{kSide, 0});
    Put(3, {300, -100});
    // Piece 2 comes down at (200, -60), 20 across and 40 up from its place at (180, -100) beside
    // piece 3, so the row snaps by it although the finger holds piece 0.
    DropAt(0, {300 - 3 * kSide + 20, -60});

    DropAt(1, At(1) + Vec2{0, 150});
    for (int piece = 0; piece < 4; ++piece) {
        EXPECT_TRUE(row[piece]->IsSnappedAllRound());
        EXPECT_LT(Distance(At(piece), {300 - kSide * static_cast<float>(3 - piece), 50}), 0.01F) << piece;
    }
}

TEST_F(JigsawPieceTest, AGroupThatWouldHangOverAnEdgeComesToRestWhollyOnTheTable) {
    // The screen's right edge lies 640 from the middle: piece 3 snaps on beyond it.
    Put(2, {550, -100});
    // Piece 3 belongs at 670 and is dropped 90 short of that. Once snapped it would reach to 730,
    // 90 past the edge, so both pieces shift left by 90, to 460 and 580.
    DropAt(3, {550 + kSide - 90, -100});
    EXPECT_TRUE(row[3]->IsSnappedAllRound());
    EXPECT_LT(Distance(At(2), {640 - kSide * 1.5F, -100}), 0.01F);
    EXPECT_LT(Distance(At(3), {640 - kSide / 2, -100}), 0.01F);

    // Let go half a piece from the bottom edge, less 30, a piece comes up by 30.
    DropAt(0, {-200, kSide / 2 - 390});
    EXPECT_LT(Distance(At(0), {-200, kSide / 2 - 360}), 0.01F);
}

TEST_F(JigsawPieceTest, APieceFollowsTheFingerOnATableThatLeavesRoomForTheHud) {
    const auto table = row[0]->Node().Parent();
    // The table's middle is now 50 above the screen's, so a drag that mixed up the two would land
    // off its mark.
    table->transform.SetSize({1280, 620});
    DropAt(0, {-100, -100});
    EXPECT_LT(Distance(At(0), {-100, -100}), 0.01F);
}

TEST_F(JigsawPieceTest, AGroupLongerThanTheTableIsCentredOnIt) {
    const auto table = row[0]->Node().Parent();
    Put(0, {-200, 0});
    DropAt(1, At(0) + Vec2{kSide, 0});
    DropAt(2, At(1) + Vec2{kSide, 0});

    // A window of another shape: the table, held from its top left, becomes narrower than the row.
    table->transform.anchorMax = {0, 1};
    // The table now spans -640 to -400, while three pieces take 360. Piece 1, the middle one, goes
    // to the table's middle at -520, and the row sticks out by 60 on either side.
    table->transform.SetSize({2 * kSide, 720});
    row[2]->KeepGroupOnTable();
    EXPECT_LT(Distance(At(1), {kSide - 640, 0}), 0.01F);
    EXPECT_LT(Distance(At(3), {-500, -225}), 0.01F) << "another group stays";
}

TEST_F(JigsawPieceTest, ATransparentCornerPassesTheTouchToWhatShowsThroughIt) {
    Put(3, {0, 0});
    Put(2, {0, 0});
    Put(0, {-70, 70});
    // The press falls in the transparent quarter of pieces 2 and 3 but in the opaque lower right
    // one of piece 0. The second drag starts at the same spot, where only transparency is left,
    // and moves nothing.
    Drag({-30, 30}, {270, 30});
    EXPECT_LT(Distance(At(0), {230, 70}), 0.01F);

    Drag({-30, 30}, {-30, 230});
    EXPECT_EQ(At(3), Vec2());
    EXPECT_EQ(At(2), Vec2());
    EXPECT_TRUE(row[3]->IsAlpha(kMiddle + Vec2{70, -30})) << "beside an opaque edge";
}

}  // namespace
}  // namespace tarnwick
