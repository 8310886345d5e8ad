#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace tarnwick::redraw {

// Which parts of the screen must be drawn again for one picture to become the next. A machine without a graphics
// processor pays for every pixel of every layer, while from one frame to the next most of the screen stays as it was.

/// At most so many regions are drawn apart; more are merged, the least wasteful pair first.
constexpr std::size_t kMostRegions = 8;
/// Regions that cover more of the screen than this have the whole screen drawn, which costs little more.
constexpr double kMostPartialShare = 0.8;

/// A picture as the batcher draws it: the list, and for each of its batches a number that changes whenever the way
/// its texture is sampled changes while the list does not, as when it is uploaded again larger or with mipmaps.
struct Frame {
    const DrawList& list;
    std::span<const std::uint64_t> sampling;
};

/// Where `after` may look different from `before`: none if it looks the same everywhere, the whole screen if most of
/// it changes or its size or background does. A pixel outside the regions is covered by the same quads, in the same
/// order, in both.
std::vector<PixelRect> ChangedRegions(const Frame& before, const Frame& after);

/// Gathers rectangles into at most `kMostRegions`, merging the pair that wastes least whenever there would be more.
class Regions {
public:
    void Add(const PixelRect& rect);
    const std::vector<PixelRect>& All() const { return _regions; }
    /// Pixels, counting those where regions overlap once for each.
    std::int64_t Area() const;

private:
    std::vector<PixelRect> _regions;
};

}  // namespace tarnwick::redraw
