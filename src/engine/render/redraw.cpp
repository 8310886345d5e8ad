/*
 * Finds which parts of the screen differ between two frames by comparing their draw lists quad by
 * quad. Cut turns each list into quads with hashes, and Comparison uses these to find a quad's
 * twin in the other list. ChangedRegions walks both lists in step, and hands the reach of each
 * quad without a partner to Regions, which merges rectangles to keep them few. Whenever the change
 * cannot be bounded, or covers too large a share, the answer is the whole screen.
 */
#include "engine/render/redraw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <ranges>

#include "engine/render/overdraw.h"

namespace tarnwick::redraw {
namespace {

using overdraw::AreaOf;
using overdraw::Intersection;
using overdraw::IsEmpty;
using overdraw::Union;

/// All that a batch's quads share which decides how they look.
struct Look {
    // Only the address is compared, to tell one texture from another; nothing here reads or owns
    // the texture.
    const Texture* picture = nullptr;
    // Tells a texture whose content has changed from the same texture before, as the address alone
    // would not.
    std::uint64_t pictureVersion = 0;
    DrawList::Style style;
    bool avoidsMipmaps = false;
    /// The shader that draws untinted batches differs from that for tinted ones.
    bool tinted = false;
    std::uint64_t sampling = 0;

    bool operator==(const Look&) const = default;
};

/// One quad of a list, with what is needed to find its twin in another.
struct Quad {
    // An index into the looks, which is also the batch's index, as Cut adds one look for each
    // batch, even for one without quads.
    std::uint32_t look;
    std::uint32_t firstVertex;
    // Covers the look and all four corners, so equal quads of equal looks have equal hashes in
    // both lists.
    std::uint64_t hash;
};

/// A list cut into its quads, with an index of them by their hashes.
struct Quads {
    std::vector<Look> looks;
    std::vector<Quad> quads;
    /// By hash, then by position.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byHash;
};

// The result depends on the order of the values, so both lists must feed theirs in the same order.
// The added constant keeps a zero value from leaving a zero hash at zero.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    hash ^= hash >> 31;
    hash *= 0xBF58476D1CE4E5B9ULL;
    return hash ^ (hash >> 29);
}

std::uint64_t HashOf(const Look& look) {
    std::uint64_t hash = Mix(0, reinterpret_cast<std::uintptr_t>(look.picture));
    hash = Mix(hash, look.pictureVersion);
    const DrawList::Style& style = look.style;
    // Each side goes through 32 unsigned bits first: a negative bottom edge would otherwise be
    // sign-extended over the left edge in the upper half.
    hash = Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(style.clip.left)) << 32) |
                         static_cast<std::uint32_t>(style.clip.bottom));
    hash = Mix(hash, (static_cast<std::uint64_t>(static_cast<std::uint32_t>(style.clip.right)) << 32) |
                         static_cast<std::uint32_t>(style.clip.top));
    // The flags take bits 0 to 2, the hole group bits 8 to 39 and the blend the bits from 40 up,
    // so none overlaps another.
    hash = Mix(hash, (static_cast<std::uint64_t>(style.blend) << 40) ^
                         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(style.holeGroup)) << 8) ^
                         (style.silhouette ? 1U : 0U) ^ (look.avoidsMipmaps ? 2U : 0U) ^ (look.tinted ? 4U : 0U));
    return Mix(hash, look.sampling);
}

std::uint64_t HashOf(std::uint64_t lookHash, std::span<const DrawList::Vertex> corners) {
    std::uint64_t hash = lookHash;
    for (const DrawList::Vertex& corner : corners) {
        // The bits are hashed, not the values, so 0.0 and -0.0 count as different. That can only
        // cause a needless redraw, not a missed one.
        hash = Mix(hash, (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(corner.x)) << 32) |
                             std::bit_cast<std::uint32_t>(corner.y));
        hash = Mix(hash, (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(corner.u)) << 32) |
                             std::bit_cast<std::uint32_t>(corner.v));
        hash = Mix(hash, std::bit_cast<std::uint32_t>(corner.tint));
    }
    return hash;
}

Quads Cut(const Frame& frame) {
    Quads cut;
    const std::span<const DrawList::Batch> batches = frame.list.Batches();
    const std::span<const DrawList::Vertex> vertices = frame.list.Vertices();
    cut.looks.reserve(batches.size());
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const auto corners = vertices.subspan(batch.firstVertex, static_cast<std::size_t>(batch.quadCount) * 4);
        const Look& look = cut.looks.emplace_back(Look{
            .picture = batch.picture.get(),
            .pictureVersion = batch.pictureVersion,
            .style = batch.style,
            .avoidsMipmaps = batch.avoidsMipmaps,
            .tinted =
                batch.style.silhouette || std::ranges::any_of(corners,
                                                              [](const DrawList::Vertex& corner) {
                                                                  return corner.tint != Color32{255, 255, 255, 255};
                                                              }),
            .sampling = index < frame.sampling.size() ? frame.sampling[index] : 0,
        });
        const std::uint64_t lookHash = HashOf(look);
        for (std::size_t first = 0; first < corners.size(); first += 4) {
            const auto vertex = static_cast<std::uint32_t>(batch.firstVertex + first);
            cut.quads.push_back(
                {static_cast<std::uint32_t>(index), vertex, HashOf(lookHash, corners.subspan(first, 4))});
        }
    }
    cut.byHash.reserve(cut.quads.size());
    for (std::size_t position = 0; position < cut.quads.size(); ++position) {
        cut.byHash.emplace_back(cut.quads[position].hash, static_cast<std::uint32_t>(position));
    }
    // Sorting the pairs puts equal hashes side by side with their positions rising, which the
    // search in Next depends on.
    std::ranges::sort(cut.byHash);
    return cut;
}

/// Compares two lists' quads, which each list cuts for itself.
class Comparison {
public:
    // Both frames are kept by reference and must outlive the comparison.
    Comparison(const Frame& before, const Frame& after)
        : _before(before), _after(after), _beforeQuads(Cut(before)), _afterQuads(Cut(after)) {}

    bool AreSame(std::size_t inBefore, std::size_t inAfter) const {
        const Quad& one = _beforeQuads.quads[inBefore];
        const Quad& other = _afterQuads.quads[inAfter];
        // The hash rules out most pairs cheaply. Equal hashes prove nothing by themselves, so the
        // look and the corners are then compared in full, and a collision cannot hide a change.
        return one.hash == other.hash && _beforeQuads.looks[one.look] == _afterQuads.looks[other.look] &&
               std::ranges::equal(Corners(_before, one), Corners(_after, other));
    }

    /// The first quad of `after`, from `from` on, that is the same as quad `quad` of `before`; or the other way round.
    std::optional<std::size_t> NextInAfter(std::size_t quad, std::size_t from) const {
        return Next(_afterQuads, _beforeQuads.quads[quad].hash, from,
                    [&](std::size_t position) { return AreSame(quad, position); });
    }
    std::optional<std::size_t> NextInBefore(std::size_t quad, std::size_t from) const {
        return Next(_beforeQuads, _afterQuads.quads[quad].hash, from,
                    [&](std::size_t position) { return AreSame(position, quad); });
    }

    std::size_t BeforeCount() const { return _beforeQuads.quads.size(); }
    std::size_t AfterCount() const { return _afterQuads.quads.size(); }

    /// The pixels that a quad may touch, or nothing if that cannot be told.
    std::optional<PixelRect> BeforeReach(std::size_t quad) const { return Reach(_before, _beforeQuads, quad); }
    std::optional<PixelRect> AfterReach(std::size_t quad) const { return Reach(_after, _afterQuads, quad); }

private:
    static std::span<const DrawList::Vertex> Corners(const Frame& frame, const Quad& quad) {
        return frame.list.Vertices().subspan(quad.firstVertex, 4);
    }

    template <class IsSame>
    static std::optional<std::size_t> Next(const Quads& quads, std::uint64_t hash, std::size_t from, IsSame isSame) {
        // Starts at the first entry with this hash whose position is not before `from`. With the
        // hash at positions 3 and 9, searching from 4 starts at 9. The loop then passes over
        // entries that merely collide.
        const auto start = std::ranges::lower_bound(quads.byHash, std::pair(hash, static_cast<std::uint32_t>(from)));
        for (auto entry = start; entry != quads.byHash.end() && entry->first == hash; ++entry) {
            if (isSame(entry->second)) {
                return entry->second;
            }
        }
        return std::nullopt;
    }

    static std::optional<PixelRect> Reach(const Frame& frame, const Quads& quads, std::size_t index) {
        const Quad& quad = quads.quads[index];
        const auto corners = Corners(frame, quad);
        const bool isFinite = std::ranges::all_of(
            corners, [](const DrawList::Vertex& corner) { return std::isfinite(corner.x) && std::isfinite(corner.y); });
        // A corner at infinity or without a number gives no bounds; the caller then redraws the
        // whole screen.
        if (!isFinite) {
            return std::nullopt;
        }
        const auto [left, right] = std::ranges::minmax(corners | std::views::transform(&DrawList::Vertex::x));
        const auto [bottom, top] = std::ranges::minmax(corners | std::views::transform(&DrawList::Vertex::y));
        // Far outside the screen, the pixels that a quad reaches would overflow; it is cut to the screen first.
        const Vec2 size = frame.list.Size();
        // The margin of 2 is wider than the 1 added below, so a quad wholly off the screen stays
        // off it: one far to the left ends up between -3 and -1, and does not mark column 0.
        const Rect area{{std::clamp(left, -2.0F, size.x + 2), std::clamp(bottom, -2.0F, size.y + 2)},
                        {std::clamp(right, -2.0F, size.x + 2), std::clamp(top, -2.0F, size.y + 2)}};
        // A sliver of no width still touches the pixels around it.
        const PixelRect around{
            static_cast<int>(std::floor(area.min.x)) - 1, static_cast<int>(std::floor(area.min.y)) - 1,
            static_cast<int>(std::ceil(area.max.x)) + 1, static_cast<int>(std::ceil(area.max.y)) + 1};
        // A quad draws nothing outside its clip, so a change to it cannot show there either.
        return Intersection(around, quads.looks[quad.look].style.clip);
    }

    const Frame& _before;
    const Frame& _after;
    Quads _beforeQuads;
    Quads _afterQuads;
};

/// How many pixels more than the two alone their union covers; less than none where they overlap.
std::int64_t WasteOfMerging(const PixelRect& one, const PixelRect& other) {
    // Two 10 by 10 squares side by side waste 200 - 200 = 0. Shifted by 5 along one axis they give
    // 150 - 200 = -50, but shifted by 5 along both, 225 - 200 = 25, although they overlap.
    return AreaOf(Union(one, other)) - AreaOf(one) - AreaOf(other);
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.left <= inner.left && outer.bottom <= inner.bottom && outer.right >= inner.right &&
           outer.top >= inner.top;
}

}  // namespace

// Adds a rectangle so that everything marked before stays covered, merging where that costs
// nothing and, past the limit, where it costs least.
void Regions::Add(const PixelRect& added) {
    if (IsEmpty(added)) {
        return;
    }
    PixelRect rect = added;
    // Regions that overlap so much that their union wastes nothing are one.
    for (auto merged = _regions.begin(); merged != _regions.end();) {
        if (Contains(*merged, rect)) {
            return;
        }
        if (WasteOfMerging(*merged, rect) <= 0) {
            rect = Union(*merged, rect);
            _regions.erase(merged);
            // The grown rectangle may now swallow regions that were already passed, so the search
            // starts again. Each merge removes a region, so this ends.
            merged = _regions.begin();
        } else {
            ++merged;
        }
    }
    _regions.push_back(rect);
    if (_regions.size() <= kMostRegions) {
        return;
    }
    // The list is one over the limit here. With a limit of at least 1, it holds two regions or
    // more, so the first pair exists.
    std::pair<std::size_t, std::size_t> cheapest{0, 1};
    std::int64_t leastWaste = WasteOfMerging(_regions[0], _regions[1]);
    for (std::size_t one = 0; one < _regions.size(); ++one) {
        for (std::size_t other = one + 1; other < _regions.size(); ++other) {
            if (const std::int64_t waste = WasteOfMerging(_regions[one], _regions[other]); waste < leastWaste) {
                leastWaste = waste;
                cheapest = {one, other};
            }
        }
    }
    const PixelRect merged = Union(_regions[cheapest.first], _regions[cheapest.second]);
    // The second index is the larger, so it is erased first; the other way round, it would have
    // shifted by one.
    _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    _regions.erase(_regions.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
    // The merged rectangle may in turn absorb others, so it goes through Add again. Two regions
    // have gone and at most one comes back, so the limit is not passed a second time.
    Add(merged);
}

std::int64_t Regions::Area() const {
    std::int64_t area = 0;
    for (const PixelRect& region : _regions) {
        // Regions that overlap without being merged have their shared pixels counted twice, so the
        // sum may be more than what they cover.
        area += AreaOf(region);
    }
    return area;
}

// Gives the rectangles to draw again to get from `before` to `after`, and none if the lists match
// quad for quad.
std::vector<PixelRect> ChangedRegions(const Frame& before, const Frame& after) {
    const PixelRect screen{0, 0, after.list.Width(), after.list.Height()};
    const std::vector<PixelRect> whole{screen};
    // A new size or background changes pixels that no quad accounts for, so comparing quads would
    // not find them.
    if (before.list.Width() != after.list.Width() || before.list.Height() != after.list.Height() ||
        before.list.Background() != after.list.Background()) {
        return whole;
    }

    // The quads that both lists share, in the same order, look the same in both wherever no other quad touches:
    // only the quads of either that are not among them mark changes. They are matched greedily, the nearest first.
    const Comparison comparison(before, after);
    Regions regions;
    bool isTellable = true;
    const auto mark = [&](std::optional<PixelRect> reach) {
        if (!reach) {
            isTellable = false;
        } else {
            // Reach clamps only loosely around the screen, so the rest is cut off here; a quad
            // that is out of sight leaves an empty rectangle, which Add drops.
            regions.Add(Intersection(*reach, screen));
        }
    };
    std::size_t inBefore = 0;
    std::size_t inAfter = 0;
    while (inBefore < comparison.BeforeCount() && inAfter < comparison.AfterCount() && isTellable) {
        if (comparison.AreSame(inBefore, inAfter)) {
            ++inBefore;
            ++inAfter;
            continue;
        }
        // The current pair differs, so a twin found from here on lies at least one step ahead, and
        // each pass moves forward in at least one list.
        const std::optional<std::size_t> laterInAfter = comparison.NextInAfter(inBefore, inAfter);
        const std::optional<std::size_t> laterInBefore = comparison.NextInBefore(inAfter, inBefore);
        // The nearer twin wins, and a tie goes to `after`. With A B C before and A X B C after,
        // B's twin is one step on and X has none, so only X is marked. With A B turned into B A, B
        // is marked in both lists, so a change of order is drawn again too.
        if (laterInAfter && (!laterInBefore || *laterInAfter - inAfter <= *laterInBefore - inBefore)) {
            // Quads were added before one that stays.
            for (; inAfter < *laterInAfter; ++inAfter) {
                mark(comparison.AfterReach(inAfter));
            }
        } else if (laterInBefore) {
            // Quads went from before one that stays.
            for (; inBefore < *laterInBefore; ++inBefore) {
                mark(comparison.BeforeReach(inBefore));
            }
        } else {
            // One quad became another.
            mark(comparison.BeforeReach(inBefore++));
            mark(comparison.AfterReach(inAfter++));
        }
    }
    // One list has run out. What is left of `before` has gone and what is left of `after` is new,
    // so all of it is marked.
    for (; inBefore < comparison.BeforeCount(); ++inBefore) {
        mark(comparison.BeforeReach(inBefore));
    }
    for (; inAfter < comparison.AfterCount(); ++inAfter) {
        mark(comparison.AfterReach(inAfter));
    }

    // Overlaps counted twice in the area only tip the choice towards the whole screen, which is
    // correct in any case.
    if (!isTellable || static_cast<double>(regions.Area()) > kMostPartialShare * static_cast<double>(AreaOf(screen))) {
        return whole;
    }
    return regions.All();
}

}  // namespace tarnwick::redraw
