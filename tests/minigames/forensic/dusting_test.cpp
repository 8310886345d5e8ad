/*
 * Tests the two parts of the dusting game that need no running game: the mask, which counts the
 * texels still to be cleared, and the pointer's state machine, which writes each move to a trace.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "minigames/forensic_games/dusting/cleaning_vfx.h"
#include "minigames/forensic_games/dusting/dust_mask.h"

namespace tarnwick {
namespace {

constexpr Color32 kOpaque{9, 9, 9, 255};

TEST(DustMaskTest, CountsEachTexelOfTheCoverOnceAndClipsDabsAtItsEdges) {
    Pixels cover(10, 10, kOpaque);
    // One transparent texel leaves 100 - 1 = 99 to clear.
    cover.At(0, 0) = {};
    const Pixels brush(1, 1, kOpaque);
    DustMask mask(cover);
    EXPECT_EQ(mask.ClearPixelCount(), 99);

    // A dab is centred on its point, so a 4 by 4 one at -5 covers -7 to -3 and one at 13 covers 11
    // to 14, both wholly outside.
    mask.Dab(brush, {-5, -5}, {4, 4});
    mask.Dab(brush, {5, 13}, {4, 4});
    EXPECT_EQ(mask.ClearPixelCount(), 99);

    // Covers -2 to 1 both ways, so four texels lie on the mask. One was transparent from the
    // start, which leaves 99 - 3 = 96, and the second dab finds nothing new.
    mask.Dab(brush, {0, 0}, {4, 4});
    mask.Dab(brush, {0, 0}, {4, 4});
    EXPECT_EQ(mask.ClearPixelCount(), 96);
    EXPECT_EQ(mask.Remains()->GetPixels().At(1, 1).a, 0);
    EXPECT_EQ(mask.Remains()->GetPixels().At(2, 2), kOpaque);
}

TEST(CleaningFSMTest, RefusesMovesOutsideItsTable) {
    using enum PointerState;
    CleaningFSM fsm;
    const auto trace = std::make_shared<std::ostringstream>();
    fsm.Trace = trace;

    // A refused TryAdvance stays in its state and traces the refusal, while a refused Advance
    // throws and leaves no line in the trace.
    EXPECT_EQ(fsm.TryAdvance(PointerUp), Idle);
    EXPECT_THROW(fsm.Advance(PointerMove), std::logic_error);
    EXPECT_EQ(fsm.TryAdvance(PointerDown), PointerDown);
    EXPECT_EQ(trace->str(),
              "Invalid transition: Idle -> PointerUp\nNext state PointerDown\nChange state from Idle to PointerDown\n");
}

}  // namespace
}  // namespace tarnwick
