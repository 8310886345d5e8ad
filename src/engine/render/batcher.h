#pragma once

#include <deque>
#include <limits>
#include <map>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/overdraw.h"
#include "engine/render/quad_shader.h"

namespace tarnwick {

/// Rasterises draw lists with OpenGL ES 2 and keeps the textures they use uploaded. It must not outlive its context.
class Batcher {
public:
    Batcher();

    void DrawToWindow(const DrawList& list);
    Pixels DrawToPixels(const DrawList& list);

private:
    /// A texture's copy in video memory, premultiplied.
    struct Uploaded {
        GlTexture object;
        std::uint64_t version = 0;
        bool hasMipmaps = false;
        /// What its texels show around their middle.
        overdraw::Middle middle;
        int width = 0;
        /// Its size against the texture's, the same along both sides but for rounding.
        float scale = 1;
        /// Stored, with the smaller levels.
        int texels = 0;
        /// The number of the last picture that used it.
        std::uint64_t lastUse = 0;
    };

    /// Drawing one list may need others drawn first, so it starts by bringing every texture up to date.
    void BeginPicture(const DrawList& list);
    /// Gives back the video memory of the textures that are longest out of sight, if they can be decoded again.
    void ReleaseUnseenTextures();
    /// How much detail a texture is drawn at, in pixels that one texel covers along one side, in a list and the lists
    /// that it draws from.
    struct Detail {
        float most = 0;
        /// Where mipmaps may be used.
        float leastMipmapped = std::numeric_limits<float>::infinity();
    };
    using Details = std::map<const Texture*, Detail>;

    static void CollectDetails(const DrawList& list, Details& details);
    void Upload(const DrawList& list, const Details& details);
    void Upload(const std::shared_ptr<Texture>& texture, const Details& details);
    /// The alpha of a group's holes, for its holed graphics to be cut by.
    struct HolesTarget {
        GlTexture texture;
        GlFramebuffer framebuffer;
        int width = 0;
        int height = 0;
    };
    /// A batch, or a part of it, to draw.
    struct Piece {
        const DrawList::Batch* batch;
        PixelRect clip;
        bool holed;
    };
    /// Where the holes of one group cut.
    struct Holes {
        /// Nothing holed outside.
        PixelRect reach;
        /// Nothing holed shows inside.
        PixelRect whole;
    };
    /// The last batch that hides every one before it, but where its group's holes may cut it.
    struct Cover {
        std::size_t batch = 0;
        PixelRect seenThrough;
    };

    // Once a list's textures are uploaded, they tell which pixels of it nobody will see.
    void Draw(const DrawList& list, GLuint framebuffer);
    /// What to draw of each batch, leaving out what nobody will see.
    std::vector<Piece> Plan(const DrawList& list) const;
    std::map<int, Holes> FindHoles(const DrawList& list) const;
    /// The pixels amid a batch of one quad that its texture leaves clear.
    PixelRect ClearMiddle(const DrawList& list, const DrawList::Batch& batch) const;
    Cover FindCover(const DrawList& list, const std::map<int, Holes>& holes) const;
    bool IsOpaque(const std::shared_ptr<Texture>& texture) const;
    /// Whether nothing shows through the batch's quads.
    bool HidesBeneath(const DrawList& list, const DrawList::Batch& batch, bool holed) const;
    void DrawHoles(const DrawList& list, int group, HolesTarget& target);
    void DrawQuads(const DrawList& list, const DrawList::Batch& batch, const PixelRect& clip, bool holed);
    bool WantsMipmaps(const DrawList::Batch& batch) const;
    /// For textures that were uploaded without them. Uploads make their own, more cheaply.
    void MakeMipmaps(const DrawList& list);
    /// Answers whether the batch's texture will be sampled through mipmaps.
    bool Bind(const DrawList::Batch& batch);

    std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> _textures;
    std::map<QuadShader::Features, QuadShader> _shaders;
    GlBuffer _vertices;
    GlBuffer _indices;
    /// As many as the most groups with holes in one picture. Each keeps its size from picture to picture.
    std::deque<HolesTarget> _holes;
    std::uint64_t _pictureCount = 0;
    bool _canMipmap;
};

}  // namespace tarnwick
