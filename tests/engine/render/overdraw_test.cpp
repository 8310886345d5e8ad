#include "engine/render/overdraw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarnwick {
namespace {

using overdraw::Without;

/// Opaque between two radii, in parts of half the side, and clear elsewhere.
Pixels Ring(int side, float inner, float outer) {
    Pixels ring(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float half = static_cast<float>(side) / 2;
            const float distance = std::hypot(x + 0.5F - half, y + 0.5F - half) / half;
            if (distance >= inner && distance <= outer) {
                ring.At(x, y) = {200, 100, 50, 255};
            }
        }
    }
    return ring;
}

int Area(const std::vector<PixelRect>& pieces) {
    int area = 0;
    for (const PixelRect& piece : pieces) {
        area += (piece.right - piece.left) * (piece.top - piece.bottom);
    }
    return area;
}

TEST(OverdrawTest, WithoutLeavesWhatIsOutsideTheRemovedPartInPiecesThatDoNotOverlap) {
    const PixelRect whole{0, 0, 10, 10};
    struct Case {
        PixelRect removed;
        std::size_t pieces;
        int area;
    };
    for (const auto& [removed, pieces, area] : {
             Case{{2, 2, 5, 5}, 4, 91},
             Case{{-5, -5, 20, 3}, 1, 70},
             Case{{-5, -5, 20, 20}, 0, 0},
             Case{{20, 20, 30, 30}, 1, 100},
             Case{{4, 4, 4, 8}, 1, 100},
         }) {
        SCOPED_TRACE(testing::Message() << removed.left << " " << removed.bottom);
        const std::vector<PixelRect> left = Without(whole, removed);
        EXPECT_EQ(left.size(), pieces);
        EXPECT_EQ(Area(left), area);
        for (const PixelRect& piece : left) {
            EXPECT_TRUE(overdraw::IsEmpty(overdraw::Intersection(piece, removed)));
        }
    }
    EXPECT_TRUE(Without({3, 3, 3, 9}, {0, 0, 1, 1}).empty());
}

TEST(OverdrawTest, PremultiplyingMeasuresTheOpaqueAndTheClearMiddle) {
    Pixels disc = Ring(64, 0, 1);
    const overdraw::Middle discMiddle = overdraw::Premultiply(disc);
    // The square inside a circle has sides of 1 / sqrt(2) of its diameter.
    EXPECT_NEAR(discMiddle.opaque, 0.707, 0.03);
    EXPECT_LT(discMiddle.clear, 0.05);
    EXPECT_EQ(disc.At(32, 32), (Color32{200, 100, 50, 255}));

    Pixels ring = Ring(64, 0.5F, 0.9F);
    const overdraw::Middle ringMiddle = overdraw::Premultiply(ring);
    EXPECT_LT(ringMiddle.opaque, 0.05);
    EXPECT_NEAR(ringMiddle.clear, 0.707 * 0.5, 0.03);

    Pixels half(4, 2, {255, 255, 255, 128});
    EXPECT_EQ(overdraw::Premultiply(half).opaque, 0);
    EXPECT_EQ(half.At(0, 0), (Color32{128, 128, 128, 128}));
    Pixels clear(3, 3);
    EXPECT_EQ(overdraw::Premultiply(clear).opaque, 0);
    EXPECT_EQ(overdraw::Premultiply(clear).clear, 1);
    Pixels opaque(3, 5, {1, 2, 3, 255});
    EXPECT_EQ(overdraw::Premultiply(opaque).opaque, 1);
}

TEST(OverdrawTest, OnlyAnUprightQuadOfTheWholePictureHasAMiddle) {
    using Vertex = DrawList::Vertex;
    const auto quad = [](std::array<Vec2, 4> corners, std::array<Vec2, 4> uvs) {
        std::array<Vertex, 4> vertices{};
        for (std::size_t i = 0; i < 4; ++i) {
            vertices[i] = {corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, {}};
        }
        return vertices;
    };
    const std::array<Vec2, 4> upright{Vec2{10, 20}, Vec2{10, 60}, Vec2{50, 60}, Vec2{50, 20}};
    const std::array<Vec2, 4> whole{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    const std::array<Vec2, 4> flipped{Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}};
    EXPECT_EQ(overdraw::WholePictureArea(quad(upright, whole)), (Rect{{10, 20}, {50, 60}}));
    EXPECT_TRUE(overdraw::WholePictureArea(quad(upright, flipped)));
    EXPECT_FALSE(overdraw::WholePictureArea(quad(upright, {Vec2{0, 0}, Vec2{0, 0.5F}, Vec2{1, 0.5F}, Vec2{1, 0}})));
    EXPECT_FALSE(overdraw::WholePictureArea(quad({Vec2{10, 20}, Vec2{12, 60}, Vec2{50, 60}, Vec2{48, 20}}, whole)));

    EXPECT_EQ(overdraw::PixelsInside({{10, 20}, {50, 60}}, 0.5F, 2), (PixelRect{22, 32, 38, 48}));
    EXPECT_TRUE(overdraw::IsEmpty(overdraw::PixelsInside({{10, 20}, {50, 60}}, 0.1F, 2)));
    EXPECT_EQ(overdraw::PixelsAround({{10.5F, 20}, {50, 60.2F}}), (PixelRect{9, 19, 51, 62}));
}

}  // namespace
}  // namespace tarnwick
