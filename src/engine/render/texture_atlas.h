#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/pixels.h"

namespace tarnwick {

/// Hands out rectangles of a square, in rows of like height, and takes them back to hand out again.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// A free rectangle of this size, if there is room.
    std::optional<PixelRect> Take(int width, int height);
    /// A rectangle that `Take` handed out.
    void GiveBack(const PixelRect& taken);
    bool IsEmpty() const { return _taken == 0; }

private:
    struct Shelf {
        int bottom = 0;
        int height = 0;
        /// Free spans from left to right, as [first, end).
        std::vector<std::pair<int, int>> free;
    };

    int _side;
    /// Where the next shelf would start.
    int _top = 0;
    int _taken = 0;
    std::vector<Shelf> _shelves;
};

/// Small pictures kept side by side in a few large textures, the pages. Pictures drawn one after another from one page
/// need no change of texture between them, which a software rasteriser pays for as much as for thousands of pixels,
/// and they can share one draw. Each picture is framed by copies of its edge texels, so that filtering at its edges
/// reads what clamping a texture of its own to its edges would. It must not outlive its context.
class TextureAtlas {
public:
    /// Pictures up to this large along each side share pages.
    static constexpr int kMostSide = 256;
    static constexpr int kPageSide = 512;
    /// More pictures than these pages hold are stored apart.
    static constexpr int kMostPages = 16;

    /// Where one picture lies, until this goes.
    class Place {
    public:
        Place(TextureAtlas& atlas, std::size_t page, const PixelRect& taken)
            : _atlas(&atlas), _page(page), _taken(taken) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place() { _atlas->GiveBack(_page, _taken); }

        GLuint PageName() const;
        /// The part of the page that shows the picture, in its texture coordinates.
        Rect Uv() const;

    private:
        TextureAtlas* _atlas;
        std::size_t _page;
        /// With the frame.
        PixelRect _taken;
    };

    /// Stores premultiplied texels in a page, if they are small enough and there is room, and binds the page.
    std::unique_ptr<Place> Store(const Pixels& texels);

private:
    struct Page {
        GlTexture texture;
        ShelfPacker packer{kPageSide};
    };

    void GiveBack(std::size_t page, const PixelRect& taken);

    /// Empty where a page has been given back.
    std::vector<std::unique_ptr<Page>> _pages;
};

}  // namespace tarnwick
