/*
 * Checks how batches are cut into pieces so that pixels which are hidden by something opaque,
 * removed by a hole or clear in the picture are not drawn. `Premultiply` measures the opaque and
 * clear middle of a picture, and `Plan` and `PaintsWhole` combine such figures with the quads of a
 * draw list. The plan tests describe scenes as layers; `Planned` turns each into a batch and the
 * resulting pieces back into layer numbers, so that expected plans read as rectangles. The last
 * test draws with a `Batcher` in an offscreen window, to hold `OpaquePixels` against real pixels.
 */
#include "engine/render/overdraw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using overdraw::Without;

/// Opaque between two radii, in parts of half the side, and clear elsewhere.
Pixels Ring(int side, float inner, float outer) {
    Pixels ring(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float half = static_cast<float>(side) / 2;
            // Texels are measured at their centres. The corners lie about 1.41 from the middle, so
            // even a ring with an outer radius of 1 leaves them clear.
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
        // `right` and `top` are exclusive, so {2, 2, 5, 5} is 3 by 3. A pixel that lies in two
        // pieces counts twice.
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
    // Taking 3 by 3 out of 10 by 10 leaves 91 pixels in four pieces. {-5, -5, 20, 3} reaches past
    // three sides and takes the three bottom rows, which leaves a single piece of 70. A removed
    // part that lies outside, or that has no width, must leave the rectangle in one piece.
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
    // An empty rectangle yields no pieces, even when the removed part does not touch it.
    EXPECT_TRUE(Without({3, 3, 3, 9}, {0, 0, 1, 1}).empty());
}

TEST(OverdrawTest, PremultiplyingMeasuresTheOpaqueAndTheClearMiddle) {
    Pixels disc = Ring(64, 0, 1);
    // `Premultiply` changes the pixels in place and returns the sides of the opaque and the clear
    // middle as shares of the picture's sides.
    const overdraw::Middle discMiddle = overdraw::Premultiply(disc);
    // The square inside a circle has sides of 1 / sqrt(2) of its diameter.
    EXPECT_NEAR(discMiddle.opaque, 0.707, 0.03);
    EXPECT_LT(discMiddle.clear, 0.05);
    EXPECT_EQ(disc.At(32, 32), (Color32{200, 100, 50, 255}));

    Pixels ring = Ring(64, 0.5F, 0.9F);
    const overdraw::Middle ringMiddle = overdraw::Premultiply(ring);
    EXPECT_LT(ringMiddle.opaque, 0.05);
    // The hole is a circle half as wide as the picture, so the clear square in it has sides of
    // about 0.354. The tolerance of 0.03 is about two of the 64 texels.
    EXPECT_NEAR(ringMiddle.clear, 0.707 * 0.5, 0.03);

    Pixels half(4, 2, {255, 255, 255, 128});
    EXPECT_EQ(overdraw::Premultiply(half).opaque, 0);
    // Each colour channel becomes 255 * 128 / 255 = 128, and alpha stays as it was.
    EXPECT_EQ(half.At(0, 0), (Color32{128, 128, 128, 128}));
    Pixels clear(3, 3);
    EXPECT_EQ(overdraw::Premultiply(clear).opaque, 0);
    // Measuring the same pixels twice is fine here, because premultiplying clear texels changes
    // nothing that the second call looks at.
    EXPECT_EQ(overdraw::Premultiply(clear).clear, 1);
    Pixels opaque(3, 5, {1, 2, 3, 255});
    EXPECT_EQ(overdraw::Premultiply(opaque).opaque, 1);
    // One translucent texel in a row of opaque white ones, whose other channels are all full too.
    Pixels white(5, 2, {255, 255, 255, 255});
    white.At(3, 1) = {255, 255, 255, 128};
    EXPECT_LT(overdraw::Premultiply(white).opaque, 1);
    EXPECT_EQ(white.At(3, 1), (Color32{128, 128, 128, 128}));
    EXPECT_EQ(white.At(2, 1), (Color32{255, 255, 255, 255}));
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
    // A picture turned by half still has its middle in the same place, so it counts. With half of
    // the picture, or on a slanted quad, shares measured over the whole picture would no longer
    // tell which pixels the middle covers.
    EXPECT_EQ(overdraw::WholePictureArea(quad(upright, whole)), (Rect{{10, 20}, {50, 60}}));
    EXPECT_TRUE(overdraw::WholePictureArea(quad(upright, flipped)));
    EXPECT_FALSE(overdraw::WholePictureArea(quad(upright, {Vec2{0, 0}, Vec2{0, 0.5F}, Vec2{1, 0.5F}, Vec2{1, 0}})));
    EXPECT_FALSE(overdraw::WholePictureArea(quad({Vec2{10, 20}, Vec2{12, 60}, Vec2{50, 60}, Vec2{48, 20}}, whole)));

    // Half of the 40 by 40 area around its centre (30, 40) runs from 20 to 40 and from 30 to 50; a
    // margin of 2 on each side leaves 22 to 38 and 32 to 48. A tenth is only 4 pixels wide, which
    // the margins use up.
    EXPECT_EQ(overdraw::PixelsInside({{10, 20}, {50, 60}}, 0.5F, 2), (PixelRect{22, 32, 38, 48}));
    EXPECT_TRUE(overdraw::IsEmpty(overdraw::PixelsInside({{10, 20}, {50, 60}}, 0.1F, 2)));
    // Outward, each edge goes to the next whole pixel and one further: 10.5 becomes 10 and then 9,
    // and 60.2 becomes 61 and then 62.
    EXPECT_EQ(overdraw::PixelsAround({{10.5F, 20}, {50, 60.2F}}), (PixelRect{9, 19, 51, 62}));
}

/// One batch of a picture 100 pixels square, with a texture of its own.
struct Layer {
    // In pixels of the 100 by 100 list that `Planned` sets up; it may reach past the screen.
    Rect area;
    // What the planner is told of the texture. The texture itself is blank, so a plan follows from
    // these figures and not from any texels.
    overdraw::Picture picture;
    BlendMode blend = BlendMode::Normal;
    // Ties layers that are holes to the holed layers they cut; a hole of another group leaves a
    // holed layer whole.
    int holeGroup = 0;
    float alpha = 1;
    std::optional<Rect> clip;
    Rect uv = DrawList::kWholeTexture;
    /// Drawn as two quads.
    bool twice = false;
    /// Drawn stretched, as nine quads with borders this many pixels and texels wide.
    std::optional<float> border;
};

/// The nine quads of a square picture stretched over `area`, its borders `border` pixels and `texels` texels wide.
void AddSliced(DrawList& list, const std::shared_ptr<Texture>& texture, const Rect& area, float border, float texels) {
    // The texture has to be square, since its width sets the texture coordinates of both axes. A
    // border of 16 texels out of 64 gives 0, 0.25, 0.75 and 1. The corners keep the border's size,
    // and the middle takes up the stretching.
    const std::array<float, 4> xs{area.min.x, area.min.x + border, area.max.x - border, area.max.x};
    const std::array<float, 4> ys{area.min.y, area.min.y + border, area.max.y - border, area.max.y};
    const float side = static_cast<float>(texture->Width());
    const std::array<float, 4> uvs{0, texels / side, 1 - texels / side, 1};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            list.AddQuad(texture, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                         {{uvs[column], uvs[row]}, {uvs[column + 1], uvs[row + 1]}});
        }
    }
}

/// A piece of the plan, with its batch as the number of its layer.
struct Drawn {
    std::size_t layer;
    PixelRect clip;
    bool holed = false;
    // Set for a piece that is opaque throughout. A panel with soft edges leaves it unset, although
    // its middle may still have pixels beneath it cut away.
    bool hidesBeneath = false;

    // Plans are compared piece by piece, so the order of the pieces is part of what the cases
    // check.
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& drawn) {
    return out << drawn.layer << ": " << drawn.clip.left << "," << drawn.clip.bottom << " " << drawn.clip.right << ","
               << drawn.clip.top << (drawn.holed ? " holed" : "") << (drawn.hidesBeneath ? " hiding" : "");
}

// The inner pair holds the opaque and then the clear share of each side, followed by the size in
// texels.
constexpr overdraw::Picture kOpaque{{1, 0}, 64, 64};
constexpr overdraw::Picture kTranslucent{{0, 0}, 64, 64};
/// Opaque in the middle half along each side, as a photograph in a frame with soft edges.
constexpr overdraw::Picture kOpaqueMiddle{{0.5F, 0}, 64, 64};
/// Clear in the middle half along each side, as a frame is.
constexpr overdraw::Picture kClearMiddle{{0, 0.5F}, 16, 16};
/// Opaque but for soft edges, as a panel is.
constexpr overdraw::Picture kPanel{{0.9F, 0}, 64, 64};

std::vector<Drawn> Planned(const std::vector<Layer>& layers) {
    DrawList list;
    list.Reset(100, 100);
    std::vector<overdraw::Picture> pictures;
    for (const Layer& layer : layers) {
        list.SetPen({.tint = Color::White().WithAlpha(layer.alpha),
                     .clip = layer.clip,
                     .blend = layer.blend,
                     .holeGroup = layer.holeGroup});
        // A texture of its own keeps each layer in a separate batch. The pictures are matched to
        // the batches by position, so the count is checked below before the plan is read.
        const auto texture = std::make_shared<Texture>(Pixels(64, 64));
        if (layer.border) {
            AddSliced(list, texture, layer.area, *layer.border, *layer.border);
        }
        // A layer with borders has already been added as nine quads, so this loop is skipped for
        // it.
        for (int quad = 0; quad < (layer.twice ? 2 : 1) && !layer.border; ++quad) {
            list.AddQuad(texture, layer.area, layer.uv);
        }
        pictures.push_back(layer.picture);
    }
    EXPECT_EQ(list.Batches().size(), layers.size());
    std::vector<Drawn> drawn;
    for (const overdraw::Piece& piece : overdraw::Plan(list, pictures)) {
        // A piece points at its batch within the list's own array, so the distance from the start
        // is the number of the layer.
        drawn.push_back({static_cast<std::size_t>(piece.batch - list.Batches().data()), piece.clip, piece.holed,
                         piece.hidesBeneath});
    }
    return drawn;
}

struct PlanCase {
    std::string name;
    std::vector<Layer> layers;
    std::vector<Drawn> drawn;
};

void ExpectPlans(const std::vector<PlanCase>& cases) {
    for (const auto& [name, layers, drawn] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Planned(layers), drawn);
    }
}

constexpr Rect kScreen{{0, 0}, {100, 100}};
constexpr Rect kSmall{{10, 10}, {50, 50}};
/// Where `kSmall` may touch, filtering included.
constexpr PixelRect kSmallPixels{9, 9, 51, 51};

TEST(OverdrawTest, AnOpaqueQuadOverTheWholeScreenHidesEveryBatchBeforeIt) {
    const Layer under{.area = kSmall, .picture = kTranslucent};
    const Layer cover{.area = kScreen, .picture = kOpaque};
    // The opaque cover removes the layer beneath from the plan entirely, while a faded or soft one
    // leaves both in it. In "clipped" the cover ends at row 50, so of the small layer, which
    // reaches row 51, a single row is left. In "holed" the layer beneath is kept only within 19 to
    // 41, where the hole may show it; the cover comes as four opaque pieces around that and a
    // holed one within it.
    ExpectPlans({
        {"opaque", {under, cover}, {{1, {0, 0, 100, 100}, false, true}}},
        {"faded",
         {under, {.area = kScreen, .picture = kOpaque, .alpha = 0.5F}},
         {{0, kSmallPixels}, {1, {0, 0, 100, 100}}}},
        {"with soft edges",
         {under, {.area = kScreen, .picture = kOpaqueMiddle}},
         {{0, kSmallPixels}, {1, {0, 0, 100, 100}}}},
        // Across the whole screen, what it hides of the batch beneath is cut away.
        {"clipped",
         {under, {.area = kScreen, .picture = kOpaque, .clip = Rect{{0, 0}, {100, 50}}}},
         {{0, {9, 50, 51, 51}}, {1, {0, 0, 100, 50}, false, true}}},
        {"a part of its picture",
         {under, {.area = kScreen, .picture = kOpaque, .uv = {{0, 0}, {0.5F, 1}}}},
         {{1, {0, 0, 100, 100}, false, true}}},
        {"the last of two",
         {cover, under, cover, {.area = kSmall, .picture = kOpaque}},
         {{2, {0, 0, 100, 100}, false, true}, {3, kSmallPixels, false, true}}},
        // What its group's holes cut out of it shows what lies beneath.
        {"holed",
         {under,
          {.area = {{20, 20}, {40, 40}}, .picture = kTranslucent, .blend = BlendMode::Hole, .holeGroup = 1},
          {.area = kScreen, .picture = kOpaque, .blend = BlendMode::Holed, .holeGroup = 1}},
         {{0, {19, 19, 41, 41}},
          {2, {0, 0, 100, 19}, false, true},
          {2, {0, 41, 100, 100}, false, true},
          {2, {0, 19, 19, 41}, false, true},
          {2, {41, 19, 100, 41}, false, true},
          {2, {19, 19, 41, 41}, true, false}}},
    });
}

TEST(OverdrawTest, OnlyAnOpaqueCoverWithoutHolesPaintsTheWholeScreen) {
    const Layer under{.area = kSmall, .picture = kTranslucent};
    const Layer cover{.area = kScreen, .picture = kOpaque};
    const Layer hole{.area = kSmall, .picture = kTranslucent, .blend = BlendMode::Hole, .holeGroup = 1};
    struct Case {
        std::string name;
        std::vector<Layer> layers;
        bool paintsWhole;
    };
    // What is drawn after the cover does not matter, so a translucent graphic on top still gives
    // true. A hole spoils the cover only if both have the same group: group 1 does not cut the
    // cover of group 2.
    for (const auto& [name, layers, paintsWhole] : std::vector<Case>{
             {"opaque", {under, cover}, true},
             {"under a translucent graphic", {cover, under}, true},
             {"nothing over the screen", {under}, false},
             {"faded", {under, {.area = kScreen, .picture = kOpaque, .alpha = 0.5F}}, false},
             {"with soft edges", {under, {.area = kScreen, .picture = kOpaqueMiddle}}, false},
             {"clipped", {under, {.area = kScreen, .picture = kOpaque, .clip = Rect{{0, 0}, {100, 50}}}}, false},
             {"holed", {hole, {.area = kScreen, .picture = kOpaque, .blend = BlendMode::Holed, .holeGroup = 1}}, false},
             {"holed by another group",
              {hole, {.area = kScreen, .picture = kOpaque, .blend = BlendMode::Holed, .holeGroup = 2}},
              true},
         }) {
        SCOPED_TRACE(name);
        DrawList list;
        list.Reset(100, 100);
        std::vector<overdraw::Picture> pictures;
        for (const Layer& layer : layers) {
            list.SetPen({.tint = Color::White().WithAlpha(layer.alpha),
                         .clip = layer.clip,
                         .blend = layer.blend,
                         .holeGroup = layer.holeGroup});
            list.AddQuad(std::make_shared<Texture>(Pixels(64, 64)), layer.area, layer.uv);
            pictures.push_back(layer.picture);
        }
        EXPECT_EQ(overdraw::PaintsWhole(list, pictures), paintsWhole);
    }
}

TEST(OverdrawTest, AHoledGraphicIsCutOnlyWhereItsGroupsHolesReach) {
    // The hole spans 20 to 60, so with filtering it may touch the pixels from 19 to 61.
    const auto hole = [](overdraw::Picture picture, int group = 1, float alpha = 1, std::optional<Rect> clip = {}) {
        return Layer{.area = {{20, 20}, {60, 60}},
                     .picture = picture,
                     .blend = BlendMode::Hole,
                     .holeGroup = group,
                     .alpha = alpha,
                     .clip = clip};
    };
    const auto holed = [](Rect area, overdraw::Picture picture = kTranslucent) {
        return Layer{.area = area, .picture = picture, .blend = BlendMode::Holed, .holeGroup = 1};
    };
    // The parts of a full-screen graphic that the hole cannot reach: below and above it across the
    // full width, then left and right of it. They are drawn without the hole. The hole's own
    // layer, number 0, gets no piece.
    const std::vector<Drawn> aroundHole{
        {1, {0, 0, 100, 19}}, {1, {0, 61, 100, 100}}, {1, {0, 19, 19, 61}}, {1, {61, 19, 100, 61}}};
    std::vector<Drawn> throughClearHole = aroundHole;
    throughClearHole.push_back({1, {19, 19, 61, 61}, true});
    std::vector<Drawn> throughOpaqueHole = aroundHole;
    // Inside its opaque middle, and far enough from its edges for filtering, the hole cuts the graphic whole.
    for (const PixelRect& piece :
         {PixelRect{19, 19, 61, 33}, PixelRect{19, 47, 61, 61}, PixelRect{19, 33, 33, 47}, PixelRect{47, 33, 61, 47}}) {
        // The opaque middle spans 30 to 50 pixels, and what is left out is 33 to 47, three pixels
        // in from each edge. The four strips around it are still drawn holed, because there the
        // hole may be only partly opaque.
        throughOpaqueHole.push_back({1, piece, true});
    }
    // A faded hole removes nothing completely, so all of its area is drawn holed, as with a clear
    // one. The clip at x = 30 ends the holed piece there, and since the hole reaches above the
    // small graphic, no piece is left over it. A hole clipped to begin at x = 55 misses the
    // graphic, which ends at 51, and leaves it uncut.
    ExpectPlans({
        {"another group's", {hole(kOpaqueMiddle, 2), holed(kScreen)}, {{1, {0, 0, 100, 100}}}},
        {"a clear hole", {hole(kTranslucent), holed(kScreen)}, throughClearHole},
        {"an opaque one", {hole(kOpaqueMiddle), holed(kScreen)}, throughOpaqueHole},
        {"a faded opaque one", {hole(kOpaqueMiddle, 1, 0.5F), holed(kScreen)}, throughClearHole},
        {"a clipped one",
         {hole(kTranslucent, 1, 1, Rect{{0, 0}, {30, 100}}), holed(kSmall)},
         {{1, {9, 9, 51, 19}}, {1, {9, 19, 19, 51}}, {1, {30, 19, 51, 51}}, {1, {19, 19, 30, 51}, true}}},
        {"one clipped away from it",
         {hole(kOpaqueMiddle, 1, 1, Rect{{55, 0}, {100, 100}}), holed(kSmall)},
         {{1, kSmallPixels}}},
        {"an opaque graphic",
         {hole(kTranslucent), holed(kSmall, kOpaque)},
         {{1, {9, 9, 51, 19}, false, true}, {1, {9, 19, 19, 51}, false, true}, {1, {19, 19, 51, 51}, true, false}}},
    });
}

TEST(OverdrawTest, OneQuadOfAWholePictureIsNotDrawnWhereItsMiddleIsClear) {
    // The clear middle spans 20 to 60 pixels, and a margin of 2 * 5 + 1 = 11 leaves 31 to 49
    // undrawn. A middle of 0.2 spans only 32 to 48, where the margins would cross, so nothing is
    // cut. Two quads in one batch are not cut either.
    const Rect frame{{0, 0}, {80, 80}};
    ExpectPlans({
        // The middle's edges are drawn as far in as filtering reaches: two texels, each five pixels across, and a
        // pixel more.
        {"one quad",
         {{.area = frame, .picture = kClearMiddle}},
         {{0, {0, 0, 81, 31}}, {0, {0, 49, 81, 81}}, {0, {0, 31, 31, 49}}, {0, {49, 31, 81, 49}}}},
        {"two quads", {{.area = frame, .picture = kClearMiddle, .twice = true}}, {{0, {0, 0, 81, 81}}}},
        {"a part of the picture",
         {{.area = frame, .picture = kClearMiddle, .uv = {{0, 0}, {1, 0.5F}}}},
         {{0, {0, 0, 81, 81}}}},
        {"too thin a middle", {{.area = frame, .picture = {{0, 0.2F}, 16}}}, {{0, {0, 0, 81, 81}}}},
    });
}

TEST(OverdrawTest, WhatAStretchedPanelsOpaqueMiddleHidesIsNotDrawn) {
    const Layer room{.area = kScreen, .picture = kTranslucent};
    // Across the bottom of the screen, as a tray is. Filtering reaches two texels into its soft edges, which are drawn
    // a pixel to a texel.
    const Rect trayArea{{-10, -10}, {110, 70}};
    // The area reaches 10 pixels past the left, right and lower edges of the screen, so the soft
    // edges on those sides fall outside it. Only the upper one is visible.
    const auto tray = [&](overdraw::Picture picture, float alpha = 1, BlendMode blend = BlendMode::Normal) {
        return Layer{.area = trayArea, .picture = picture, .blend = blend, .alpha = alpha, .border = 16};
    };
    const PixelRect trayPixels{0, 0, 100, 71};
    const Drawn wholeRoom{0, {0, 0, 100, 100}};
    // The panel is soft over 0.05 * 64 = 3.2 texels on each side. With the two texels of
    // filtering, its opaque part ends at 70 - 5.2 = 64.8, so the room is drawn from row 64 up.
    // With `kOpaqueMiddle` the soft edge is 16 texels wide, so the opaque part begins at x = 6 at
    // the earliest and no longer spans the screen. The low tray would hide only the 24 lowest
    // rows, which the planner does not cut away.
    ExpectPlans({
        {"a tray", {room, tray(kPanel)}, {{0, {0, 64, 100, 100}}, {1, trayPixels}}},
        {"what lies over it",
         {room, tray(kPanel), {.area = kSmall, .picture = kTranslucent}},
         {{0, {0, 64, 100, 100}}, {1, trayPixels}, {2, kSmallPixels}}},
        {"faded", {room, tray(kPanel, 0.5F)}, {wholeRoom, {1, trayPixels}}},
        {"blending its own way", {room, tray(kPanel, 1, BlendMode::Additive)}, {wholeRoom, {1, trayPixels}}},
        {"too soft", {room, tray(kOpaqueMiddle)}, {wholeRoom, {1, trayPixels}}},
        {"too low",
         {room, {.area = {{-10, -10}, {110, 30}}, .picture = kPanel, .border = 16}},
         {wholeRoom, {1, {0, 0, 100, 31}}}},
        // Neither is large enough alone, but together they hide the bottom of the screen.
        {"two tiles side by side",
         {room,
          {.area = {{0, 0}, {50.5F, 60}}, .picture = kOpaque},
          {.area = {{50.5F, 0}, {100, 60}}, .picture = kOpaque}},
         {{0, {0, 60, 100, 100}}, {1, {0, 0, 52, 61}, false, true}, {2, {49, 0, 100, 61}, false, true}}},
        // Cut around it, what lies beneath would fall into four pieces, which cost more than its pixels.
        {"amid the screen",
         {room, {.area = {{15, 15}, {85, 85}}, .picture = kOpaque}},
         {wholeRoom, {1, {14, 14, 86, 86}, false, true}}},
    });
}

TEST(OverdrawTest, TheOpaquePixelsOfQuadsThatMeetMakeOneRectangle) {
    const auto texture = std::make_shared<Texture>(Pixels(64, 64));
    DrawList list;
    list.Reset(200, 100);
    // The left and right halves of an opaque picture, as two tiles of a board.
    list.AddQuad(texture, {{0, 0}, {100.5F, 80}}, {{0, 0}, {0.5F, 1}});
    // The seam at x = 100.5 runs through a pixel column that neither quad fills alone. The two
    // still have to count as one rectangle from 0 to 200, without a gap at that column.
    list.AddQuad(texture, {{100.5F, 0}, {200, 80}}, {{0.5F, 0}, {1, 1}});
    EXPECT_EQ(overdraw::OpaquePixels(list, list.Batches()[0], kOpaque), (PixelRect{0, 0, 200, 80}));
    // Apart, only the larger counts.
    list.Reset(200, 100);
    // The gap from 100 to 110 keeps the quads from joining. The left one is 100 pixels wide and
    // the right one 90, so the left one is the answer.
    list.AddQuad(texture, {{0, 0}, {100, 80}}, {{0, 0}, {0.5F, 1}});
    list.AddQuad(texture, {{110, 0}, {200, 80}}, {{0.5F, 0}, {1, 1}});
    EXPECT_EQ(overdraw::OpaquePixels(list, list.Batches()[0], kOpaque), (PixelRect{0, 0, 100, 80}));
    // A tilted picture covers no upright rectangle that the planner knows of.
    list.Reset(200, 100);
    list.AddQuad(texture, {Vec2{0, 0}, Vec2{10, 80}, Vec2{200, 80}, Vec2{190, 0}}, DrawList::kWholeTexture.Corners());
    EXPECT_EQ(overdraw::OpaquePixels(list, list.Batches()[0], kOpaque), PixelRect{});
}

/// Opaque but for edges that fade out over its outer four texels, as a panel's are.
Pixels SoftPanel() {
    constexpr int kSide = 32;
    Pixels panel(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The distance in texels to the nearest side. From the side inwards alpha is 20, 70,
            // 120 and 170, and 255 from the fifth texel on, so no part of the panel is quite
            // clear.
            const int edge = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
            panel.At(x, y) = {90, 60, 30, static_cast<std::uint8_t>(edge >= 4 ? 255 : 20 + 50 * edge)};
        }
    }
    return panel;
}

class OverdrawPixelsTest : public EngineTest {
protected:
    // The `Batcher` draws with OpenGL, so a context has to be current for as long as the test
    // runs.
    std::unique_ptr<Window> window = Window::Offscreen();
};

TEST_F(OverdrawPixelsTest, APanelPaintsEveryPixelItCountsAsOpaqueWhateverLiesBeneath) {
    // `Premultiply` alters the pixels it measures, so the texture below is made from a fresh
    // panel.
    Pixels measured = SoftPanel();
    const overdraw::Picture picture{overdraw::Premultiply(measured), measured.Width(), measured.Height()};
    const auto texture = std::make_shared<Texture>(SoftPanel());
    struct Case {
        std::string name;
        float border;
        Rect area;
        bool avoidsMipmaps = false;
        /// Whether the planner is told that mipmaps may be sampled.
        bool mipmapped = true;
    };
    for (const auto& [name, border, area, avoidsMipmaps, mipmapped] : {
             Case{"stretched", 12, {{3.3F, 5.6F}, {300.2F, 190.7F}}},
             Case{"squeezed", 6, {{2.5F, 10.25F}, {250.5F, 160.75F}}},
             Case{"squeezed, at full detail", 2, {{2.5F, 10.25F}, {250.5F, 160.75F}}, true},
             // Squeezed this little, it is drawn without mipmaps, and filtering reaches only the texels beside.
             Case{"squeezed, told that it has no mipmaps", 6, {{2.5F, 10.25F}, {250.5F, 160.75F}}, false, false},
         }) {
        SCOPED_TRACE(name);
        const auto draw = [&](Color beneath, PixelRect& opaque) {
            DrawList list;
            list.Reset(320, 200);
            list.Clear(beneath);
            // Eight texels of border hold the four soft ones and four opaque ones. On 12 pixels
            // they are stretched to 1.5 pixels each; on 6 or 2 pixels they are squeezed, so that
            // filtering takes in more texels for each pixel.
            AddSliced(list, texture, area, border, 8);
            if (avoidsMipmaps) {
                list.AvoidMipmaps(texture);
            }
            overdraw::Picture told = picture;
            // This changes only what `OpaquePixels` assumes, not how the list is drawn. Whether
            // the drawing itself keeps away from mipmaps is settled by `AvoidMipmaps` above.
            told.mipmapped = mipmapped;
            opaque = overdraw::OpaquePixels(list, list.Batches()[0], told);
            Batcher batcher;
            return batcher.DrawToPixels(list);
        };
        PixelRect opaque;
        const Pixels overBlack = draw(Color::Black(), opaque);
        // The two drawings differ only in the colour beneath, so a pixel that lets any of it
        // through comes out different. Both calls compute `opaque` from the same quads, so either
        // result will do.
        const Pixels overWhite = draw(Color::White(), opaque);
        // Without this check an empty rectangle would pass, because the loops below would compare
        // no pixels.
        ASSERT_FALSE(overdraw::IsEmpty(opaque));
        int differing = 0;
        for (int y = opaque.bottom; y < opaque.top; ++y) {
            for (int x = opaque.left; x < opaque.right; ++x) {
                differing += overBlack.At(x, y) != overWhite.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // The soft edges show what lies beneath.
        const int middle = (opaque.bottom + opaque.top) / 2;
        // The first pixel column that lies fully inside the panel: 3.3 gives 4 and 2.5 gives 3. It
        // has to differ, which also shows that the two backgrounds do reach the drawings and that
        // the count of zero above means something.
        const int edge = static_cast<int>(std::ceil(std::max(area.min.x, 0.0F)));
        EXPECT_NE(overBlack.At(edge, middle), overWhite.At(edge, middle));
    }
}

}  // namespace
}  // namespace tarnwick
