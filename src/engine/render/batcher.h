#pragma once

#include <map>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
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
        bool isOpaque = false;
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
    /// By texture, the most pixels that one texel covers along one side, in a list and the lists that it draws from.
    using Details = std::map<const Texture*, float>;

    static void CollectDetails(const DrawList& list, Details& details);
    void Upload(const DrawList& list, const Details& details);
    void Upload(const std::shared_ptr<Texture>& texture, const Details& details);
    void Draw(const DrawList& list, GLuint framebuffer);
    /// Whether nothing shows through the batch's quads.
    bool IsOpaque(const DrawList& list, const DrawList::Batch& batch) const;
    void DrawHoles(const DrawList& list, int group);
    void DrawQuads(const DrawList& list, const DrawList::Batch& batch);
    /// Answers whether the batch's texture will be sampled through mipmaps.
    bool Bind(const DrawList::Batch& batch);

    std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> _textures;
    std::map<QuadShader::Features, QuadShader> _shaders;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTexture _holes;
    /// Draws into `_holes`, which keeps its size from picture to picture.
    GlFramebuffer _holesTarget;
    int _holesWidth = 0;
    int _holesHeight = 0;
    std::uint64_t _pictureCount = 0;
    bool _canMipmap;
};

}  // namespace tarnwick
