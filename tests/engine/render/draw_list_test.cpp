/*
 * Builds batches from quads of a 40 by 20 texture and checks for which of them `IsTexelForPixel`
 * holds.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarnwick {
namespace {

TEST(DrawListTest, ABatchIsTexelForPixelOnlyWhereEachPixelSamplesOneTexelAtItsCentre) {
    const auto texture = std::make_shared<Texture>(Pixels(40, 20));
    const Rect whole{{0, 0}, {1, 1}};
    struct Case {
        const char* what;
        std::array<Vec2, 4> corners;
        Rect uv;
        bool isTexelForPixel;
    };
    const auto placed = [](Vec2 at, Vec2 size) { return Rect::FromSize(at, size).Corners(); };
    // Both size and offset count. From 0.25 to 0.5 of 40 texels is 10 texels on 10 pixels, which
    // fits, but from 0.2625 the quad starts at texel 10.5, so pixel centres fall on the borders
    // between texels. Mirroring keeps the match, while a quarter turn is refused although its
    // sides still measure 40 and 20 pixels.
    const Case cases[] = {
        {"at whole pixels", placed({7, 3}, {40, 20}), whole, true},
        {"part of it", placed({7, 3}, {10, 5}), {{0.25F, 0.5F}, {0.5F, 0.75F}}, true},
        {"mirrored", placed({7, 3}, {40, 20}), {{1, 0}, {0, 1}}, true},
        {"half a pixel off", placed({7.5F, 3}, {40, 20}), whole, false},
        {"its texels half a pixel off", placed({7, 3}, {10, 5}), {{0.2625F, 0.5F}, {0.5125F, 0.75F}}, false},
        {"stretched", placed({7, 3}, {80, 20}), whole, false},
        {"squeezed", placed({7, 3}, {40, 10}), whole, false},
        {"turned a quarter", {Vec2{27, 3}, Vec2{27, 43}, Vec2{7, 43}, Vec2{7, 3}}, whole, false},
        {"slanted", {Vec2{7, 3}, Vec2{47, 3}, Vec2{48, 23}, Vec2{8, 23}}, whole, false},
    };
    for (const Case& test : cases) {
        DrawList list;
        list.Reset(100, 100);
        list.AddQuad(texture, test.corners, test.uv.Corners());
        ASSERT_EQ(list.Batches().size(), 1U) << test.what;
        EXPECT_EQ(list.IsTexelForPixel(list.Batches()[0]), test.isTexelForPixel) << test.what;
    }

    // One quad that is not makes the whole batch filtered.
    DrawList list;
    list.Reset(100, 100);
    list.AddQuad(texture, placed({7, 3}, {40, 20}), whole.Corners());
    // The same texture puts this quad in the first one's batch. It spreads 20 rows of texels over
    // 30 pixels, so it fails the test that the first quad passes.
    list.AddQuad(texture, placed({50, 3}, {40, 30}), whole.Corners());
    ASSERT_EQ(list.Batches().size(), 1U);
    EXPECT_FALSE(list.IsTexelForPixel(list.Batches()[0]));
}

}  // namespace
}  // namespace tarnwick
