/*
 * Packs small pictures, each with a frame of one texel, into shared square pages of video memory.
 * `Store` tries the pages in order, makes a new one if none has room, and uploads the framed
 * texels; the `Place` it answers holds the page's index and the rectangle, and gives the rectangle
 * back when it goes. Within a page, shelves are stacked from the bottom, and each tracks its free
 * spans. A page whose last picture goes is freed, but its slot stays, so that the indices other
 * places hold remain right.
 */
#include "engine/render/texture_atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/render/texture_residency.h"

namespace tarnwick {
namespace {

/// The heights of shelves, so that pictures of nearly the same height share them, and few heights leave room for a
/// shelf of each. Taller ones are a multiple of the last.
constexpr std::array kShelfHeights{8, 16, 24, 32, 48, 64, 96, 128, 192, 256};

// Rounds up to a shelf height: 34 gives 48, and 258, past the table, gives (258 + 255) / 256 * 256
// = 512.
int ShelfHeightFor(int height) {
    if (const auto* const found = std::ranges::lower_bound(kShelfHeights, height); found != kShelfHeights.end()) {
        return *found;
    }
    return (height + kShelfHeights.back() - 1) / kShelfHeights.back() * kShelfHeights.back();
}

/// The texels with a frame of one texel around them, each a copy of the nearest edge texel.
Pixels Framed(const Pixels& texels) {
    const int width = texels.Width();
    const int height = texels.Height();
    Pixels framed(width + 2, height + 2);
    for (int y = 0; y < height + 2; ++y) {
        // The clamp repeats the outer rows: a picture two texels high fills its four framed rows
        // from rows 0, 0, 1 and 1. It needs at least one row, which `Store` makes sure of.
        const auto from = texels.Row(std::clamp(y - 1, 0, height - 1));
        const auto to = framed.Row(y);
        to[0] = from[0];
        std::ranges::copy(from, to.begin() + 1);
        to[width + 1] = from[width - 1];
    }
    return framed;
}

}  // namespace

std::optional<PixelRect> ShelfPacker::Take(int width, int height) {
    if (width <= 0 || height <= 0 || width > _side || height > _side) {
        return std::nullopt;
    }
    const int shelfHeight = std::min(ShelfHeightFor(height), _side);
    const auto takeFrom = [&](Shelf& shelf) -> std::optional<PixelRect> {
        for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
            if (span->second - span->first >= width) {
                const int left = span->first;
                span->first += width;
                if (span->first == span->second) {
                    shelf.free.erase(span);
                }
                ++_taken;
                // The rectangle has the height asked for, not the shelf's, and its bottom is what
                // `GiveBack` finds the shelf by.
                return PixelRect{left, shelf.bottom, left + width, shelf.bottom + height};
            }
        }
        return std::nullopt;
    };
    // A shelf of its own height first, then a new one, then any taller one, which wastes what lies above.
    for (Shelf& shelf : _shelves) {
        if (shelf.height == shelfHeight) {
            if (auto taken = takeFrom(shelf)) {
                return taken;
            }
        }
    }
    if (_top + shelfHeight <= _side) {
        _shelves.push_back({_top, shelfHeight, {{0, _side}}});
        _top += shelfHeight;
        return takeFrom(_shelves.back());
    }
    for (Shelf& shelf : _shelves) {
        if (shelf.height > shelfHeight) {
            if (auto taken = takeFrom(shelf)) {
                return taken;
            }
        }
    }
    return std::nullopt;
}

void ShelfPacker::GiveBack(const PixelRect& taken) {
    const auto shelf = std::ranges::find(_shelves, taken.bottom, &Shelf::bottom);
    if (shelf == _shelves.end()) {
        return;
    }
    --_taken;
    auto& free = shelf->free;
    // The spans stay sorted, and those that touch are joined: with [0, 10) and [30, 512) free,
    // giving back [10, 30) first makes [10, 512), then [0, 512). Left apart, they would turn wide
    // pictures away, and the shelf would not compare as empty below.
    auto next = std::ranges::lower_bound(free, taken.left, {}, &std::pair<int, int>::first);
    next = free.insert(next, {taken.left, taken.right});
    if (const auto after = std::next(next); after != free.end() && after->first == next->second) {
        next->second = after->second;
        free.erase(after);
    }
    if (next != free.begin()) {
        if (const auto before = std::prev(next); before->second == next->first) {
            before->second = next->second;
            free.erase(next);
        }
    }
    // Empty shelves at the top go, so that a new one may take another height.
    while (!_shelves.empty() && _shelves.back().free == std::vector<std::pair<int, int>>{{0, _side}}) {
        // Only the topmost shelf can go, since `_top` marks where the stack ends; an empty one
        // beneath a used one waits and keeps its height.
        _top = _shelves.back().bottom;
        _shelves.pop_back();
    }
}

GLuint TextureAtlas::Place::PageName() const {
    return _atlas->_pages[_page]->texture.Name();
}

Rect TextureAtlas::Place::Uv() const {
    constexpr auto kSide = static_cast<float>(kPageSide);
    // Leaves the frame out: a picture 30 texels wide at the page's left edge takes 0 to 32 and
    // shows 1/512 to 31/512.
    return {{static_cast<float>(_taken.left + 1) / kSide, static_cast<float>(_taken.bottom + 1) / kSide},
            {static_cast<float>(_taken.right - 1) / kSide, static_cast<float>(_taken.top - 1) / kSide}};
}

std::unique_ptr<TextureAtlas::Place> TextureAtlas::Store(const Pixels& texels) {
    if (texels.Width() == 0 || texels.Height() == 0 || texels.Width() > kMostSide || texels.Height() > kMostSide) {
        return nullptr;
    }
    const int width = texels.Width() + 2;
    const int height = texels.Height() + 2;
    std::optional<PixelRect> taken;
    std::size_t page = 0;
    for (; page < _pages.size() && !taken; ++page) {
        if (_pages[page]) {
            taken = _pages[page]->packer.Take(width, height);
        }
    }
    if (taken) {
        // The loop steps on once more after finding room, before its condition ends it.
        --page;
    } else {
        page = static_cast<std::size_t>(std::ranges::find_if(_pages, [](const auto& held) { return !held; }) -
                                        _pages.begin());
        if (page == _pages.size()) {
            if (_pages.size() == kMostPages) {
                return nullptr;
            }
            _pages.emplace_back();
        }
        _pages[page] = std::make_unique<Page>();
        StorePicture(_pages[page]->texture, kPageSide, kPageSide, nullptr);
        // An empty page has room for whatever gets this far, as a framed picture is at most 258
        // texels along a side and the page is 512.
        taken = _pages[page]->packer.Take(width, height);
    }
    glBindTexture(GL_TEXTURE_2D, _pages[page]->texture.Name());
    const Pixels framed = Framed(texels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, taken->left, taken->bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.Data().data());
    return std::make_unique<Place>(*this, page, *taken);
}

void TextureAtlas::GiveBack(std::size_t page, const PixelRect& taken) {
    _pages[page]->packer.GiveBack(taken);
    if (_pages[page]->packer.IsEmpty()) {
        _pages[page].reset();
    }
}

}  // namespace tarnwick
