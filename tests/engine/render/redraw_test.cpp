/*
 * Compares two draw lists and checks which pixel regions must be drawn again. Tests describe
 * pictures as Placed quads, ListOf turns them into draw lists, and Changes passes a before and an
 * after list to ChangedRegions. Covers and Area then check the result from both sides: nothing
 * that changed is missed, and nothing else is marked. Rectangles are half-open, given as left,
 * bottom, right, top, and a changed quad is marked with one extra pixel on each side unless a clip
 * or the screen's edge cuts it.
 */
#include "engine/render/redraw.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/render/overdraw.h"

namespace tarnwick {
namespace {

using redraw::ChangedRegions;
using redraw::Frame;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

/// A plain quad of one texture, placed in pixels.
struct Placed {
    std::shared_ptr<Texture> texture;
    Rect area;
    Color tint = Color::White();
    std::optional<Rect> clip;
};

// Quads are added in vector order, so later ones lie in front. The pen is set for each quad,
// including those without a clip, so one quad's clip does not carry over to the next.
DrawList ListOf(const std::vector<Placed>& quads, Color background = Color::Black()) {
    DrawList list;
    list.Reset(kWidth, kHeight);
    list.Clear(background);
    for (const Placed& quad : quads) {
        list.SetPen({.tint = Color::White(), .clip = quad.clip});
        list.AddQuad(quad.texture, quad.area, DrawList::kWholeTexture, quad.tint);
    }
    return list;
}

// Leaves the second member of both frames empty, so only the lists themselves can differ.
std::vector<PixelRect> Changes(const DrawList& before, const DrawList& after) {
    return ChangedRegions(Frame{before, {}}, Frame{after, {}});
}

// The rectangle may be covered by several regions together. An empty rectangle counts as covered.
bool Covers(const std::vector<PixelRect>& regions, const PixelRect& rect) {
    // Enough for the small rectangles of these tests: every pixel of the rectangle is in some region.
    for (int y = rect.bottom; y < rect.top; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            const bool covered = std::ranges::any_of(regions, [&](const PixelRect& region) {
                return x >= region.left && x < region.right && y >= region.bottom && y < region.top;
            });
            if (!covered) {
                return false;
            }
        }
    }
    return true;
}

// Adds up the regions separately, so pixels shared by two regions would count twice. The sum is
// widened to 64 bits before multiplying.
std::int64_t Area(const std::vector<PixelRect>& regions) {
    std::int64_t area = 0;
    for (const PixelRect& region : regions) {
        area += static_cast<std::int64_t>(region.right - region.left) * (region.top - region.bottom);
    }
    return area;
}

class RedrawTest : public testing::Test {
protected:
    std::shared_ptr<Texture> room = std::make_shared<Texture>(Pixels(4, 4, {90, 90, 90, 255}));
    std::shared_ptr<Texture> gull = std::make_shared<Texture>(Pixels(2, 2, {255, 255, 255, 255}));
    std::shared_ptr<Texture> glyphs = std::make_shared<Texture>(Pixels(8, 8, {0, 0, 0, 255}));
    const Placed background{room, {{0, 0}, {kWidth, kHeight}}};
    const Placed timer{glyphs, {{300, 250}, {340, 270}}};
};

TEST_F(RedrawTest, AnUnchangedListNeedsNothingDrawn) {
    const std::vector<Placed> quads{background, {gull, {{10, 10}, {30, 30}}}, timer};
    // The lists are built separately but share their textures, so equality must come from the
    // contents rather than from being the same list.
    EXPECT_TRUE(Changes(ListOf(quads), ListOf(quads)).empty());
}

TEST_F(RedrawTest, EachKindOfChangeMarksWhereTheQuadWasAndWhereItIs) {
    const Placed resting{gull, {{100, 100}, {120, 110}}};
    struct Case {
        const char* change;
        std::vector<Placed> after;
        std::vector<PixelRect> marked;
    };
    // The gull's own pixels, with the one around them that filtering may reach.
    const PixelRect wasThere{99, 99, 121, 111};
    // In the last two cases the added quad shifts the places of those after it in the list, yet
    // the resting gull and the timer must still be recognised as unchanged.
    const std::vector<Case> cases{
        {"moved", {background, {gull, {{150, 50}, {170, 60}}}, timer}, {wasThere, {149, 49, 171, 61}}},
        {"recoloured", {background, {gull, resting.area, Color{1, 0, 0, 1}}, timer}, {wasThere}},
        {"gone", {background, timer}, {wasThere}},
        {"another picture", {background, {glyphs, resting.area}, timer}, {wasThere}},
        {"one more in front", {background, resting, {gull, {{5, 5}, {9, 9}}}, timer}, {{4, 4, 10, 10}}},
        {"one more behind", {background, {gull, {{5, 5}, {9, 9}}}, resting, timer}, {{4, 4, 10, 10}}},
    };
    for (const auto& [change, after, marked] : cases) {
        SCOPED_TRACE(change);
        const std::vector<PixelRect> regions = Changes(ListOf({background, resting, timer}), ListOf(after));
        for (const PixelRect& rect : marked) {
            EXPECT_TRUE(Covers(regions, rect));
        }
        // Nothing else: the room and the timer stay as they were.
        std::int64_t markedArea = 0;
        for (const PixelRect& rect : marked) {
            markedArea += static_cast<std::int64_t>(rect.right - rect.left) * (rect.top - rect.bottom);
        }
        // With the coverage checked above, an equal area leaves no room for extra pixels. When the
        // gull moves, both rectangles are 22 by 12, so the sum must be 2 * 264 = 528.
        EXPECT_EQ(Area(regions), markedArea);
    }
}

TEST_F(RedrawTest, AMaskKeepsTheChangeInside) {
    const Rect window{{50, 50}, {150, 100}};
    const auto listed = [&](float offset) {
        return ListOf({background, {gull, {{offset, 40}, {offset + 200, 120}}, Color::White(), window}});
    };
    // The quad spans x 0 to 200 and then 10 to 210, filling the mask both times. The region is
    // therefore exactly the mask, without the extra pixel that an unclipped quad gets.
    EXPECT_EQ(Changes(listed(0), listed(10)), (std::vector<PixelRect>{{50, 50, 150, 100}}));
}

TEST_F(RedrawTest, APictureThatChangesOrIsSampledOtherwiseMarksItsQuads) {
    const std::vector<Placed> quads{background, {gull, {{10, 10}, {30, 30}}}, timer};
    const DrawList before = ListOf(quads);
    // Both lists refer to this same texture at the same place, so only the change to its pixels
    // can mark the quad. Its 10 to 30 becomes 9 to 31 with the surrounding pixel. The first list
    // has to be built before this call.
    gull->SetPixels(Pixels(2, 2, {255, 0, 0, 255}));
    EXPECT_EQ(Changes(before, ListOf(quads)), (std::vector<PixelRect>{{9, 9, 31, 31}}));

    const DrawList list = ListOf(quads);
    // One number per quad, in list order. Only the third differs, so only the timer is marked: 300
    // to 340 across becomes 299 to 341.
    const std::vector<std::uint64_t> sampled{1, 1, 1};
    const std::vector<std::uint64_t> mipmapped{1, 1, 2};
    EXPECT_EQ(ChangedRegions({list, sampled}, {list, mipmapped}), (std::vector<PixelRect>{{299, 249, 341, 271}}));
}

TEST_F(RedrawTest, TheWholeScreenIsDrawnWhenMostOfItOrItsSizeOrBackgroundChanges) {
    const PixelRect whole{0, 0, kWidth, kHeight};
    const std::vector<Placed> quads{{gull, {{10, 10}, {30, 30}}}};
    EXPECT_EQ(Changes(ListOf(quads), ListOf(quads, Color{0, 0, 1, 1})), std::vector{whole});

    DrawList larger;
    larger.Reset(kWidth + 1, kHeight);
    // Only the number of regions is checked here, as the two lists disagree on the screen's size.
    EXPECT_EQ(Changes(ListOf(quads), larger).size(), 1U);

    const Placed fade{gull, {{0, 0}, {kWidth, kHeight}}, Color{0, 0, 0, 0.5F}};
    const Placed darker{gull, {{0, 0}, {kWidth, kHeight}}, Color{0, 0, 0, 0.6F}};
    EXPECT_EQ(Changes(ListOf({background, fade}), ListOf({background, darker})), std::vector{whole});

    // The strip is only 10 pixels high, but its right edge has no finite pixel to round to, so the
    // whole screen is expected instead of a narrow region.
    const Placed endless{gull, {{0, 0}, {std::numeric_limits<float>::infinity(), 10}}};
    EXPECT_EQ(Changes(ListOf({background}), ListOf({background, endless})), std::vector{whole});
}

TEST_F(RedrawTest, ParticlesAllOverAreMergedIntoAFewRegionsThatCoverThemAll) {
    // The fixed seed repeats the same positions on every run. Before and after draw from one
    // generator in turn, so the two sets of sparkles differ.
    std::mt19937 random(7);
    // Leaving 6 pixels free keeps each 4 pixel sparkle inside the screen.
    std::uniform_real_distribution<float> across(0, kWidth - 6);
    std::uniform_real_distribution<float> up(0, kHeight - 6);
    const auto sparkles = [&] {
        std::vector<Placed> quads{background};
        for (int count = 0; count < 60; ++count) {
            const Vec2 corner{across(random), up(random)};
            quads.push_back({gull, {corner, corner + Vec2{4, 4}}});
        }
        return quads;
    };
    const std::vector<Placed> before = sparkles();
    const std::vector<Placed> after = sparkles();
    const std::vector<PixelRect> regions = Changes(ListOf(before), ListOf(after));
    EXPECT_LE(regions.size(), redraw::kMostRegions);
    for (const auto* quads : {&before, &after}) {
        // Starts at 1 to skip the background, which is the same in both lists and need not be
        // covered.
        for (std::size_t index = 1; index < quads->size(); ++index) {
            const PixelRect reach = overdraw::PixelsAround((*quads)[index].area);
            // A sparkle near the edge has surrounding pixels outside the screen, which no region
            // has to cover, so they are cut off first.
            EXPECT_TRUE(Covers(regions, overdraw::Intersection(reach, {0, 0, kWidth, kHeight})));
        }
    }
}

TEST(RedrawRegionsTest, MergesOverlapsAndKeepsAtMostAFewRegions) {
    redraw::Regions regions;
    regions.Add({0, 0, 10, 10});
    regions.Add({2, 2, 8, 8});
    // Has no width, so it must add no region.
    regions.Add({0, 0, 0, 5});
    EXPECT_EQ(regions.All(), (std::vector<PixelRect>{{0, 0, 10, 10}}));
    regions.Add({0, 5, 10, 20});
    // This one shares rows 5 to 10 with the first, and together they form exactly 0 to 20 in
    // height.
    EXPECT_EQ(regions.All(), (std::vector<PixelRect>{{0, 0, 10, 20}}));
    for (int step = 0; step < 20; ++step) {
        // These lie 40 pixels apart and do not overlap, so only the limit on the number of regions
        // can force them together.
        regions.Add({100 + 50 * step, 0, 110 + 50 * step, 10});
    }
    EXPECT_EQ(regions.All().size(), redraw::kMostRegions);
}

}  // namespace
}  // namespace tarnwick
