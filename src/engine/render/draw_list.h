#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/reflect/enum_names.h"
#include "engine/render/texture.h"

namespace tarnwick {

enum class BlendMode {
    Normal,
    Additive,  ///< Only ever brightens, as glows do.
    Hole,      ///< Unseen itself: its alpha is cut out of the `Holed` graphics under the same root canvas.
    Holed,
};
TARNWICK_ENUM(BlendMode, Normal, Additive, Hole, Holed);

/// Whole pixels of a drawing target; `right` and `top` are the first ones outside.
struct PixelRect {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Everything that one picture consists of, as quads from back to front. Equal lists give equal pictures.
class DrawList {
public:
    /// The whole of a texture, with (0, 0) at its bottom left.
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
    static constexpr int kMaxQuadsPerBatch = 4096;

    /// What is applied to the quads that follow.
    struct Pen {
        Affine toPixels;
        Color tint;
        /// In pixels.
        std::optional<Rect> clip;
        BlendMode blend = BlendMode::Normal;
        /// Holes cut only quads of their own group.
        int holeGroup = 0;
        /// Paints only the shape of a quad, in this colour.
        std::optional<Color> silhouette;
        /// The rectangle of what is drawn, in its own space, where the stage has already placed it.
        std::optional<Rect> placed;
    };

    /// A corner in pixels, with a premultiplied tint.
    struct Vertex {
        float x;
        float y;
        float u;
        float v;
        Color32 tint;

        bool operator==(const Vertex&) const = default;
    };

    /// What quads must share, besides their texture, to be drawn in one call.
    struct Style {
        PixelRect clip;
        BlendMode blend = BlendMode::Normal;
        int holeGroup = 0;
        bool silhouette = false;

        bool operator==(const Style&) const = default;
    };

    /// The quads of one call.
    struct Batch {
        std::shared_ptr<Texture> picture;
        std::uint64_t pictureVersion = 0;
        Style style;
        std::size_t firstVertex = 0;
        int quadCount = 0;
        /// Along one side, the most and the fewest pixels that one texel covers in any of its quads.
        float mostDetail = 0;
        float leastDetail = std::numeric_limits<float>::infinity();
        /// Sampled at full detail, however much it is squeezed.
        bool avoidsMipmaps = false;

        bool operator==(const Batch&) const = default;
    };

    /// Draws the part `uv` of a texture over `area`, which is in the graphic's own space.
    void AddQuad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv = kWholeTexture,
                 Color tint = Color::White());
    /// The same for any convex shape. Repeating a corner makes a triangle.
    void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Color tint = Color::White());
    /// Samples the quads just added from `texture` at full detail, however much they are squeezed.
    void AvoidMipmaps(const std::shared_ptr<Texture>& texture);

    /// Fades a whole texture's edges out over one more pixel if `area` is tilted, where they would look jagged.
    void SmoothEdges(const std::shared_ptr<Texture>& texture, const Rect& area);

    /// From the graphic's own space to the target's pixels.
    const Affine& ToPixels() const { return _pen.toPixels; }
    /// The graphic's rectangle in its own space, where the pen knows it.
    const std::optional<Rect>& Placed() const { return _pen.placed; }
    /// Moves the pen by less than a pixel, so that `point` of the graphic's own space lands on a corner of a pixel.
    /// The quads that follow come out alike wherever within a pixel the graphic stands, and move by whole pixels.
    void SnapToPixel(Vec2 point);
    float PixelsPerUnit() const;

    /// Starts an empty, clear picture of this size.
    void Reset(int width, int height);
    /// Paints over everything so far.
    void Clear(Color background);
    void SetPen(const Pen& pen);
    void RemoveQuadsOf(const Texture& texture);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    /// Premultiplied.
    Color32 Background() const { return _background; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    /// Whether every quad of the batch covers a pixel for each texel, unturned and unscaled, with the texels' edges on
    /// the pixels' edges, so that each pixel samples one texel at its centre. Asked only of what is drawn, and not as
    /// each quad is added, which every frame does.
    bool IsTexelForPixel(const Batch& batch) const;
    std::span<const Batch> Batches() const { return _batches; }

    bool operator==(const DrawList& other) const;

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture);

    int _width = 0;
    int _height = 0;
    Color32 _background;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    Pen _pen;
    Style _style;
    Rect _visible;
};

}  // namespace tarnwick
