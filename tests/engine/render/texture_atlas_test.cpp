#include "engine/render/texture_atlas.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/overdraw.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

bool Overlap(const PixelRect& one, const PixelRect& other) {
    return !overdraw::IsEmpty(overdraw::Intersection(one, other));
}

TEST(ShelfPackerTest, HandsOutRectanglesInsideThatDoNotOverlap) {
    ShelfPacker packer(64);
    std::vector<PixelRect> taken;
    for (const auto [width, height] : std::to_array<std::array<int, 2>>(
             {{30, 10}, {30, 12}, {10, 10}, {64, 20}, {20, 9}, {3, 3}, {30, 12}, {60, 6}})) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        const std::optional<PixelRect> place = packer.Take(width, height);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->right - place->left, width);
        EXPECT_EQ(place->top - place->bottom, height);
        EXPECT_TRUE(place->left >= 0 && place->bottom >= 0 && place->right <= 64 && place->top <= 64);
        for (const PixelRect& other : taken) {
            EXPECT_FALSE(Overlap(*place, other));
        }
        taken.push_back(*place);
    }
    EXPECT_FALSE(packer.Take(65, 1));
    EXPECT_FALSE(packer.Take(0, 4));
}

TEST(ShelfPackerTest, WhatIsGivenBackIsHandedOutAgain) {
    ShelfPacker packer(64);
    std::vector<PixelRect> taken;
    while (const auto place = packer.Take(16, 16)) {
        taken.push_back(*place);
    }
    ASSERT_EQ(taken.size(), 16U);
    // Two neighbours given back make room for one twice as wide.
    packer.GiveBack(taken[4]);
    packer.GiveBack(taken[5]);
    EXPECT_FALSE(packer.Take(40, 16));
    const auto wide = packer.Take(32, 16);
    ASSERT_TRUE(wide);
    EXPECT_EQ(*wide, overdraw::Union(taken[4], taken[5]));
    taken.erase(taken.begin() + 4, taken.begin() + 6);
    taken.push_back(*wide);
    for (const PixelRect& place : taken) {
        EXPECT_FALSE(packer.IsEmpty());
        packer.GiveBack(place);
    }
    EXPECT_TRUE(packer.IsEmpty());
    // With every shelf gone, the whole square is free again.
    EXPECT_TRUE(packer.Take(64, 64));
}

/// Each edge and corner of another colour, so that whatever filtering reads beyond a picture's edge shows.
Pixels Framed(int width, int height, std::uint8_t shade) {
    Pixels pixels(width, height, {shade, 120, 40, 255});
    for (int y = 0; y < height; ++y) {
        pixels.At(0, y) = {250, 20, 20, 255};
        pixels.At(width - 1, y) = {20, 20, 250, 180};
    }
    for (int x = 0; x < width; ++x) {
        pixels.At(x, 0) = {20, 250, 20, 90};
        pixels.At(x, height - 1) = {250, 250, 20, 255};
    }
    return pixels;
}

class TextureAtlasTest : public EngineTest {
protected:
    std::unique_ptr<Window> window = Window::Offscreen();
};

TEST_F(TextureAtlasTest, PicturesThatShareAPageLookAsTheyWouldApart) {
    // A readable texture may share a page; a draw-only one without a file gives up its picture once stored, and is
    // kept apart.
    const auto draw = [](Texture::Access access) {
        const std::array pictures{std::make_shared<Texture>(Framed(5, 7, 60), access),
                                  std::make_shared<Texture>(Framed(16, 9, 160), access),
                                  std::make_shared<Texture>(Framed(40, 33, 220), access)};
        DrawList list;
        list.Reset(300, 200);
        list.Clear(Color::Black());
        // Grown, at a fraction of a pixel.
        list.AddQuad(pictures[0], Rect::FromSize({10.3F, 12.6F}, {45.5F, 61.2F}));
        // Flipped, and beside another picture of the same page.
        list.AddQuad(pictures[1], Rect::FromSize({70.5F, 20.25F}, {80, 45}), {{1, 1}, {0, 0}});
        // A part of it, as a stretched panel's edges are.
        list.AddQuad(pictures[2], Rect::FromSize({160, 10}, {120, 30}), {{0, 0.25F}, {1, 0.5F}});
        // Shrunk, where filtering skips texels.
        list.AddQuad(pictures[2], Rect::FromSize({20.7F, 120.1F}, {23.3F, 19.9F}));
        list.AddQuad(pictures[0], Rect::FromSize({150, 100}, {90, 70}), DrawList::kWholeTexture, Color{1, 1, 1, 0.5F});
        Batcher batcher;
        return batcher.DrawToPixels(list);
    };
    const Pixels shared = draw(Texture::Access::Readable);
    const Pixels apart = draw(Texture::Access::DrawOnly);
    int differing = 0;
    for (int y = 0; y < shared.Height(); ++y) {
        for (int x = 0; x < shared.Width(); ++x) {
            differing += shared.At(x, y) != apart.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // The pictures were drawn at all.
    EXPECT_NE(shared.At(30, 40), (Color32{0, 0, 0, 255}));
}

TEST_F(TextureAtlasTest, ABatchIsDrawnAheadOfOthersOnlyWhereItDoesNotReachThem) {
    const auto plain = [](Color32 color) { return std::make_shared<Texture>(Pixels(8, 8, color)); };
    const auto red = plain({220, 30, 30, 255});
    const auto blue = plain({30, 30, 220, 255});
    // Red and blue share a page; the green is too large to, and lies apart in a texture of its own.
    const auto apart = std::make_shared<Texture>(Pixels(300, 8, {30, 220, 30, 255}));
    DrawList list;
    list.Reset(200, 100);
    list.Clear(Color::Black());
    list.AddQuad(red, Rect::FromSize({10, 10}, {30, 30}));
    list.AddQuad(apart, Rect::FromSize({50, 10}, {40, 30}));
    // Beside the green, the blue may be drawn with the red; over it, not before it.
    list.AddQuad(blue, Rect::FromSize({120, 10}, {30, 30}));
    list.AddQuad(blue, Rect::FromSize({70, 20}, {30, 30}));
    Batcher batcher;
    const Pixels pixels = batcher.DrawToPixels(list);
    EXPECT_EQ(pixels.At(20, 20), (Color32{220, 30, 30, 255}));
    EXPECT_EQ(pixels.At(130, 20), (Color32{30, 30, 220, 255}));
    EXPECT_EQ(pixels.At(60, 15), (Color32{30, 220, 30, 255}));
    EXPECT_EQ(pixels.At(80, 30), (Color32{30, 30, 220, 255}));
}

}  // namespace
}  // namespace tarnwick
